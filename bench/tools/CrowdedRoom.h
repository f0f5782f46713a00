// A crowded room for the solver's budget benchmarks: the largest board the game holds, a few pillars,
// and many balls and holes scattered over it, the same for a given seed. Balls go only where a hole can
// still be reached from, so the solver has to search rather than see at once that nothing can be done.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "solver/PushGraph.h"
#include "solver/Puzzle.h"

namespace bp::bench {

inline solver::Puzzle CrowdedRoom(int balls, std::uint32_t seed) {
    using solver::CellAt;
    solver::Puzzle puzzle;
    puzzle.width = puzzle.height = solver::kMaxBoardSide;
    std::mt19937 random(seed);
    std::vector<int> free;
    for (int y = 2; y < puzzle.height; ++y) {
        for (int x = 2; x < puzzle.width; ++x) {
            if (random() % 12 != 0) {
                puzzle.floor[static_cast<std::size_t>(CellAt(x, y))] = 1;
                free.push_back(CellAt(x, y));
            }
        }
    }
    const auto take = [&](std::vector<int>& from) {
        const std::size_t i = random() % from.size();
        const int cell = from[i];
        from[i] = from.back();
        from.pop_back();
        return cell;
    };
    puzzle.keeper = take(free);
    for (int i = 0; i < balls; ++i) {
        puzzle.hole[static_cast<std::size_t>(take(free))] = 1;
    }
    const solver::PushGraph holes(puzzle);
    std::vector<int> live;
    for (int cell : free) {
        if (!holes.IsDead(cell) && !holes.IsHole(cell)) {
            live.push_back(cell);
        }
    }
    for (int i = 0; i < balls && !live.empty(); ++i) {
        puzzle.balls.push_back(take(live));
    }
    std::sort(puzzle.balls.begin(), puzzle.balls.end());
    return puzzle;
}

}  // namespace bp::bench
