// The editor's proof of a drawn level over small rooms, and its worker giving way to a newer edit.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "editor/EditorTestSupport.h"
#include "editor/LevelProof.h"
#include "editor/LiveProof.h"

namespace bp::editor {
namespace {

using testing::BoardOf;

// Checks ProveLevel on rooms small enough to decide, and LiveProof, which runs such a check while
// the test goes on. The room cases pair a drawing with the counts problem, verdict and pushes it
// must give. The LiveProof tests need a check that is still busy when a newer Start or a Cancel
// arrives, so they combine HardRoom with raised limits. They then poll Idle before they call Take,
// which hands over the answer.
struct RoomCase {
    const char* name;
    std::vector<std::string> rows;
    CountsProblem problem;
    Verdict verdict;
    int pushes;  // when solvable
};

TEST(LevelProofTest, SmallRooms) {
    // In "around a corner" two pushes right take the ball from column 3 to column 5, and one push
    // down from above puts it on the hole: 3 pushes. In "gap in the wall" the last space is drawn
    // as floor at the board's edge, so the room is open although its counts agree.
    const std::vector<RoomCase> cases{
        {"one push", {"#####", "#@$.#", "#####"}, CountsProblem::None, Verdict::Solvable, 1},
        {"around a corner",
         {"######", "#    #", "# $  #", "#@ #.#", "######"},
         CountsProblem::None,
         Verdict::Solvable,
         3},
        {"ball in a corner",
         {"#####", "#$  #", "# @.#", "#####"},
         CountsProblem::None,
         Verdict::Unsolvable,
         0},
        {"no keeper", {"#####", "# $.#", "#####"}, CountsProblem::NoKeeper, Verdict::CountsWrong, 0},
        {"no balls", {"####", "#@ #", "####"}, CountsProblem::NoBalls, Verdict::CountsWrong, 0},
        {"more balls than holes",
         {"######", "#@$$.#", "######"},
         CountsProblem::BallsAndHolesDiffer,
         Verdict::CountsWrong,
         0},
        {"gap in the wall", {"#####", "#@$. ", "#####"}, CountsProblem::RoomOpen, Verdict::CountsWrong, 0},
        {"outside cell inside the walls counts as floor once saved",
         {"######", "#@$-.#", "######"},
         CountsProblem::None,
         Verdict::Solvable,
         2},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.name);
        const LevelProof proof = ProveLevel(BoardOf(c.rows), ProofLimits{});
        EXPECT_EQ(proof.problem, c.problem);
        EXPECT_EQ(proof.verdict, c.verdict);
        // The 0 pushes of the other cases is never compared.
        if (c.verdict == Verdict::Solvable) {
            EXPECT_EQ(proof.pushes, c.pushes);
            // Capital letters in a LURD solution are pushes and small ones plain moves, so the
            // capitals must add up to the pushes.
            EXPECT_EQ(static_cast<int>(std::count_if(proof.lurd.begin(), proof.lurd.end(), ::isupper)),
                      c.pushes);
            EXPECT_GE(proof.depth, 1.0);
        }
    }
}

TEST(LevelProofTest, CountsNameWhatTheyFound) {
    // A '*' is a ball on a hole and counts as both: two '$' and one '*' make 3 balls, two '.' and
    // the same '*' make 3 holes.
    const LevelProof proof = ProveLevel(BoardOf({"#######", "#@$$..#", "#  *  #", "#######"}), ProofLimits{});
    EXPECT_EQ(proof.counts.keepers, 1);
    EXPECT_EQ(proof.counts.balls, 3);
    EXPECT_EQ(proof.counts.holes, 3);
    EXPECT_TRUE(proof.counts.closed);
}

TEST(LevelProofTest, DeadCellsAreTheCornersAndWallRunsWithoutAHole) {
    const LevelProof proof =
        ProveLevel(BoardOf({"######", "#    #", "# @$ #", "#   .#", "######"}), ProofLimits{});
    // Every corner but the hole's is dead, and so is the top row, which has no hole along its wall.
    for (kernel::CellPos dead :
         {kernel::CellPos{2, 2}, kernel::CellPos{5, 2}, kernel::CellPos{2, 4}, kernel::CellPos{3, 2}}) {
        EXPECT_NE(std::find(proof.deadCells.begin(), proof.deadCells.end(), dead), proof.deadCells.end())
            << dead.x << "," << dead.y;
    }
    // (4, 4) lies along the bottom wall, but the hole is in that row, so a ball there can still be
    // pushed right to (5, 4).
    for (kernel::CellPos alive : {kernel::CellPos{5, 4}, kernel::CellPos{3, 3}, kernel::CellPos{4, 4}}) {
        EXPECT_EQ(std::find(proof.deadCells.begin(), proof.deadCells.end(), alive), proof.deadCells.end())
            << alive.x << "," << alive.y;
    }
}

// A large open room full of balls that no budget of a test decides: it keeps the solver busy.
kernel::Board HardRoom() {
    // Seven of the twenty inner rows (y = 1, 4, up to 19) get six balls each (x = 3, 7, up to 23)
    // with a hole right beside every ball. That makes 42 of both, so the counts agree and the
    // search has to run.
    std::vector<std::string> rows{std::string(30, '#')};
    for (int y = 0; y < 20; ++y) {
        std::string row = "#" + std::string(28, ' ') + "#";
        if (y % 3 == 1) {
            for (int x = 3; x < 27; x += 4) {
                row[static_cast<std::size_t>(x)] = '$';
                row[static_cast<std::size_t>(x + 1)] = '.';
            }
        }
        rows.push_back(row);
    }
    rows.push_back(std::string(30, '#'));
    // This row has its first ball at index 3, so index 2 is still floor and the keeper replaces no
    // ball or hole.
    rows[2][2] = '@';
    return BoardOf(rows);
}

TEST(LiveProofTest, NewerEditCancelsTheRunningCheckAndOnlyItsAnswerIsGiven) {
    // Declared before live and so destroyed after it, because the callback holds a reference to
    // it.
    std::atomic<int> notified{0};
    ProofLimits slow;
    slow.seconds = 60;
    slow.solverStates = 100'000'000;
    LiveProof live([&] { ++notified; }, slow);
    live.Start(HardRoom(), 1);
    // Lets the first check get under way, so that the second Start has something running to
    // cancel.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(live.Idle());

    const auto newer = std::chrono::steady_clock::now();
    live.Start(BoardOf({"#####", "#@$.#", "#####"}), 2);
    // The ten seconds only keep a failed cancel from hanging the test. The real demand is the
    // three seconds below, far under the 60 the first check may take, so it cannot pass by waiting
    // that check out.
    while (!live.Idle() && std::chrono::steady_clock::now() - newer < std::chrono::seconds(10)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(live.Idle());
    EXPECT_LT(std::chrono::steady_clock::now() - newer, std::chrono::seconds(3));
    const std::optional<ProofAnswer> answer = live.Take();
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->revision, 2U);
    EXPECT_EQ(answer->proof.verdict, Verdict::Solvable);
    // One call in all: the cancelled check must not notify.
    EXPECT_EQ(notified.load(), 1);
    EXPECT_FALSE(live.Take().has_value());
}

TEST(LiveProofTest, CancelGivesNoAnswer) {
    ProofLimits slow;
    slow.seconds = 60;
    slow.solverStates = 100'000'000;
    LiveProof live([] {}, slow);
    live.Start(HardRoom(), 1);
    // No pause after Start: the cancel may come before the check has begun or during it, and
    // neither may leave an answer.
    live.Cancel();
    while (!live.Idle()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(live.Take().has_value());
}

}  // namespace
}  // namespace bp::editor
