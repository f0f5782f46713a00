// Whole-position dead-ball listing, for warnings shown to a player.
#include "solver/Deadlocks.h"

namespace bp::solver {

// Tests the balls one at a time against the push distances and the freeze check, and returns the
// failing ones in the order of `balls`.
std::vector<int> DeadBalls(const PushGraph& graph, const std::vector<int>& balls, int keeper) {
    std::vector<std::uint8_t> isBall(kCellCount, 0);
    for (int cell : balls) {
        isBall[static_cast<std::size_t>(cell)] = 1;
    }
    FreezeCheck freeze(graph);
    std::vector<int> dead;
    const auto ballAt = [&](int cell) { return isBall[static_cast<std::size_t>(cell)] != 0; };
    for (int cell : balls) {
        const unsigned sides = keeper < 0 ? PushGraph::kAnySide : graph.KeeperSides(cell, keeper);
        // A ball on a hole is not listed, even when it is frozen there.
        if (!graph.IsHole(cell) &&
            (graph.PushesToHole(cell, sides) >= kUnreachable || freeze.FrozenOffHole(ballAt, cell))) {
            dead.push_back(cell);
        }
    }
    return dead;
}

}  // namespace bp::solver
