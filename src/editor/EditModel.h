// The level being drawn in the editor: a board of up to 40 x 40 cells, a cursor, edits by the text
// format's characters (and '-' for a cell outside the room), growing and shrinking a side, one keeper,
// and undo and redo of every edit.
#pragma once

#include <cstdint>
#include <vector>

#include "kernel/Board.h"
#include "kernel/Direction.h"

namespace bp::editor {

inline constexpr char kOutsideChar = '-';
inline constexpr std::int32_t kNewRoomWidth = 10;
inline constexpr std::int32_t kNewRoomHeight = 8;

// Whether the character sets a cell: the text format's seven and the outside mark.
bool IsEditChar(char c);

class EditModel {
  public:
    // A W x H room of floor walled all round, the cursor on its top-left corner.
    static EditModel WalledRoom(std::int32_t width = kNewRoomWidth, std::int32_t height = kNewRoomHeight);
    // The board as a level placed it; cells outside its rectangle are dropped.
    explicit EditModel(const kernel::Board& board);

    const kernel::Board& board() const { return board_; }
    kernel::CellPos cursor() const { return cursor_; }
    bool HasKeeper() const { return board_.keeper.x != 0; }
    // Something differs from the board the editor opened on (undoing back to it counts as unchanged).
    bool Changed() const { return board_ != opened_; }
    // Grows by one with every edit, undo and redo, so a check can tell a newer board from its own.
    std::uint64_t revision() const { return revision_; }

    // Moves the cursor one cell, staying inside the room's rectangle.
    void MoveCursor(kernel::Direction direction);
    void PlaceCursor(kernel::CellPos cell);

    // Sets one cell by its character; false (and nothing recorded) for an unknown character, a cell
    // outside the rectangle, or a cell that already shows it. A keeper placed moves the old one.
    bool SetCell(kernel::CellPos cell, char c);
    bool Type(char c) { return SetCell(cursor_, c); }
    // Sets every cell of the straight line from `from` to `to` (a drag of the mouse) as one edit.
    bool SetLine(kernel::CellPos from, kernel::CellPos to, char c);
    // Between these, every change (a drag of the mouse over many cells) is undone as one edit.
    void BeginStroke() { stroke_ = Stroke::Open; }
    void EndStroke() { stroke_ = Stroke::None; }

    // One row or column more (up to 40) or less (down to 1) on that side. Growing moves the walls of that
    // side out by one, so a walled room grows with them: the new edge copies the old edge's walls and the
    // old edge opens to floor where the room met it. Anything else on the new edge is outside.
    bool Grow(kernel::Direction side);
    bool Shrink(kernel::Direction side);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }

  private:
    void MoveWallsOut(kernel::Direction side);
    struct Snapshot {
        kernel::Board board;
        kernel::CellPos cursor;
    };
    // Keeps the state before an edit for undo (once per stroke) and drops what could be redone.
    void Record(const Snapshot& before);
    void Resize(std::int32_t width, std::int32_t height, std::int32_t shiftX, std::int32_t shiftY);
    bool Place(kernel::CellPos cell, char c);
    void ClampCursor();

    kernel::Board board_;
    kernel::Board opened_;
    kernel::CellPos cursor_{1, 1};
    std::vector<Snapshot> undo_;
    std::vector<Snapshot> redo_;
    std::uint64_t revision_ = 0;
    enum class Stroke { None, Open, Recorded } stroke_ = Stroke::None;
};

}  // namespace bp::editor
