// Holes, balls and keeper for a drawn room.
#include "generator/RoomFill.h"

#include <algorithm>
#include <array>
#include <chrono>

#include "generator/DesignSteps.h"
#include "generator/HoleLayouts.h"
#include "generator/LevelQuality.h"
#include "generator/LineMetrics.h"
#include "generator/ReverseSearch.h"
#include "kernel/CellIndex.h"
#include "kernel/Direction.h"
#include "kernel/TextGrid.h"

namespace bp::generator {
namespace {

using Clock = std::chrono::steady_clock;

// About the longest the quality measures of a 12 x 12 room with many balls take with the light budgets.
constexpr double kMeasureSeconds = 1.2;

// Attempts go through these in order and start over, so six attempts use the first two layouts
// twice.
constexpr std::array<HoleLayout, 4> kLayouts{HoleLayout::Cluster, HoleLayout::Scattered,
                                             HoleLayout::AlongWalls, HoleLayout::StoreRoom};

// Cancelling and the clock are looked at between steps; a search or measure already running is not
// interrupted from here.
bool Stopped(const RoomFillRecipe& recipe, Clock::time_point deadline) {
    return (recipe.cancel != nullptr && recipe.cancel->load()) || Clock::now() >= deadline;
}

// The lower limit of 0.05 keeps a proof from being given a zero or negative time, even when the
// deadline has just passed.
double SecondsLeft(Clock::time_point deadline) {
    return std::max(0.05, std::chrono::duration<double>(deadline - Clock::now()).count());
}

}  // namespace

Room RoomOfBoard(const kernel::Board& drawn) {
    kernel::Board board;
    kernel::PlaceRows(board, drawn.width, drawn.height, kernel::RowsOf(drawn));
    Room room;
    room.width = board.width;
    room.height = board.height;
    std::vector<int> part(kCellCount, -1);
    std::vector<int> partSize;
    for (int y = 1; y <= board.height; ++y) {
        for (int x = 1; x <= board.width; ++x) {
            const kernel::CellCode code = board.Code({x, y});
            const int cell = kernel::CellAt(x, y);
            room.wall[static_cast<std::size_t>(cell)] = code == kernel::CellCode::Wall ? 1 : 0;
            // Whatever is neither wall nor outside counts as floor, so a cell with a ball, a hole
            // or the keeper on it joins its part like a bare one.
            if (code == kernel::CellCode::Wall || code == kernel::CellCode::Outside ||
                part[static_cast<std::size_t>(cell)] >= 0) {
                continue;
            }
            // A new part of the floor: flood it.
            const int id = static_cast<int>(partSize.size());
            partSize.push_back(0);
            std::vector<kernel::CellPos> stack{{x, y}};
            // Cells get their part number when they go on the stack, not when they come off, so
            // none is counted twice.
            part[static_cast<std::size_t>(cell)] = id;
            while (!stack.empty()) {
                const kernel::CellPos at = stack.back();
                stack.pop_back();
                ++partSize.back();
                for (kernel::Direction d : kernel::kDirections) {
                    const kernel::CellPos next = kernel::Neighbour(at, d);
                    if (!board.InLevel(next)) {
                        continue;
                    }
                    const kernel::CellCode nextCode = board.Code(next);
                    const auto index = static_cast<std::size_t>(kernel::CellAt(next.x, next.y));
                    if (nextCode != kernel::CellCode::Wall && nextCode != kernel::CellCode::Outside &&
                        part[index] < 0) {
                        part[index] = id;
                        stack.push_back(next);
                    }
                }
            }
        }
    }
    // A board without floor gives a room with a floorCount of 0, which FillRoom turns down for any
    // number of balls.
    if (partSize.empty()) {
        return room;
    }
    // Of parts equal in size the first one met wins, reading rows from the top and each row from
    // the left.
    const int largest =
        static_cast<int>(std::max_element(partSize.begin(), partSize.end()) - partSize.begin());
    for (std::size_t cell = 0; cell < part.size(); ++cell) {
        if (part[cell] == largest) {
            room.floor[cell] = 1;
            ++room.floorCount;
        }
    }
    return room;
}

// Works in three stages: collect starts from several hole layouts, sort them by promise, then
// prove them one by one until one passes the gates. The seed fixes the random choices, but the
// clock decides how many layouts and proofs fit, so the same seed can give different results.
std::optional<FilledRoom> FillRoom(const Room& room, const RoomFillRecipe& recipe, std::uint64_t seed) {
    const Clock::time_point start = Clock::now();
    // The seconds become whole clock ticks so that deadlines add up in the clock's own unit. With
    // 4 seconds the search ends after 2.4.
    const auto seconds =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(recipe.seconds));
    const Clock::time_point deadline = start + seconds;
    // The search for starts takes at most 60 % of the time: the proofs and measures need the rest.
    const Clock::time_point searchEnd = start + seconds * 3 / 5;
    // Each ball needs a cell and a hole, and two more cells are asked for: four balls need at
    // least 10 floor cells.
    if (recipe.balls < 1 || room.floorCount < recipe.balls * 2 + 2) {
        return std::nullopt;
    }
    Random random(seed);
    std::vector<Candidate> found;
    for (int attempt = 0; attempt < recipe.layouts && !Stopped(recipe, searchEnd); ++attempt) {
        const HoleLayout layout = kLayouts[static_cast<std::size_t>(attempt) % kLayouts.size()];
        std::vector<int> holes = PlaceHoles(room, recipe.balls, layout, random);
        // If the chosen layout finds no place in this room, holes are placed without one; the
        // attempt is dropped when that fails too.
        if (holes.empty()) {
            holes = PlaceHoles(room, recipe.balls, random);
        }
        if (holes.empty()) {
            continue;
        }
        const PushGraph graph(PuzzleOf(room, holes));
        const double deadShare = DeadFloorShare(graph);
        // Below the limit the value 0 leaves the search unnarrowed: with the defaults that holds
        // for four balls, while five are narrowed.
        const std::size_t perDepth =
            recipe.balls >= recipe.narrowFromBalls ? NarrowedPerDepth(recipe.searchPositions) : 0;
        BackwardSearchResult starts =
            FindStarts(graph, recipe.searchPositions, 6, ScoreStart, random, perDepth);
        for (StartCandidate& candidate : starts.candidates) {
            // Starts with fewer than two pushes per ball on average are too slight to keep; four
            // balls need 8.
            if (candidate.pushes >= recipe.balls * 2) {
                // The score is taken before the candidate is moved away. The holes are copied, as
                // later starts of this layout need them too.
                const double score = ScoreStart(candidate, recipe.balls);
                found.push_back({room, holes, std::move(candidate), score, deadShare});
            }
        }
    }
    // Starts where the balls hardly get in each other's way come last, however long, as in the sets.
    const auto deep = [](const Candidate& c) {
        // This is a ratio of 1.3 in whole numbers: with a lower bound of 20, 26 pushes are deep
        // (260 >= 260) and 25 are not.
        return c.start.pushes * 10 >= 13 * std::max(1, c.start.lowerBound);
    };
    // Depth outranks score, so a deep start scoring 3 comes before a shallow one scoring 9. Equal
    // starts keep the order in which they were found.
    std::stable_sort(found.begin(), found.end(), [&](const Candidate& a, const Candidate& b) {
        return deep(a) != deep(b) ? deep(a) : a.score > b.score;
    });
    std::optional<FilledRoom> best;
    for (const Candidate& candidate : found) {
        // Leaving the loop instead of the function keeps a start that is already proven.
        if (Stopped(recipe, deadline)) {
            break;
        }
        LevelRecipe proof;
        proof.balls = recipe.balls;
        proof.solverStates = recipe.solverStates;
        proof.solverSeconds = SecondsLeft(deadline);
        proof.cancel = recipe.cancel;
        // Each proof may use all the time left, so one hard start can take the turn of those
        // behind it. A start without a proof is skipped.
        std::optional<DesignedLevel> designed = Prove(candidate, proof);
        if (!designed) {
            continue;
        }
        FilledRoom filled{candidate.holes, candidate.start.balls, candidate.start.keeper, *designed, false};
        // The measures behind the gates do not look at the clock; started too late they would keep the
        // player waiting past the time asked for, so the proven start is taken as it is.
        if (SecondsLeft(deadline) < kMeasureSeconds) {
            if (!best) {
                best = std::move(filled);
            }
            break;
        }
        filled.gatesPassed =
            MeasurePassing(designed->level, designed->solution, QuickQualityLimits()).has_value();
        if (filled.gatesPassed) {
            return filled;
        }
        // The first proven start stays the fallback, since the sorting put it ahead; later ones
        // replace it only by passing the gates.
        if (!best) {
            best = std::move(filled);
        }
    }
    // Cancelling discards even a proven start, whereas running out of time returns it with
    // gatesPassed false.
    if (recipe.cancel != nullptr && recipe.cancel->load()) {
        return std::nullopt;
    }
    return best;
}

}  // namespace bp::generator
