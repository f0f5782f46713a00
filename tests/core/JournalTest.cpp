// The undo journal: taking back steps and pushes, the counters, and when an undo is refused.
#include <gtest/gtest.h>

#include "core/Journal.h"
#include "core/Moves.h"
#include "core/TestSupport.h"

namespace bp::core {
namespace {

using testing::BoardGame;

// The route is seven moves: a plain step, two pushes that take the upper ball from column 4 over
// floor into the hole at column 6, a step down, a push left on the lower ball, and two more steps.
// Undo is thus checked over steps, floor pushes and a push into a hole in one chain.
TEST(UndoMove, TakesBackStepsAndPushesToTheExactStartingBoard) {
    BoardGame g({"########", "#@ $ ..#", "#  $   #", "########"});
    // A copy by value, so the moves below cannot change what the final board is compared with.
    const Board start = g.game.board;
    const std::vector<Direction> moves{Direction::Right, Direction::Right, Direction::Right, Direction::Down,
                                       Direction::Left,  Direction::Up,    Direction::Right};
    for (Direction d : moves) {
        KeyMove(g.game, d);
    }
    const std::int32_t pushes = g.game.state.pushCount;
    // A refused move would leave fewer than seven entries, and the undo loop would then run past
    // the start of the journal.
    ASSERT_EQ(g.game.state.journalCount, static_cast<std::int32_t>(moves.size()));
    // Without at least one push, the later check that undo leaves the push count alone would prove
    // nothing.
    ASSERT_GT(pushes, 0);

    for (std::size_t i = 0; i < moves.size(); ++i) {
        TakeBackMove(g.game);
    }
    EXPECT_EQ(g.game.board, start);
    EXPECT_EQ(g.game.state.journalCount, 0);
    // Seven moves and seven undos give 14.
    EXPECT_EQ(g.game.state.moveCount, 2 * static_cast<std::int32_t>(moves.size()));  // an undo is a move
    EXPECT_EQ(g.game.state.pushCount, pushes);                                       // pushes stay counted
    EXPECT_FALSE(g.game.state.moveInProgress);
}

TEST(UndoMove, PushIntoAHoleIsTakenBackToAnEmptyHole) {
    BoardGame g({"#######", "#@$. .#", "#######"});
    KeyMove(g.game, Direction::Right);
    // Drops the calls made by the push itself, so the list below holds only those of the undo.
    g.host.calls.clear();
    TakeBackMove(g.game);
    EXPECT_EQ(g.game.board.Code({4, 2}), CellCode::EmptyHole);
    EXPECT_EQ(g.game.board.Code({3, 2}), CellCode::Ball);
    EXPECT_EQ(g.game.board.keeper, (CellPos{2, 2}));
    // The order counts too: the keeper appears on its old cell first, the ball returns to the cell
    // the keeper left, and the cell the ball left is drawn last, after the pump.
    EXPECT_EQ(g.host.calls,
              (std::vector<std::string>{"Keeper(2,2)", "Floor(3,2)", "Ball(3,2)", "Pump", "Hole(4,2)"}));
}

// The ball starts in a hole at column 3 and is pushed out to floor, so it is the undo that fills
// the hole again. The cue depends on the effects setting and falls between the pump and the last
// redraw.
TEST(UndoMove, BallPutBackIntoItsHoleAsksForTheCue) {
    for (bool effects : {true, false}) {
        BoardGame g({"#######", "#@*  .#", "#######"});
        g.game.settings.EffectsOn = effects;
        KeyMove(g.game, Direction::Right);
        g.host.calls.clear();
        TakeBackMove(g.game);
        EXPECT_EQ(g.game.board.Code({3, 2}), CellCode::Ball);
        EXPECT_TRUE(g.game.board.HasHole({3, 2}));
        EXPECT_EQ(g.game.board.Code({4, 2}), CellCode::EmptyFloor);
        const std::vector<std::string> withCue{"Keeper(2,2)", "Hole(3,2)",   "Ball(3,2)",
                                               "Pump",        "Cue Wstawil", "Floor(4,2)"};
        const std::vector<std::string> withoutCue{"Keeper(2,2)", "Hole(3,2)", "Ball(3,2)", "Pump",
                                                  "Floor(4,2)"};
        EXPECT_EQ(g.host.calls, effects ? withCue : withoutCue);
    }
}

TEST(TakeBackMove, DoesNothingWithoutAStepOrWhilePlayIsClosedOrBusy) {
    BoardGame empty({"#####", "#@ .#", "#####"});
    TakeBackMove(empty.game);
    EXPECT_EQ(empty.game.state.moveCount, 0);
    // A refused undo neither counts as a move nor reaches the host.
    EXPECT_TRUE(empty.host.calls.empty());

    BoardGame closed({"#####", "#@ .#", "#####"});
    KeyMove(closed.game, Direction::Right);
    closed.game.state.playAllowed = false;
    TakeBackMove(closed.game);
    EXPECT_EQ(closed.game.state.journalCount, 1);

    // Play is opened again so that the running move is the only thing left to refuse the undo.
    closed.game.state.playAllowed = true;
    closed.game.state.moveInProgress = true;
    TakeBackMove(closed.game);
    EXPECT_EQ(closed.game.state.journalCount, 1);
    EXPECT_EQ(closed.game.board.keeper, (CellPos{3, 2}));
}

TEST(AppendJournal, StorageGrowsAndLevelStartEmptiesIt) {
    GameState state;
    for (int i = 0; i < 300; ++i) {
        // Each entry gets its own column, so a misplaced one would show; no board is involved, and
        // the columns may run past any real level.
        state.lastMove = {{i, 1}, {i + 1, 1}, kNoCell, kNoCell};
        AppendJournal(state);
    }
    EXPECT_EQ(state.journalCount, 300);
    // Only a lower bound, which leaves the growth step free to change.
    EXPECT_GE(state.journalCapacity, 300);
    EXPECT_EQ(state.journal[299].keeperFrom, (CellPos{299, 1}));
    ClearJournal(state);
    EXPECT_EQ(state.journalCount, 0);
    // Clearing resets the capacity as well as the count, so entries must be read before it.
    EXPECT_EQ(state.journalCapacity, 0);
}

}  // namespace
}  // namespace bp::core
