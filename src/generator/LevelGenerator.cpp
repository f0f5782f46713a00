// One level from a recipe and a seed.
#include "generator/LevelGenerator.h"

#include <algorithm>
#include <cmath>

#include "generator/DesignSteps.h"
#include "generator/HoleLayouts.h"
#include "generator/LevelQuality.h"
#include "generator/LineMetrics.h"
#include "generator/LineTrim.h"
#include "generator/ReverseSearch.h"
#include "generator/RoomFeatures.h"
#include "kernel/TileSize.h"
#include "solver/PushGraph.h"
#include "solver/PushRules.h"
#include "solver/Solver.h"

namespace bp::generator {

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

// What makes a start hard for a person is the balls getting in each other's
// way: the fewest pushes well above what the balls would need alone, many
// switches between balls, balls parked and fetched again.
double Interest(int pushes, int lowerBound, int ballChanges, int reruns) {
    const double ratio = std::min(2.0, static_cast<double>(pushes) / std::max(1, lowerBound));
    return pushes * (1.0 + 4.0 * (ratio - 1.0)) + 1.0 * ballChanges + 2.0 * reruns;
}

double ScoreStart(const StartCandidate& candidate, int /*ballCount*/) {
    const LineMetrics metrics = MeasurePushLine(candidate.balls, candidate.line);
    return Interest(candidate.pushes, candidate.lowerBound, metrics.ballChanges, metrics.reruns);
}

namespace {

// Pockets of floor no ball can use are trimmed away where the room allows.
std::optional<Room> Trimmed(Room room, std::vector<int>& holes, const RoomShape& shape) {
    const PushGraph graph(PuzzleOf(room, holes));
    std::vector<std::uint8_t> useless(kCellCount, 0);
    for (int cell : graph.FloorCells()) {
        useless[static_cast<std::size_t>(cell)] = graph.IsDead(cell) ? 1 : 0;
    }
    TrimFloor(room, useless, holes);
    if (room.floorCount < shape.minFloorCells ||
        kernel::ChooseTileSize(room.width, room.height) !=
            kernel::ChooseTileSize(shape.width, shape.height) ||
        !TidyOutline(room)) {
        return std::nullopt;
    }
    return room;
}

SolverLimits ProofLimits(const LevelRecipe& recipe) {
    SolverLimits limits;
    limits.seconds = recipe.solverSeconds;
    limits.maxStates = recipe.solverStates;
    limits.cancel = recipe.cancel;
    return limits;
}

// The proof's line becomes the level's, with what it counts and how hard it should be for a person.
void TakeLine(DesignedLevel& designed, const Puzzle& puzzle, const SolveResult& solved) {
    const LineMetrics metrics = MeasureLurd(puzzle, solved.lurd);
    designed.solution = solved.lurd;
    designed.pushes = solved.pushes;
    designed.moves = solved.moves;
    designed.movesProven = solved.movesOptimal;
    designed.ballChanges = metrics.ballChanges;
    designed.reruns = metrics.reruns;
    designed.score = Interest(designed.pushes, designed.lowerBound, metrics.ballChanges, metrics.reruns);
}

}  // namespace

std::optional<DesignedLevel> Prove(const Candidate& candidate, const LevelRecipe& recipe) {
    Puzzle puzzle = PuzzleOf(candidate.room, candidate.holes);
    puzzle.balls = candidate.start.balls;
    puzzle.keeper = candidate.start.keeper;
    // Proof through the game's own rules: the level goes back through the row
    // format the game reads, and the stored line must replay and solve.
    DesignedLevel designed;
    designed.level = LevelFromPuzzle(puzzle, candidate.room.wall);
    const Puzzle reread = PuzzleFromLevel(designed.level);
    SolverLimits limits = ProofLimits(recipe);
    // A start from a narrowed backward search may have a shorter line than the pulls that found it: the
    // solver proves its fewest pushes afresh.
    limits.knownPushes = candidate.start.pushesExact ? candidate.start.pushes : -1;
    const SolveResult solved = Solve(reread, limits);
    if (!solved.found ||
        (candidate.start.pushesExact ? solved.pushes != candidate.start.pushes : !solved.pushOptimal)) {
        return std::nullopt;
    }
    const ReplayResult replay = ReplayLurd(reread, solved.lurd);
    if (!replay.legal || !replay.solved) {
        return std::nullopt;
    }
    designed.balls = static_cast<int>(puzzle.balls.size());
    designed.lowerBound = candidate.start.lowerBound;
    designed.deadShare = candidate.deadShare;
    TakeLine(designed, reread, solved);
    return designed;
}

namespace {

// A room built from pieces keeps pillars the puzzle never needed. Without them the balls may find a
// shorter way: the room goes only when a new proof needs as many pushes, and its line is the new proof's.
void ClearStrayPillars(DesignedLevel& designed, const LevelRecipe& recipe) {
    const LineUse use = MeasureLineUse(PuzzleFromLevel(designed.level), designed.solution);
    if (StrayPillars(designed.level, use) == 0) {
        return;
    }
    levels::LevelRows cleared = WithoutStrayPillars(designed.level, use);
    const Puzzle puzzle = PuzzleFromLevel(cleared);
    const SolveResult solved = Solve(puzzle, ProofLimits(recipe));
    if (!solved.found || !solved.pushOptimal || solved.pushes != designed.pushes ||
        !ReplayLurd(puzzle, solved.lurd).solved) {
        return;
    }
    designed.level = std::move(cleared);
    TakeLine(designed, puzzle, solved);
}

}  // namespace

std::optional<DesignedLevel> DesignLevel(const LevelRecipe& recipe, std::uint64_t seed) {
    Random random(seed);
    std::vector<Candidate> found;
    int roomsSearched = 0;
    for (int attempt = 0; roomsSearched < recipe.rooms && attempt < recipe.rooms * 400; ++attempt) {
        if (Cancelled(recipe)) {
            return std::nullopt;
        }
        std::optional<Room> room = BuildRoom(recipe.shape, random);
        if (!room || room->floorCount < recipe.balls * 3 + 6) {
            continue;
        }
        std::vector<int> holes =
            recipe.layout ? PlaceHoles(*room, recipe.balls, *recipe.layout, random, recipe.holesInCorridors)
                          : PlaceHoles(*room, recipe.balls, random, recipe.holesInCorridors);
        if (holes.empty()) {
            continue;
        }
        std::optional<Room> trimmed = Trimmed(*room, holes, recipe.shape);
        if (!trimmed) {
            continue;
        }
        const PushGraph graph(PuzzleOf(*trimmed, holes));
        const double deadShare = DeadFloorShare(graph);
        if (deadShare > recipe.maxDeadShare) {
            continue;
        }
        ++roomsSearched;
        BackwardSearchResult starts = FindStarts(graph, recipe.searchPositions, recipe.startsPerRoom,
                                                 ScoreStart, random, recipe.perDepth, recipe.deepFirst);
        for (StartCandidate& start : starts.candidates) {
            if (start.pushes >= recipe.minPushes) {
                const double score = ScoreStart(start, recipe.balls);
                found.push_back({*trimmed, holes, std::move(start), score, deadShare});
            }
        }
    }
    // Starts where the balls hardly meet come last, whatever their length.
    const auto meetsRatio = [&](const Candidate& c) {
        return c.start.pushes >= recipe.minRatio * std::max(1, c.start.lowerBound);
    };
    std::stable_sort(found.begin(), found.end(), [&](const Candidate& a, const Candidate& b) {
        return meetsRatio(a) != meetsRatio(b) ? meetsRatio(a) : a.score > b.score;
    });
    std::optional<DesignedLevel> fallback;  // the first proven start, when none passes
    std::optional<DesignedLevel> passing;   // the first passing start, when none keeps the medians
    int triesLeft = recipe.medianTries;
    for (const Candidate& candidate : found) {
        if (Cancelled(recipe)) {
            return std::nullopt;
        }
        if (passing && triesLeft-- <= 0) {
            break;
        }
        std::optional<DesignedLevel> designed = Prove(candidate, recipe);
        // A narrowed search's pulls only bound the pushes from above: the proof may find the start too
        // easy after all.
        if (!designed || designed->pushes < recipe.minPushes) {
            continue;
        }
        // The room is cut to the line before it is measured: the cut is what ships.
        if (std::optional<levels::LevelRows> cut =
                TrimToLine(designed->level, designed->solution, recipe.trimDeadShare)) {
            designed->level = std::move(*cut);
        }
        if (recipe.clearStrayPillars) {
            ClearStrayPillars(*designed, recipe);
        }
        if (!recipe.applyGates) {
            return designed;
        }
        const std::optional<LevelQuality> quality =
            MeasurePassing(designed->level, designed->solution, recipe.gateLimits);
        if (quality) {
            const bool withinMedians =
                recipe.everyMedian ? WithinEveryMedian(*quality) : WithinSetMedians(*quality);
            if (recipe.medianTries == 0 || withinMedians) {
                return designed;
            }
            if (!passing) {
                passing = std::move(designed);
            }
        } else if (!fallback) {
            fallback = std::move(designed);
        }
    }
    return passing ? passing : fallback;
}

}  // namespace bp::generator
