// A generated puzzle in a room someone drew: the room's walls and floor stay as they are, and the
// generator places the holes, the balls and the keeper, proves the fewest pushes and holds the start to
// the quality gates, within a time the player waits for.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "generator/LevelGenerator.h"
#include "generator/RoomBuilder.h"
#include "kernel/Board.h"

namespace bp::generator {

struct RoomFillRecipe {
    int balls = 4;
    double seconds = 4.0;                  // the whole fill, proofs and measures included
    std::size_t searchPositions = 60'000;  // budget of each backward search: about a second
    // From this many balls on, the backward search keeps a share of the positions per number of pulls:
    // the full search would spend the budget on shallow starts.
    int narrowFromBalls = 5;
    std::size_t solverStates = 1'000'000;
    int layouts = 6;  // hole layouts tried before the best starts are proven
    const std::atomic<bool>* cancel = nullptr;
};

struct FilledRoom {
    std::vector<int> holes;  // cell numbers of the kernel's numbering
    std::vector<int> balls;
    int keeper = -1;
    DesignedLevel designed;  // the proven line and its measures
    bool gatesPassed = false;
};

// The largest connected part of the board's floor (as the reader would place the board), its pieces
// taken off; every other cell that is no wall is left out of the room.
Room RoomOfBoard(const kernel::Board& board);

// Nothing when the room holds no start with that many balls within the time, or when cancelled.
std::optional<FilledRoom> FillRoom(const Room& room, const RoomFillRecipe& recipe, std::uint64_t seed);

}  // namespace bp::generator
