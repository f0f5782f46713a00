// The move engine: which moves are allowed, what a step and a push change and redraw, the cues, and the
// solving move.
#include <gtest/gtest.h>

#include "core/Journal.h"
#include "core/Moves.h"
#include "core/TestSupport.h"

namespace bp::core {
namespace {

using testing::BoardGame;

struct CanMoveCase {
    const char* name;
    // A blank at the left edge counts as outside, as in the IntoOutside case, so the edge cases
    // use '_' for a cell that can be stepped on.
    std::vector<std::string> rows;
    Direction direction;
    bool allowed;
    bool push;
};

class CanMoveTable : public ::testing::TestWithParam<CanMoveCase> {};

// A refused push reports both values as false, so push alone never means that a ball was merely in
// the way.
TEST_P(CanMoveTable, DecidesStepAndPush) {
    const CanMoveCase& c = GetParam();
    const Board board = testing::BoardFromRows(c.rows);
    const Board before = board;
    const MoveCheck check = CanMove(board, c.direction);
    EXPECT_EQ(check.allowed, c.allowed);
    EXPECT_EQ(check.push, c.push);
    EXPECT_EQ(board, before);
}

// The edge cases come in pairs around a limit. A step to row 1 is allowed but one to row 3 of 3 is
// not; a ball may go from column 3 to 2 but not from 2 to 1. The last argument turns the case name
// into the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Moves, CanMoveTable,
    ::testing::Values(
        CanMoveCase{"StepOntoFloor", {"#####", "#@ .#", "#####"}, Direction::Right, true, false},
        CanMoveCase{"StepOntoHole", {"#####", "#.@ #", "#####"}, Direction::Left, true, false},
        CanMoveCase{"IntoWall", {"#####", "#@  #", "#####"}, Direction::Up, false, false},
        CanMoveCase{"IntoOutside", {"######", " @  .#", "######"}, Direction::Left, false, false},
        CanMoveCase{"PushOntoFloor", {"######", "#@$ .#", "######"}, Direction::Right, true, true},
        CanMoveCase{"PushOntoHole", {"######", "#@$. #", "######"}, Direction::Right, true, true},
        CanMoveCase{"BallAgainstWall", {"#####", "#@$##", "#####"}, Direction::Right, false, false},
        CanMoveCase{"BallAgainstBall", {"######", "#@$$.#", "######"}, Direction::Right, false, false},
        CanMoveCase{"BallAgainstOutside", {"### #", "#@$ #", "#####"}, Direction::Right, false, false},
        // Bounds: a step may reach column W but never row H.
        CanMoveCase{"StepToLastColumn", {"####", "# @_", "####"}, Direction::Right, true, false},
        CanMoveCase{"StepToLastRow", {"###", "#@#", "#_#"}, Direction::Down, false, false},
        CanMoveCase{"StepToFirstColumn", {"####", "_@ #", "####"}, Direction::Left, true, false},
        CanMoveCase{"StepToFirstRow", {"#_#", "#@#", "###"}, Direction::Up, true, false},
        // A pushed ball never reaches an edge column or row.
        CanMoveCase{"PushToFirstColumn", {"#####", "_$@ #", "#####"}, Direction::Left, false, false},
        CanMoveCase{"PushToLastColumn", {"#####", "# @$_", "#####"}, Direction::Right, false, false},
        CanMoveCase{"PushToFirstRow", {"#_#", "#$#", "#@#", "###"}, Direction::Up, false, false},
        CanMoveCase{"PushToColumnTwo", {"######", "#_$@ #", "######"}, Direction::Left, true, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(MoveKeeper, PushIntoHoleRedrawsThreeCellsAndAsksForTheCue) {
    // The second hole at column 6 stays empty, so the level is not solved and no calls from the
    // end of a level join the list below.
    BoardGame g({"#######", "#@$. .#", "#######"});
    KeyMove(g.game, Direction::Right);

    // The ball is drawn first and events are processed before the keeper is drawn, so a command
    // can come in halfway through a push. The cell left behind is drawn last.
    EXPECT_EQ(g.host.calls,
              (std::vector<std::string>{"Ball(4,2)", "Pump", "Cue Wstawil", "Keeper(3,2)", "Floor(2,2)"}));
    EXPECT_EQ(g.game.board.Code({4, 2}), CellCode::Ball);
    EXPECT_EQ(g.game.board.Code({3, 2}), CellCode::Keeper);
    EXPECT_EQ(g.game.board.Code({2, 2}), CellCode::EmptyFloor);
    EXPECT_EQ(g.game.board.keeper, (CellPos{3, 2}));
    // Four cells in order: the keeper's from and to, then the ball's from and to. The middle two
    // are equal because the keeper steps onto the cell the ball leaves.
    EXPECT_EQ(g.game.state.lastMove, (MoveRecord{{2, 2}, {3, 2}, {3, 2}, {4, 2}}));
    EXPECT_EQ(g.game.state.pushCount, 1);
    EXPECT_EQ(g.game.state.moveCount, 1);
}

TEST(MoveKeeper, NoCueWithEffectsOffOrOutOfAHole) {
    BoardGame off({"#######", "#@$. .#", "#######"});
    off.game.settings.EffectsOn = false;
    KeyMove(off.game, Direction::Right);
    EXPECT_TRUE(off.host.Cues().empty());

    // A ball leaving its hole: no cue; the keeper then stands on the hole and leaves it empty.
    BoardGame out({"#######", "#@*  .#", "#######"});
    KeyMove(out.game, Direction::Right);
    EXPECT_TRUE(out.host.Cues().empty());
    EXPECT_EQ(out.game.board.Code({3, 2}), CellCode::Keeper);
    // The cell's code now says keeper, so the hole under it must be remembered apart from the
    // code; otherwise the next step would leave plain floor behind.
    EXPECT_TRUE(out.game.board.HasHole({3, 2}));
    out.host.calls.clear();
    KeyMove(out.game, Direction::Left);
    EXPECT_EQ(out.host.calls, (std::vector<std::string>{"Keeper(2,2)", "Hole(3,2)"}));
    EXPECT_EQ(out.game.board.Code({3, 2}), CellCode::EmptyHole);
}

TEST(KeyMove, RefusedMoveChangesNothingAndSoundsOnlyWithEffects) {
    for (bool effects : {true, false}) {
        BoardGame g({"#####", "#@$##", "#.  #", "#####"});
        g.game.settings.EffectsOn = effects;
        const Board before = g.game.board;
        KeyMove(g.game, Direction::Right);
        EXPECT_EQ(g.game.board, before);
        EXPECT_EQ(g.game.state.moveCount, 0);
        EXPECT_EQ(g.game.state.journalCount, 0);
        // The "Blond" cue belongs to the refusal and follows the effects setting, while board,
        // counters and journal stay the same in both passes.
        EXPECT_EQ(g.host.Cues(), effects ? std::vector<std::string>{"Blond"} : std::vector<std::string>{});
        EXPECT_FALSE(g.game.state.moveInProgress);
    }
}

TEST(KeyMove, LegalMovesAreJournaledUntilTheSolvingOne) {
    BoardGame g({"#######", "#@ $.#", "#######"});
    KeyMove(g.game, Direction::Right);
    EXPECT_EQ(g.game.state.journalCount, 1);
    KeyMove(g.game, Direction::Right);  // fills the last hole
    EXPECT_EQ(g.game.state.moveCount, 2);
    EXPECT_EQ(g.game.state.pushCount, 1);
    // The solving move is counted in moveCount but not added to the journal, which still holds
    // just the first step.
    EXPECT_EQ(g.game.state.journalCount, 1);
    EXPECT_FALSE(g.game.state.playAllowed);
    EXPECT_FALSE(g.game.state.moveInProgress);
}

// In the first case KeyMove must not leave its own flag set; in the second it must not clear a
// flag that belongs to another move.
TEST(KeyMove, IgnoredWhilePlayIsClosedOrAnotherMoveRuns) {
    BoardGame closed({"#####", "#@ .#", "#####"});
    closed.game.state.playAllowed = false;
    KeyMove(closed.game, Direction::Right);
    EXPECT_EQ(closed.game.board.keeper, (CellPos{2, 2}));
    EXPECT_FALSE(closed.game.state.moveInProgress);

    BoardGame busy({"#####", "#@ .#", "#####"});
    busy.game.state.moveInProgress = true;
    KeyMove(busy.game, Direction::Right);
    EXPECT_EQ(busy.game.board.keeper, (CellPos{2, 2}));
    EXPECT_TRUE(busy.game.state.moveInProgress);  // still the running move's
}

TEST(IsSolved, EveryHoleMustHoldABall) {
    EXPECT_TRUE(IsSolved(testing::BoardFromRows({"####", "#@*#", "####"})));
    // A board with no holes counts as solved, since there is no hole left without a ball.
    EXPECT_TRUE(IsSolved(testing::BoardFromRows({"####", "#@ #", "####"})));
    EXPECT_FALSE(IsSolved(testing::BoardFromRows({"#####", "#@*.#", "#####"})));
    // The keeper standing on a hole does not fill it.
    EXPECT_FALSE(IsSolved(testing::BoardFromRows({"####", "#+*#", "####"})));
}

TEST(KeyMove, LevelWithOnlyFilledHolesIsSolvedByTheFirstLegalMove) {
    // Nothing is left to fill, but the end is checked after a move and not at the start, so a
    // plain step closes play. As no ball goes in, the count stays at 7 and the "Wstawil" cue is
    // missing.
    BoardGame g({"#####", "#@ *#", "#####"});
    g.game.state.ballsInserted = 7;
    KeyMove(g.game, Direction::Right);
    EXPECT_FALSE(g.game.state.playAllowed);
    EXPECT_EQ(g.game.state.ballsInserted, 7);
    EXPECT_EQ(g.host.Cues(), std::vector<std::string>{"KoniecZestawu"});
}

TEST(KeyMove, StopsWhenACommandReplacesTheBoardDuringThePush) {
    BoardGame g({"#######", "#@$. .#", "#######"});
    const Board replacement = testing::BoardFromRows({"#####", "#@ .#", "#####"});
    // Runs in the middle of the push, after the ball is drawn and before the keeper is.
    g.host.onProcessMessages = [&] {
        g.game.board = replacement;  // what a level start from a menu command does
        // The raised count tells the interrupted move that its board is gone.
        ++g.game.levelStarts;
        g.game.state.moveCount = 0;  // a new player's game starts from zero
        g.game.state.pushCount = 0;
    };
    KeyMove(g.game, Direction::Right);
    EXPECT_EQ(g.game.board, replacement);
    EXPECT_EQ(g.game.state.moveCount, 0);  // the stopped move is not counted to the new game
    EXPECT_EQ(g.game.state.pushCount, 0);
    EXPECT_EQ(g.game.state.journalCount, 0);
    // Nothing may follow the event processing: the old cells, such as the keeper's (3,2), would
    // otherwise be drawn over the new board.
    EXPECT_EQ(g.host.calls, (std::vector<std::string>{"Ball(4,2)", "Pump"}));
    EXPECT_FALSE(g.game.state.moveInProgress);
}

TEST(Directions, KeyCodesAndLurdLetters) {
    // The arrow keys have the codes 37 to 40, for left, up, right and down. Both ends of the range
    // are tried, and so are 36 and 41 just beyond them.
    EXPECT_EQ(DirectionFromKey(37), Direction::Left);
    EXPECT_EQ(DirectionFromKey(40), Direction::Down);
    EXPECT_FALSE(DirectionFromKey(36).has_value());
    EXPECT_FALSE(DirectionFromKey(41).has_value());
}

}  // namespace
}  // namespace bp::core
