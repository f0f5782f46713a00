// The one narrow interface through which the game rules reach the window.
//
// For the developer of the window: the rules (moves, undo, walk, level flow, random board) never draw,
// sleep, pump events or make sounds themselves. They call a Host, which the main window implements.
// Every operation is called on the window thread, from inside an event handler (a key press, a board
// press or a menu command), and may be called again re-entrantly from a handler run by ProcessMessages.
//
//  - DrawFloorCell/DrawHoleCell/DrawBallCell/DrawKeeperCell(cell): draw that one cell's tile (floor,
//    empty hole, ball, keeper) at the current tile size and board origin (Game::placement). Draw only:
//    they must not pump events or play cues; the rules do that themselves right after DrawBallCell
//    (ProcessMessages, then PlayCue(Cue::Wstawil) when the cell has a hole and effects are on).
//  - ClearBoardArea(): paint the skin's background over the board area.
//  - DrawBoard(): draw every cell of the level in play with its shadow.
//  - ProcessMessages(): handle every queued event and due timer, then return.
//  - Sleep(ms): block the thread for ms milliseconds, handling nothing.
//  - PlayCue(cue): start one of the four built-in cues. The rules have already consulted EffectsOn
//    where it applies (the unreachable-target cue of a walk sounds even with effects off).
//  - ShowLevelInfo(): refill the four status texts from the game (player name, level/count, set title,
//    set author). Called after every level read whose file had a valid header.
//  - FillStatistics(end): fill the statistics window's title and text; end is true at the end of a set.
//  - ShowStatisticsModal(): show the statistics window modally and return when it is closed.
//  - MessageBox(title, text): a plain message box with one OK button: the title a row of the text table
//    (text/TextTable.h), the text a message of it; the host words both in the interface language.
//  - ShowSolved(summary): show what the level just solved was worth over the solved board, until the
//    board area is next cleared. Called before the pause after a solve; a host may leave it out.
//  - Ending(): true once the program has been told to end (Alt+X, the close hotspot, the system's close
//    command). A walk, a drag or a replay stops at its next step then, so the program ends at once
//    instead of after the rest of a long route.
//
// Errors (level files, data files) travel as exceptions derived from text::TextError, each carrying a
// message of the text table; the window shows it in the interface language in its default error box.
#pragma once

#include <cstdint>
#include <string>

#include "core/KernelNames.h"
#include "core/SolveSummary.h"
#include "text/Message.h"

namespace bp::core {

// The four built-in sound cues, by their resource names.
enum class Cue : std::int32_t {
    Blond = 1,          // a refused move
    Wstawil = 2,        // a ball put into a hole
    Nowa = 3,           // the next level comes
    KoniecZestawu = 4,  // the end of a level set
};

class Host {
  public:
    virtual ~Host() = default;

    virtual void DrawFloorCell(CellPos cell) = 0;
    virtual void DrawHoleCell(CellPos cell) = 0;
    virtual void DrawBallCell(CellPos cell) = 0;
    virtual void DrawKeeperCell(CellPos cell) = 0;
    virtual void ClearBoardArea() = 0;
    virtual void DrawBoard() = 0;

    virtual void ProcessMessages() = 0;
    virtual void Sleep(std::int32_t milliseconds) = 0;
    // The pause between a solved level and the next one. A window drops the keys of the game's own
    // additions typed meanwhile (a hint, the records, a replay, redo), which would otherwise act on the
    // next level; the arrows and the other keys act there as they always have.
    virtual void PauseBeforeNextLevel(std::int32_t milliseconds) { Sleep(milliseconds); }
    virtual void PlayCue(Cue cue) = 0;

    virtual void ShowLevelInfo() = 0;
    virtual void FillStatistics(bool end) = 0;
    virtual void ShowStatisticsModal() = 0;
    virtual void MessageBox(text::TextId title, const text::Message& text) = 0;
    virtual void ShowSolved(const SolveSummary& /*summary*/) {}
    virtual bool Ending() const { return false; }
};

// A host with no window: every operation does nothing. For tools, benchmarks and tests that only care
// about the rules' state.
class NullHost : public Host {
  public:
    void DrawFloorCell(CellPos) override {}
    void DrawHoleCell(CellPos) override {}
    void DrawBallCell(CellPos) override {}
    void DrawKeeperCell(CellPos) override {}
    void ClearBoardArea() override {}
    void DrawBoard() override {}
    void ProcessMessages() override {}
    void Sleep(std::int32_t) override {}
    void PlayCue(Cue) override {}
    void ShowLevelInfo() override {}
    void FillStatistics(bool) override {}
    void ShowStatisticsModal() override {}
    void MessageBox(text::TextId, const text::Message&) override {}
};

}  // namespace bp::core
