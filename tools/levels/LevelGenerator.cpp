// One level from a recipe and a seed.
#include "tools/levels/LevelGenerator.h"

#include <algorithm>

#include "tools/levels/PushGraph.h"
#include "tools/levels/PushRules.h"
#include "tools/levels/ReverseSearch.h"
#include "tools/levels/Solver.h"

namespace bp::leveltools {
namespace {

// Draws a room and a hole layout, lets the backward search choose where balls and keeper start,
// then solves and replays that position before its score is compared with the best so far. One
// Random, seeded once, feeds the room, the holes and the search in that order, so adding or moving
// a draw changes what a given seed produces. A stage that fails sends the loop on to the next
// room, and the result is empty when no candidate gets through. Board coordinates start at 1, and
// CellAt turns them into indices.
std::vector<int> FloorCellsOf(const Room& room) {
    std::vector<int> cells;
    for (int y = 1; y <= room.height; ++y) {
        for (int x = 1; x <= room.width; ++x) {
            if (room.floor[static_cast<std::size_t>(CellAt(x, y))]) {
                cells.push_back(CellAt(x, y));
            }
        }
    }
    return cells;
}

// Holes either gathered into one store (the cells nearest a random cell, with a
// little jitter) or scattered over the room.
std::vector<int> PlaceHoles(const Room& room, int count, Random& random) {
    std::vector<int> cells = FloorCellsOf(room);
    if (random.Chance(60)) {
        const int centre = cells[static_cast<std::size_t>(random.Below(static_cast<int>(cells.size())))];
        std::vector<std::pair<int, int>> ranked;
        for (int cell : cells) {
            const int distance =
                std::abs(CellX(cell) - CellX(centre)) + std::abs(CellY(cell) - CellY(centre));
            // Weight 4 with a jitter of 0 to 4 lets neighbouring distances tie but not swap:
            // distance 2 scores 8 to 12 and distance 3 scores 12 to 16. A tie falls to the lower
            // cell index.
            ranked.emplace_back(distance * 4 + random.Below(5), cell);
        }
        std::sort(ranked.begin(), ranked.end());
        cells.clear();
        for (const auto& entry : ranked) {
            cells.push_back(entry.second);
        }
    } else {
        // Shuffles from the back: each pass fixes position i - 1 with a cell drawn from the first
        // i.
        for (std::size_t i = cells.size(); i > 1; --i) {
            std::swap(cells[i - 1], cells[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
        }
    }
    // The order made above decides which cells stay. This must shrink the list, since growing it
    // would add cell 0 as a hole; DesignLevel turns down rooms with too little floor beforehand.
    cells.resize(static_cast<std::size_t>(count));
    std::sort(cells.begin(), cells.end());
    return cells;
}

// Balls and keeper stay unset here, and DesignLevel fills them in once a start is found.
Puzzle PuzzleOf(const Room& room, const std::vector<int>& holes) {
    Puzzle puzzle;
    puzzle.width = room.width;
    puzzle.height = room.height;
    puzzle.floor = room.floor;
    for (int cell : holes) {
        puzzle.hole[static_cast<std::size_t>(cell)] = 1;
    }
    return puzzle;
}

// One push weighs as much as 16 moves. With 30 pushes, 100 moves and 4 balls the score is 120 + 25
// + 24 = 169.
int Difficulty(const DesignedLevel& level) {
    return level.pushes * 4 + level.moves / 4 + level.balls * 6;
}

}  // namespace

std::optional<DesignedLevel> DesignLevel(const LevelRecipe& recipe, std::uint64_t seed) {
    Random random(seed);
    std::optional<DesignedLevel> best;
    int roomsTried = 0;
    // Only rooms that pass the size check count as candidates, while roomsTried counts the refused
    // ones too and so ends the loop when the shape rarely fits. With 8 candidates it stops after
    // 160 rooms at the latest.
    for (int candidate = 0; candidate < recipe.candidates && roomsTried < recipe.candidates * 20;
         ++roomsTried) {
        const std::optional<Room> room = BuildRoom(recipe.shape, random);
        // Three balls need at least 3 * 3 + 4 = 13 floor cells.
        if (!room || room->floorCount < recipe.balls * 3 + 4) {
            continue;
        }
        ++candidate;
        Puzzle puzzle = PuzzleOf(*room, PlaceHoles(*room, recipe.balls, random));
        const PushGraph graph(puzzle);
        const std::optional<HardStart> start = FindHardStart(graph, recipe.searchPositions, random);
        // An inexact start is let through whatever its push count, and is held to minPushes
        // further down by the solver's count.
        if (!start || (start->exact && start->pushes < recipe.minPushes)) {
            continue;
        }
        puzzle.balls = start->balls;
        puzzle.keeper = start->keeper;
        // Proof through the game's own rules: the stored line must replay and
        // solve; the level goes back through the row format the game reads.
        DesignedLevel designed;
        designed.level = LevelFromPuzzle(puzzle, room->wall);
        const Puzzle reread = PuzzleFromLevel(designed.level);
        const SolveResult solved = Solve(reread, SolverLimits{recipe.solverSeconds, recipe.solverStates});
        if (!solved.found) {
            continue;
        }
        const ReplayResult replay = ReplayLurd(reread, solved.lurd);
        if (!replay.legal || !replay.solved) {
            continue;
        }
        designed.solution = solved.lurd;
        designed.pushes = start->exact ? start->pushes : solved.pushes;
        if (!start->exact && designed.pushes < recipe.minPushes) {
            continue;
        }
        designed.moves = solved.moves;
        designed.balls = recipe.balls;
        // The comparison is strict, so the earlier of two equally hard levels stays.
        if (!best || Difficulty(designed) > Difficulty(*best)) {
            best = designed;
        }
    }
    return best;
}

int DifficultyOf(const DesignedLevel& level) {
    return Difficulty(level);
}

}  // namespace bp::leveltools
