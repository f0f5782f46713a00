// The counters, level numbers and input flags of the run, with the undo journal of the level in play.
#pragma once

#include <cstdint>
#include <vector>

#include "core/KernelNames.h"

namespace bp::core {

// One step: the keeper's cells before and after and, for a push, the ball's (kNoCell otherwise).
struct MoveRecord {
    CellPos keeperFrom = kNoCell;
    CellPos keeperTo = kNoCell;
    CellPos ballFrom = kNoCell;
    CellPos ballTo = kNoCell;

    bool Pushed() const { return ballTo.x != -1; }
    friend bool operator==(const MoveRecord&, const MoveRecord&) = default;
};

// The undo journal: oldest step first. Its storage only grows while a level lasts.
using _Ruchy = std::vector<MoveRecord>;

struct GameState {
    // Running totals over the whole level set; not reset between levels.
    std::int32_t moveCount = 0;
    std::int32_t pushCount = 0;
    std::int32_t ballsInserted = 0;

    std::int32_t currentLevel = 1;
    std::int32_t levelCount = 0;  // 0 until a set header has been read

    bool playAllowed = false;
    bool moveInProgress = false;  // the one guard against re-entry while a move pumps messages
    bool anonymousMode = true;
    bool levelLoaded = false;

    MoveRecord lastMove{};

    // Pushes made for the player by the hint key on the level in play; reset by every level start.
    std::int32_t hintsUsed = 0;

    _Ruchy journal;
    std::int32_t journalCount = 0;
    std::int32_t journalCapacity = 0;

    // Steps taken back by undo that redo can play forward again, the next one to redo last. A new step
    // or a level start drops them.
    _Ruchy redo;
};

}  // namespace bp::core
