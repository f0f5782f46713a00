// Edits of the drawn level and their undo.
#include "editor/EditModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kernel/TextGrid.h"

namespace bp::editor {
namespace {

// Cells count from 1, so this one lies outside every level and cannot equal a cell that has passed
// InLevel.
constexpr kernel::CellPos kNoKeeper{0, 0};

kernel::Cell CellOf(char c) {
    if (c == kernel::kFloorChar) {
        return {0, kernel::CellCode::EmptyFloor};
    }
    return kernel::CellOfChar(c);  // the outside mark is no grid character: it stays outside
}

}  // namespace

bool IsEditChar(char c) {
    return c == kOutsideChar || kernel::IsGridChar(c);
}

// The outer ring is wall and the rest floor: 5 by 4 gives a room of 3 by 2. A width or height
// below 3 leaves walls only. There is no keeper until one is placed.
EditModel EditModel::WalledRoom(std::int32_t width, std::int32_t height) {
    kernel::Board board;
    board.width = width;
    board.height = height;
    for (std::int32_t y = 1; y <= height; ++y) {
        for (std::int32_t x = 1; x <= width; ++x) {
            const bool edge = x == 1 || y == 1 || x == width || y == height;
            board.SetCode({x, y}, edge ? kernel::CellCode::Wall : kernel::CellCode::EmptyFloor);
        }
    }
    board.keeper = kNoKeeper;
    return EditModel(board);
}

// Copies the part that fits the grid and leaves at most one keeper, which Place, Resize and Undo
// then preserve. The scan runs row by row, so the last keeper cell found stands unless the board's
// own keeper position is a keeper cell too.
EditModel::EditModel(const kernel::Board& board) {
    board_.width = std::clamp(board.width, 1, kernel::kGridSize);
    board_.height = std::clamp(board.height, 1, kernel::kGridSize);
    board_.keeper = kNoKeeper;
    for (std::int32_t y = 1; y <= board_.height; ++y) {
        for (std::int32_t x = 1; x <= board_.width; ++x) {
            board_.At({x, y}) = board.At({x, y});
            if (board.Code({x, y}) == kernel::CellCode::Keeper) {
                board_.keeper = {x, y};
            }
        }
    }
    if (HasKeeper() && board.InLevel(board.keeper) && board.Code(board.keeper) == kernel::CellCode::Keeper) {
        board_.keeper = board.keeper;  // the level's own keeper wins over a stray second one
    }
    for (std::int32_t y = 1; y <= board_.height; ++y) {
        for (std::int32_t x = 1; x <= board_.width; ++x) {
            if (board_.Code({x, y}) == kernel::CellCode::Keeper && kernel::CellPos{x, y} != board_.keeper) {
                board_.SetCode({x, y}, board_.VacatedCode({x, y}));
            }
        }
    }
    // Taken after the surplus keepers are gone, so it can differ from the board passed in.
    opened_ = board_;
}

void EditModel::MoveCursor(kernel::Direction direction) {
    cursor_ = kernel::Neighbour(cursor_, direction);
    ClampCursor();
}

void EditModel::PlaceCursor(kernel::CellPos cell) {
    cursor_ = cell;
    ClampCursor();
}

// Keeps the cursor within 1..width and 1..height. Resize needs this as well, since the cursor's
// line may just have been cut off.
void EditModel::ClampCursor() {
    cursor_.x = std::clamp(cursor_.x, 1, board_.width);
    cursor_.y = std::clamp(cursor_.y, 1, board_.height);
}

// Takes the state from before the change. In an open stroke the first change stores it and later
// ones add nothing, so one undo takes back the whole stroke; outside a stroke each change has its
// own entry. A new edit clears redo, whose boards no longer follow from this one.
void EditModel::Record(const Snapshot& before) {
    if (stroke_ == Stroke::Recorded) {
        return;
    }
    undo_.push_back(before);
    redo_.clear();
    if (stroke_ == Stroke::Open) {
        stroke_ = Stroke::Recorded;
    }
}

// Changes one cell and tells whether anything changed, without recording undo; SetLine does that
// once for the whole line. A keeper placed elsewhere first vacates its old cell, so there are
// never two.
bool EditModel::Place(kernel::CellPos cell, char c) {
    if (!IsEditChar(c) || !board_.InLevel(cell)) {
        return false;
    }
    const kernel::Cell wanted = CellOf(c);
    if (board_.At(cell) == wanted) {
        return false;
    }
    const bool keeper = wanted.code == kernel::CellCode::Keeper;
    // Covers both overwriting the keeper and placing it again on its own cell with a different
    // cell content; in the second case the position is set again below.
    if (cell == board_.keeper) {
        board_.keeper = kNoKeeper;
    } else if (keeper && HasKeeper()) {
        board_.SetCode(board_.keeper, board_.VacatedCode(board_.keeper));
    }
    board_.At(cell) = wanted;
    if (keeper) {
        board_.keeper = cell;
    }
    return true;
}

bool EditModel::SetCell(kernel::CellPos cell, char c) {
    return SetLine(cell, cell, c);
}

bool EditModel::SetLine(kernel::CellPos from, kernel::CellPos to, char c) {
    const Snapshot before{board_, cursor_};
    // The cells nearest the straight line, one step along the longer axis at a time.
    const std::int32_t dx = to.x - from.x;
    const std::int32_t dy = to.y - from.y;
    // At least 1, so a single cell does not divide by zero. That cell is visited twice, and the
    // second visit changes nothing.
    const std::int32_t steps = std::max({std::abs(dx), std::abs(dy), 1});
    bool changed = false;
    for (std::int32_t i = 0; i <= steps; ++i) {
        const double along = static_cast<double>(i) / steps;
        // From (1,1) to (4,2) there are 3 steps, and y rises by 0.33, 0.67 and 1, rounded to 0, 1
        // and 1: the cells are (1,1), (2,1), (3,2) and (4,2).
        const kernel::CellPos cell{from.x + static_cast<std::int32_t>(std::lround(dx * along)),
                                   from.y + static_cast<std::int32_t>(std::lround(dy * along))};
        // Place stands first because the other order would skip it once something had changed.
        changed = Place(cell, c) || changed;
    }
    if (!changed) {
        return false;
    }
    Record(before);
    ++revision_;
    return true;
}

// The old cell (x, y) lands on (x + shiftX, y + shiftY). Cells with no old cell behind them keep
// the default content, and a keeper whose cell is cut off is gone.
void EditModel::Resize(std::int32_t width, std::int32_t height, std::int32_t shiftX, std::int32_t shiftY) {
    kernel::Board resized;
    resized.width = width;
    resized.height = height;
    resized.keeper = kNoKeeper;
    for (std::int32_t y = 1; y <= height; ++y) {
        for (std::int32_t x = 1; x <= width; ++x) {
            const kernel::CellPos from{x - shiftX, y - shiftY};
            if (board_.InLevel(from)) {
                resized.At({x, y}) = board_.At(from);
                if (from == board_.keeper) {
                    resized.keeper = {x, y};
                }
            }
        }
    }
    // Recorded before the board is replaced. Grow moves walls afterwards without another record,
    // so one undo takes back both.
    Record({board_, cursor_});
    board_ = resized;
    cursor_ = {cursor_.x + shiftX, cursor_.y + shiftY};
    ClampCursor();
    ++revision_;
}

bool EditModel::Grow(kernel::Direction side) {
    const std::int32_t dx = kernel::DeltaX(side);
    const std::int32_t dy = kernel::DeltaY(side);
    const std::int32_t width = board_.width + std::abs(dx);
    const std::int32_t height = board_.height + std::abs(dy);
    if (width > kernel::kGridSize || height > kernel::kGridSize) {
        return false;
    }
    // A new line on the left or top needs the old cells moved by one to make room; on the right or
    // bottom they stay where they are.
    Resize(width, height, dx < 0 ? 1 : 0, dy < 0 ? 1 : 0);
    MoveWallsOut(side);
    return true;
}

void EditModel::MoveWallsOut(kernel::Direction side) {
    // The new edge line, the old edge line beside it and the line inside that, walked along the edge.
    const std::int32_t dx = kernel::DeltaX(side);
    const std::int32_t dy = kernel::DeltaY(side);
    const kernel::CellPos edge{dx < 0 ? 1 : (dx > 0 ? board_.width : 1),
                               dy < 0 ? 1 : (dy > 0 ? board_.height : 1)};
    const std::int32_t length = dx != 0 ? board_.height : board_.width;
    const kernel::CellPos along{dx != 0 ? 0 : 1, dx != 0 ? 1 : 0};
    for (std::int32_t i = 0; i < length; ++i) {
        const kernel::CellPos outer{edge.x + along.x * i, edge.y + along.y * i};
        const kernel::CellPos old{outer.x - dx, outer.y - dy};
        const kernel::CellPos inner{old.x - dx, old.y - dy};
        // Only wall moves out. Beside anything else the new edge cell stays as Resize left it.
        if (!board_.InLevel(old) || board_.Code(old) != kernel::CellCode::Wall) {
            continue;
        }
        board_.At(outer) = board_.At(old);
        // Growing right, a row of wall, floor, wall becomes wall, floor, floor, wall. In the top
        // row the cell behind is wall itself, so the old corner stays and the wall is lengthened
        // without a gap.
        const bool roomBehind = board_.InLevel(inner) && board_.Code(inner) != kernel::CellCode::Wall &&
                                board_.Code(inner) != kernel::CellCode::Outside;
        if (roomBehind) {
            board_.At(old) = kernel::Cell{};
            board_.SetCode(old, kernel::CellCode::EmptyFloor);
        }
    }
}

bool EditModel::Shrink(kernel::Direction side) {
    const std::int32_t dx = kernel::DeltaX(side);
    const std::int32_t dy = kernel::DeltaY(side);
    const std::int32_t width = board_.width - std::abs(dx);
    const std::int32_t height = board_.height - std::abs(dy);
    if (width < 1 || height < 1) {
        return false;
    }
    Resize(width, height, dx < 0 ? -1 : 0, dy < 0 ? -1 : 0);
    return true;
}

// Swaps states with the redo stack directly, as Record would clear it. The stored cursor belongs
// to the stored board and needs no clamping. The revision still goes up, because the board has
// changed again.
bool EditModel::Undo() {
    if (undo_.empty()) {
        return false;
    }
    redo_.push_back({board_, cursor_});
    board_ = undo_.back().board;
    cursor_ = undo_.back().cursor;
    undo_.pop_back();
    ++revision_;
    return true;
}

bool EditModel::Redo() {
    if (redo_.empty()) {
        return false;
    }
    // Pushed here rather than through Record, which would empty the redo stack while it is being
    // read.
    undo_.push_back({board_, cursor_});
    board_ = redo_.back().board;
    cursor_ = redo_.back().cursor;
    redo_.pop_back();
    ++revision_;
    return true;
}

}  // namespace bp::editor
