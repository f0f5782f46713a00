// The quality gates a shipped level must pass, and the measures behind them: how deep it is against the
// keeper-aware bound, whether it can be solved ball by ball, its hidden traps, how forgiving it is, how
// much of the room it uses, and the details that betray a careless design. Set-wide gates (medians,
// variety, order by difficulty) are checked over the measures of all its levels.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "generator/HiddenTraps.h"
#include "generator/ReachableShare.h"
#include "generator/RoomFeatures.h"
#include "generator/SerialCheck.h"
#include "levels/LevelReader.h"

namespace bp::generator {

// The depth gate: a level's fewest pushes at least this many times its keeper-aware matching bound.
inline constexpr double kMinLevelDepth = 1.30;
// The set gate on dead floor: the median over a set's levels at most this share.
inline constexpr double kMaxMedianDeadShare = 0.30;
// No one hole layout may fill more than this share of a set's levels after the lessons.
inline constexpr double kMaxShapeShare = 0.2;

struct QualityLimits {
    std::size_t reachablePositions = 1'500'000;  // budget of the forgiveness count
    std::size_t trapSolverStates = 300'000;      // budget of each proof that a push is a trap
    std::size_t serialNodes = 200'000;           // budget of the ball-by-ball search
    std::size_t effortStates = 2'000'000;        // budget of the effort measure
};

// Budgets light enough for a player who waits for a generated level (the editor's fill, a fresh
// puzzle); the gates themselves stay the shipped levels' gates.
inline QualityLimits QuickQualityLimits() {
    QualityLimits limits;
    limits.reachablePositions = 200'000;
    limits.trapSolverStates = 30'000;
    limits.serialNodes = 50'000;
    limits.effortStates = 200'000;
    return limits;
}

struct LevelQuality {
    int balls = 0;
    int pushes = 0;
    int moves = 0;
    int bound = 0;     // keeper-aware matching bound of the start
    double depth = 0;  // pushes / bound
    SerialAnswer serial = SerialAnswer::Unknown;
    TrapCount traps;
    SolvableShare solvable;
    LineUse use;
    int fewestBallPushes = 0;  // pushes of the ball pushed least
    bool ballOnePushFromHole = false;
    bool keeperWedged = false;
    double deadShare = 0;  // floor from which a lone ball reaches no hole, the keeper counted
    int strayPillars = 0;
    std::string holeShape;
    std::size_t effort = 0;  // positions the solver takes to prove the fewest pushes (the budget if it
                             // cannot)

    double TrapsPerBall() const { return static_cast<double>(traps.traps) / std::max(1, balls); }
};

// `lurd` must solve the level with its fewest pushes.
LevelQuality MeasureLevel(const levels::LevelRows& level, const std::string& lurd,
                          const QualityLimits& limits);

// The measures of a level that passes every gate; nothing, sooner, for one that fails: the cheap measures
// are taken first and the costly ones only while no gate has failed. For a generator that only asks
// whether a level passes.
std::optional<LevelQuality> MeasurePassing(const levels::LevelRows& level, const std::string& lurd,
                                           const QualityLimits& limits);

// The gates one level fails, each named; none for a good level. Lessons (the first levels of the first
// set) pass every gate.
std::vector<std::string> LevelGateFailures(const LevelQuality& quality, bool lesson);

// Whether a level keeps the set's medians of dead floor and forgiveness where the set gates want them:
// a set needs at least half its levels within each.
bool WithinSetMedians(const LevelQuality& quality);

// Whether a level is on the right side of all four set medians: dead floor, forgiveness, hidden traps per
// ball and floor used.
bool WithinEveryMedian(const LevelQuality& quality);

// The measures behind the set gates, over the levels after the lessons.
struct SetMeasures {
    double medianTrapsPerBall = 0;
    double medianSolvable = 0;
    double medianTouched = 0;
    double medianDead = 0;
    int fewPushBalls = 0;        // balls pushed two times or fewer, over the set
    std::string commonestShape;  // the hole layout most levels share, and how many do
    int commonestShapeLevels = 0;
    double rankCorrelation = 1;  // of the level numbers and the efforts
};
SetMeasures MeasureSet(const std::vector<LevelQuality>& quality, std::size_t lessons);

// The gates a whole set fails: medians, balls pushed twice or less, hole shapes, near copies and the
// order by difficulty. `lessons` levels at the start are left out of the medians and the order.
std::vector<std::string> SetGateFailures(const std::vector<levels::LevelRows>& levels,
                                         const std::vector<LevelQuality>& quality, std::size_t lessons);

// How far the levels after the lessons are from the set's four medians (hidden traps per ball,
// solvable positions, floor used, dead floor): for each, the levels that would have to come to its
// right side before more than half the set is there. Nought means every median gate passes.
int MedianShortfall(const std::vector<LevelQuality>& quality, std::size_t lessons);

// Two levels are the same idea: their rooms nearly alike, or alike with the same hole layout.
bool NearCopies(const levels::LevelRows& a, const LevelQuality& qa, const levels::LevelRows& b,
                const LevelQuality& qb);

// Spearman's rank correlation of the level numbers and the efforts.
double RankCorrelation(const std::vector<double>& values);

}  // namespace bp::generator
