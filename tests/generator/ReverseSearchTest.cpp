// The backward search that finds starts: the full search proves each start's fewest pushes, the narrowed
// one (a share of the positions per number of pulls) reaches deeper within the same budget, and its push
// counts are upper bounds that the forward solver proves or lowers.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/LevelPuzzle.h"
#include "generator/ReverseSearch.h"
#include "solver/Solver.h"

namespace bp::generator {
namespace {

// A 12 x 10 room with five holes; the balls of the rows are not used, the search puts one on each hole.
const levels::LevelRows kRoom{
    12,
    10,
    {"############", "#@   #     #", "# .  #  .  #", "#       #  #", "## ##  $   #", "#  . $  .  #",
     "#    #     #", "## #   ## ##", "#   $ .$ $ #", "############"}};

double ByDepth(const StartCandidate& candidate, int /*balls*/) {
    return candidate.pushes;
}

int Deepest(const BackwardSearchResult& result) {
    int deepest = 0;
    for (const StartCandidate& candidate : result.candidates) {
        deepest = std::max(deepest, candidate.pushes);
    }
    return deepest;
}

int ProvenFewestPushes(const StartCandidate& candidate, Puzzle puzzle) {
    puzzle.balls = candidate.balls;
    puzzle.keeper = candidate.keeper;
    solver::SolverLimits limits;
    limits.fewestMoves = false;
    limits.seconds = 60;
    const solver::SolveResult solved = solver::Solve(puzzle, limits);
    EXPECT_TRUE(solved.found && solved.pushOptimal);
    return solved.pushes;
}

TEST(ReverseSearchTest, NarrowedSearchReachesDeeperAndItsCountsAreUpperBounds) {
    const Puzzle puzzle = PuzzleFromLevel(kRoom);
    const PushGraph graph(puzzle);
    constexpr std::size_t kBudget = 20'000;
    Random fullRandom(7);
    const BackwardSearchResult full = FindStarts(graph, kBudget, 4, ByDepth, fullRandom);
    Random narrowRandom(7);
    const BackwardSearchResult narrowed =
        FindStarts(graph, kBudget, 4, ByDepth, narrowRandom, NarrowedPerDepth(kBudget));
    // Within this budget the full search stays among starts with balls next to their holes, which it
    // leaves out; the narrowed one gets past them.
    ASSERT_FALSE(narrowed.candidates.empty());
    EXPECT_GT(Deepest(narrowed), Deepest(full));
    for (const StartCandidate& candidate : full.candidates) {
        EXPECT_TRUE(candidate.pushesExact);
        EXPECT_EQ(ProvenFewestPushes(candidate, puzzle), candidate.pushes);
    }
    for (const StartCandidate& candidate : narrowed.candidates) {
        EXPECT_FALSE(candidate.pushesExact);
        EXPECT_LE(ProvenFewestPushes(candidate, puzzle), candidate.pushes);
    }
}

double DepthOf(const StartCandidate& candidate) {
    return static_cast<double>(candidate.pushes) / std::max(1, candidate.lowerBound);
}

double Shallowest(const StartCandidate& candidate, int /*balls*/) {
    return -DepthOf(candidate);
}

// Scored to prefer starts close to their bound, the search offers shallow starts first; asked to, it puts
// the starts that meet the depth gate before them whatever the score.
TEST(ReverseSearchTest, DeepFirstRanksTheStartsThatMeetTheDepthGateFirst) {
    const levels::LevelRows room{
        7,
        9,
        {"#####  ", "#   ## ", "#   @# ", "#.  .# ", "# ## # ", "# ##$##", "#$ $  #", "#   . #", "#######"}};
    const PushGraph graph(PuzzleFromLevel(room));
    constexpr std::size_t kBudget = 200'000;
    constexpr double kGate = 1.3;
    Random plainRandom(7);
    const BackwardSearchResult plain = FindStarts(graph, kBudget, 4, Shallowest, plainRandom);
    Random deepRandom(7);
    const BackwardSearchResult deep = FindStarts(graph, kBudget, 4, Shallowest, deepRandom, 0, kGate);
    ASSERT_FALSE(plain.candidates.empty());
    ASSERT_FALSE(deep.candidates.empty());
    EXPECT_LT(DepthOf(plain.candidates.front()), kGate);
    for (const StartCandidate& candidate : deep.candidates) {
        EXPECT_GE(DepthOf(candidate), kGate);
    }
}

// Eight holes in a 12 x 12 room: a narrowed search that kept the first children of the first parents
// pulled the same few balls deeper and deeper and never had all eight off their holes.
TEST(ReverseSearchTest, NarrowedSearchGetsEveryBallOfManyOffItsHole) {
    const levels::LevelRows room{
        12,
        12,
        {"############", "#@   #     #", "# .  #  .  #", "#  .    .  #", "##.## ##  ##", "#         #",
         "#  .  #  . #", "#     #    #", "## ## ## ###", "#       .  #", "#     #    #", "############"}};
    const PushGraph graph(PuzzleFromLevel(room));
    constexpr std::size_t kBudget = 60'000;
    Random random(3);
    const BackwardSearchResult narrowed =
        FindStarts(graph, kBudget, 4, ByDepth, random, NarrowedPerDepth(kBudget));
    ASSERT_FALSE(narrowed.candidates.empty());
    for (const StartCandidate& candidate : narrowed.candidates) {
        EXPECT_EQ(candidate.balls.size(), 8U);
        EXPECT_TRUE(std::none_of(candidate.balls.begin(), candidate.balls.end(),
                                 [&](int cell) { return graph.IsHole(cell); }));
    }
}

}  // namespace
}  // namespace bp::generator
