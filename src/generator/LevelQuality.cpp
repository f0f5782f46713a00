// Measuring one level and checking the gates of a level and of a set.
#include "generator/LevelQuality.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "generator/LevelPuzzle.h"
#include "generator/LineMetrics.h"
#include "solver/Matching.h"
#include "solver/Solver.h"

namespace bp::generator {
namespace {

// Measures one level in stages that go from cheap to costly, and turns the numbers into lists of
// named gate failures. MeasureLevel and MeasurePassing share one staged routine, which asks
// LevelGateFailures after a stage whether to go on. The set functions take finished measures, skip
// the lessons at the front, and compare medians, hole layouts, likeness and effort order with the
// limits below. Levels and their measures are matched by index, so both vectors must keep the same
// order.
constexpr int kMinTraps = 3;
constexpr double kMinMedianTrapsPerBall = 2.0;
constexpr double kMaxSolvableShare = 0.95;
constexpr double kMaxMedianSolvableShare = 0.80;
constexpr double kMinTouched = 0.55;
constexpr double kMinMedianTouched = 0.70;
constexpr double kMaxDead = 0.45;
constexpr int kFewPushes = 2;
constexpr double kMinRankCorrelation = 0.8;
constexpr double kMaxEffortDrop = 5.0;       // no level below a fifth of the one before it
constexpr std::size_t kOrderFreeLevels = 5;  // the order rule starts after these
// The hint proves the fewest pushes from where the player stands, as the effort measure does from the
// start; past this many positions it no longer answers within a quarter of a second on a slow machine.
constexpr std::size_t kMaxHintPositions = 25'000;

// Takes its own copy because sorting reorders it. An even count averages the two middle values: 4,
// 1, 3, 2 sorts to 1, 2, 3, 4 and gives 2.5. An empty list gives 0, which avoids indexing into
// nothing.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Rounds to a whole percent for messages only, while the gates compare the raw share. A share of
// 0.951 therefore fails a 0.95 limit yet prints as 95 %.
std::string Percent(double share) {
    return std::to_string(static_cast<int>(share * 100 + 0.5)) + " %";
}

}  // namespace

namespace {

// Measures in stages, the cheap ones first; the measures of a stage not taken yet keep values that pass
// every gate. With `stopAtFailure`, the stages after the first that fails a gate are left out and false
// is returned.
bool MeasureInStages(const levels::LevelRows& level, const std::string& lurd, const QualityLimits& limits,
                     bool stopAtFailure, LevelQuality& q) {
    const Puzzle puzzle = PuzzleFromLevel(level);
    const PushGraph graph(puzzle);
    const Position start{puzzle.balls, puzzle.keeper};
    // The reset comes before the passing placeholders, since a caller's old values would otherwise
    // decide the first gate check. Effort starts at 0, which passes its gate as well. A new gate
    // on a late measure needs a passing placeholder here, or every level would stop at the first
    // stage.
    q = {};
    q.serial = SerialAnswer::NotSerial;
    q.traps.traps = kMinTraps;
    q.solvable = {1, 0, true};
    // Passes false for the lesson flag, so a lesson measured with `stopAtFailure` gets no
    // exemption.
    const auto failed = [&] { return stopAtFailure && !LevelGateFailures(q, false).empty(); };

    q.balls = static_cast<int>(puzzle.balls.size());
    const ReplayResult replay = ReplayLurd(puzzle, lurd);
    q.pushes = replay.pushes;
    q.moves = replay.moves;
    MatchingBound bound(graph);
    q.bound = bound.Of(puzzle.balls.data(), q.balls);
    // The divisor is at least 1, so a start whose bound is 0 does not divide by zero. With a bound
    // of 20, 26 pushes give 1.30 and pass the depth gate, while 25 give 1.25 and fail.
    q.depth = static_cast<double>(q.pushes) / std::max(1, q.bound);
    q.use = MeasureLineUse(puzzle, lurd);
    // min_element on an empty list returns the end iterator, which must not be read. The 0 used
    // instead still fails the few-pushes gate.
    q.fewestBallPushes = q.use.pushesByBall.empty()
                             ? 0
                             : *std::min_element(q.use.pushesByBall.begin(), q.use.pushesByBall.end());
    q.ballOnePushFromHole = BallOnePushFromHole(graph);
    q.keeperWedged = KeeperWedged(puzzle);
    q.deadShare = DeadFloorShare(graph);
    q.strayPillars = StrayPillars(level, q.use);
    q.holeShape = HoleShape(puzzle);
    if (failed()) {
        return false;
    }
    // Needs q.pushes from the replay above. An undecided answer fails the gate just as a
    // ball-by-ball solution does.
    q.serial = CheckSerial(graph, start, q.pushes, limits.serialNodes);
    if (failed()) {
        return false;
    }
    // One position space serves both the trap count and the solvable share, and a level rejected
    // earlier never pays for building it.
    PositionSpace space(graph);
    q.traps = CountHiddenTraps(space, start, lurd, limits.trapSolverStates);
    if (failed()) {
        return false;
    }
    q.solvable = CountSolvableShare(space, start, limits.reachablePositions);
    if (failed()) {
        return false;
    }
    SolverLimits effort;
    effort.fewestMoves = false;
    effort.maxStates = limits.effortStates;
    effort.seconds = 600;
    const SolveResult solved = Solve(puzzle, effort);
    // A search that ends without a proven fewest-push solution is charged the whole budget. Both
    // budgets in the header, 2'000'000 and 200'000, lie above kMaxHintPositions, so such a level
    // fails the hint gate instead of looking easy. A budget at or below that limit would let it
    // through.
    q.effort = solved.found && solved.pushOptimal ? solved.statesSeen : limits.effortStates;
    return !failed();
}

}  // namespace

LevelQuality MeasureLevel(const levels::LevelRows& level, const std::string& lurd,
                          const QualityLimits& limits) {
    LevelQuality q;
    // The result can be ignored: without `stopAtFailure` every stage runs, so no placeholder is
    // left in the measures even when gates fail.
    MeasureInStages(level, lurd, limits, false, q);
    return q;
}

std::optional<LevelQuality> MeasurePassing(const levels::LevelRows& level, const std::string& lurd,
                                           const QualityLimits& limits) {
    LevelQuality q;
    if (!MeasureInStages(level, lurd, limits, true, q)) {
        return std::nullopt;
    }
    return q;
}

std::vector<std::string> LevelGateFailures(const LevelQuality& q, bool lesson) {
    std::vector<std::string> failed;
    const auto fail = [&](bool bad, const std::string& what) {
        if (bad) {
            failed.push_back(what);
        }
    };
    if (lesson) {
        return failed;  // the first levels teach the moves: no gate asks them to be hard
    }
    {
        // The text is cut to two decimals, not rounded, so 1.296 reads 1.29 and never appears as
        // 1.30 below 1.30. The limit is spelled out in the message and has to change together with
        // kMinLevelDepth.
        fail(q.depth < kMinLevelDepth, "depth " + std::to_string(q.depth).substr(0, 4) + " below 1.30");
        fail(q.serial != SerialAnswer::NotSerial,
             q.serial == SerialAnswer::Serial ? "solved ball by ball" : "ball-by-ball check undecided");
        fail(q.traps.traps < kMinTraps, std::to_string(q.traps.traps) + " hidden traps");
        // A count that ran out of budget fails whatever its share, because the share then covers
        // only part of the positions.
        fail(!q.solvable.complete, "forgiveness not counted in full");
        fail(q.solvable.Share() > kMaxSolvableShare, Percent(q.solvable.Share()) + " of positions solvable");
        fail(q.use.touchedShare < kMinTouched, Percent(q.use.touchedShare) + " of the floor used");
        fail(q.deadShare > kMaxDead, Percent(q.deadShare) + " dead floor");
        fail(q.strayPillars > 0, std::to_string(q.strayPillars) + " stray wall pieces");
        // A set may have one such ball at most; a level that brings one is not worth that place.
        fail(q.fewestBallPushes <= kFewPushes,
             "a ball is pushed only " + std::to_string(q.fewestBallPushes) + " times");
    }
    fail(q.effort > kMaxHintPositions, "the hint would need " + std::to_string(q.effort) + " positions");
    fail(q.ballOnePushFromHole, "a ball starts one push from a hole");
    fail(q.keeperWedged, "the keeper starts wedged");
    return failed;
}

bool NearCopies(const levels::LevelRows& a, const LevelQuality& qa, const levels::LevelRows& b,
                const LevelQuality& qb) {
    const double alike = RoomLikeness(PuzzleFromLevel(a), PuzzleFromLevel(b));
    // Very similar rooms count as copies whatever their holes. Between 0.7 and 0.85 the hole
    // layout decides: at 0.75 two levels are copies only if their holeShape texts are equal.
    return alike >= 0.85 || (alike >= 0.7 && qa.holeShape == qb.holeShape);
}

double RankCorrelation(const std::vector<double>& values) {
    const std::size_t n = values.size();
    if (n < 2) {
        return 1.0;
    }
    // Ranks with ties sharing their mean rank.
    std::vector<std::size_t> order(n);
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, not values, so each rank can be written back to its level. The order of equal
    // values does not matter, as they get the same rank below.
    std::sort(order.begin(), order.end(),
              [&](std::size_t i, std::size_t j) { return values[i] < values[j]; });
    std::vector<double> rank(n);
    // Each pass handles one run of equal values, from i to j in sorted order, and then jumps past
    // it. The values 1, 2, 2, 4 get the ranks 0, 1.5, 1.5, 3.
    for (std::size_t i = 0; i < n;) {
        std::size_t j = i;
        while (j + 1 < n && values[order[j + 1]] == values[order[i]]) {
            ++j;
        }
        for (std::size_t k = i; k <= j; ++k) {
            rank[order[k]] = (static_cast<double>(i) + static_cast<double>(j)) / 2.0;
        }
        i = j + 1;
    }
    // Sharing mean ranks leaves their sum unchanged, so this one mean fits both the positions and
    // the ranks. For 1, 2, 2, 4 it is 1.5, the covariance is 4.5 and the spreads are 5 and 4.5,
    // which gives about 0.95.
    const double mean = (static_cast<double>(n) - 1) / 2.0;
    double covariance = 0;
    double spreadA = 0;
    double spreadB = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double a = static_cast<double>(i) - mean;
        const double b = rank[i] - mean;
        covariance += a * b;
        spreadA += a * a;
        spreadB += b * b;
    }
    // When all values are equal the ranks have no spread and the division would be 0 by 0. Such a
    // list counts as ordered.
    return spreadB == 0 ? 1.0 : covariance / std::sqrt(spreadA * spreadB);
}

namespace {

// Each level on the right side of a median, one test per set median.
bool TrapsWithinMedian(const LevelQuality& q) {
    // A value exactly on the limit counts as right in these four tests, matching SetGateFailures,
    // which fails a median only when it is beyond the limit. Change both together.
    return q.TrapsPerBall() >= kMinMedianTrapsPerBall;
}
bool SolvableWithinMedian(const LevelQuality& q) {
    return q.solvable.Share() <= kMaxMedianSolvableShare;
}
bool TouchedWithinMedian(const LevelQuality& q) {
    return q.use.touchedShare >= kMinMedianTouched;
}
bool DeadWithinMedian(const LevelQuality& q) {
    return q.deadShare <= kMaxMedianDeadShare;
}

}  // namespace

bool WithinSetMedians(const LevelQuality& quality) {
    return DeadWithinMedian(quality) && SolvableWithinMedian(quality);
}

bool WithinEveryMedian(const LevelQuality& quality) {
    return WithinSetMedians(quality) && TrapsWithinMedian(quality) && TouchedWithinMedian(quality);
}

namespace {

std::map<std::string, int> HoleShapeCounts(const std::vector<LevelQuality>& quality, std::size_t lessons) {
    std::map<std::string, int> shapes;
    for (std::size_t i = lessons; i < quality.size(); ++i) {
        ++shapes[quality[i].holeShape];
    }
    return shapes;
}

}  // namespace

SetMeasures MeasureSet(const std::vector<LevelQuality>& quality, std::size_t lessons) {
    std::vector<double> traps, solvable, touched, dead, effort;
    SetMeasures set;
    for (std::size_t i = lessons; i < quality.size(); ++i) {
        const LevelQuality& q = quality[i];
        traps.push_back(q.TrapsPerBall());
        solvable.push_back(q.solvable.Share());
        touched.push_back(q.use.touchedShare);
        dead.push_back(q.deadShare);
        effort.push_back(static_cast<double>(q.effort));
        // Counts balls, not levels, so a single level with two such balls already exceeds the one
        // the set may have.
        set.fewPushBalls += static_cast<int>(std::count_if(
            q.use.pushesByBall.begin(), q.use.pushesByBall.end(), [](int p) { return p <= kFewPushes; }));
    }
    set.medianTrapsPerBall = Median(traps);
    set.medianSolvable = Median(solvable);
    set.medianTouched = Median(touched);
    set.medianDead = Median(dead);
    for (const auto& [shape, count] : HoleShapeCounts(quality, lessons)) {
        // The strict comparison keeps the first layout on a tie, and the map runs in text order,
        // so the result does not depend on level order.
        if (count > set.commonestShapeLevels) {
            set.commonestShape = shape;
            set.commonestShapeLevels = count;
        }
    }
    set.rankCorrelation = RankCorrelation(effort);
    return set;
}

int MedianShortfall(const std::vector<LevelQuality>& quality, std::size_t lessons) {
    // Taking the smaller of the two keeps the unsigned subtraction from wrapping when there are
    // more lessons than levels.
    const std::size_t rated = quality.size() - std::min(lessons, quality.size());
    if (rated == 0) {
        return 0;
    }
    // With more than half on the right side, both middle values are, whatever the count.
    const auto needed = static_cast<std::ptrdiff_t>(rated / 2 + 1);
    // Counts the rated levels that meet one test and returns how many are lacking, never below 0.
    // With 10 rated levels 6 are needed, so 4 that meet it leave a shortfall of 2.
    const auto shortOf = [&](const auto& meets) {
        const auto count = std::count_if(
            quality.begin() + static_cast<std::ptrdiff_t>(quality.size() - rated), quality.end(), meets);
        return static_cast<int>(std::max<std::ptrdiff_t>(0, needed - count));
    };
    // A level on the wrong side of several medians is counted once for each, so the sum can exceed
    // the number of levels to replace.
    return shortOf(TrapsWithinMedian) + shortOf(SolvableWithinMedian) + shortOf(TouchedWithinMedian) +
           shortOf(DeadWithinMedian);
}

std::vector<std::string> SetGateFailures(const std::vector<levels::LevelRows>& levels,
                                         const std::vector<LevelQuality>& quality, std::size_t lessons) {
    std::vector<std::string> failed;
    const auto fail = [&](bool bad, const std::string& what) {
        if (bad) {
            failed.push_back(what);
        }
    };
    const SetMeasures set = MeasureSet(quality, lessons);
    const double rated = static_cast<double>(quality.size() - std::min(lessons, quality.size()));
    fail(set.medianTrapsPerBall < kMinMedianTrapsPerBall, "median hidden traps per ball below 2");
    fail(set.medianSolvable > kMaxMedianSolvableShare,
         "median solvable share " + Percent(set.medianSolvable));
    fail(set.medianTouched < kMinMedianTouched, "median floor used " + Percent(set.medianTouched));
    fail(set.medianDead > kMaxMedianDeadShare, "median dead floor " + Percent(set.medianDead));
    fail(set.fewPushBalls > 1, std::to_string(set.fewPushBalls) + " balls pushed two times or fewer");
    for (const auto& [shape, count] : HoleShapeCounts(quality, lessons)) {
        // With 20 rated levels the limit is 4, so a fifth level with the same layout fails the
        // set.
        fail(count > kMaxShapeShare * rated,
             std::to_string(count) + " levels share the hole layout " + shape);
    }
    for (std::size_t i = 0; i < levels.size(); ++i) {
        // The lessons teach one move each in the smallest rooms: alike by design, and held to no gate.
        for (std::size_t j = std::max(i + 1, lessons); j < levels.size(); ++j) {
            fail(NearCopies(levels[i], quality[i], levels[j], quality[j]),
                 "levels " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " are near copies");
        }
    }
    fail(set.rankCorrelation < kMinRankCorrelation, "levels not ordered by effort");
    // Starting no earlier than lessons + 1 keeps a lesson from being the level compared against.
    // After an effort of 1000, 200 still passes and 199 fails.
    for (std::size_t i = std::max(kOrderFreeLevels, lessons + 1); i < quality.size(); ++i) {
        fail(static_cast<double>(quality[i].effort) * kMaxEffortDrop <
                 static_cast<double>(quality[i - 1].effort),
             "level " + std::to_string(i + 1) + " needs under a fifth of the effort of the one before");
    }
    return failed;
}

}  // namespace bp::generator
