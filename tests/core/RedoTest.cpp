// Redo: steps taken back are played forward again exactly as they were first made, and a new step or a
// level start drops them.
#include <gtest/gtest.h>

#include "core/Journal.h"
#include "core/Lurd.h"
#include "core/Moves.h"
#include "core/TestSupport.h"
#include "core/Walk.h"

namespace bp::core {
namespace {

using testing::BoardGame;

struct Snapshot {
    Board board;
    _Ruchy journal;
    std::int32_t journalCount;
    std::string line;  // the steps of the level so far, as a solve would count them

    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

Snapshot Take(const Game& game) {
    std::string line;
    for (const MoveRecord& move : game.state.journal) {
        line.push_back(LetterOf(move));
    }
    return {game.board, game.state.journal, game.state.journalCount, line};
}

// Pushes into a hole, out of it again and into another: every kind of cell change a step can make.
TEST(Redo, UndoThenRedoAcrossHolesRestoresBoardJournalAndLine) {
    BoardGame g({"#########", "#@$.  . #", "#       #", "#########"});
    g.game.settings.EffectsOn = true;
    // The ball goes into the hole at (4,2), out of it, on to the hole at (7,2); the keeper steps back.
    ASSERT_TRUE(PlayLurd(g.game, "RRRRl").ok);
    const Snapshot before = Take(g.game);
    const std::int32_t moves = g.game.state.moveCount;
    const std::int32_t pushes = g.game.state.pushCount;
    g.host.calls.clear();

    for (int i = 0; i < 5; ++i) {
        TakeBackMove(g.game);
    }
    ASSERT_EQ(g.game.state.journalCount, 0);
    for (int i = 0; i < 5; ++i) {
        RedoNextMove(g.game);
    }
    EXPECT_EQ(Take(g.game), before);
    EXPECT_TRUE(g.game.state.redo.empty());
    // Undo and redo are both moves of the running totals; redone pushes count again like new ones.
    EXPECT_EQ(g.game.state.moveCount, moves + 10);
    EXPECT_EQ(g.game.state.pushCount, pushes + 4);
    EXPECT_FALSE(g.game.state.moveInProgress);
}

TEST(Redo, DrawsAndSoundsAsTheOriginalStep) {
    BoardGame g({"#######", "#@$. .#", "#######"});
    g.game.settings.EffectsOn = true;
    KeyMove(g.game, Direction::Right);  // the ball into the hole at (4,2)
    const auto original = g.host.Take();
    TakeBackMove(g.game);
    g.host.calls.clear();
    RedoNextMove(g.game);
    EXPECT_EQ(g.host.calls, original);
    EXPECT_EQ(original,
              (std::vector<std::string>{"Ball(4,2)", "Pump", "Cue Wstawil", "Keeper(3,2)", "Floor(2,2)"}));
}

TEST(Redo, ANewStepOrWalkOrLevelStartDropsWhatCouldBeRedone) {
    const auto undoneTwice = [] {
        auto g =
            std::make_unique<BoardGame>(std::vector<std::string>{"#######", "#@ $ .#", "#     #", "#######"});
        KeyMove(g->game, Direction::Down);
        KeyMove(g->game, Direction::Right);
        TakeBackMove(g->game);
        TakeBackMove(g->game);
        EXPECT_EQ(g->game.state.redo.size(), 2u);
        return g;
    };
    {
        auto g = undoneTwice();
        KeyMove(g->game, Direction::Right);
        EXPECT_TRUE(g->game.state.redo.empty());
        const Board board = g->game.board;
        RedoNextMove(g->game);
        EXPECT_EQ(g->game.board, board);  // nothing left to redo
    }
    {
        auto g = undoneTwice();
        KeyMove(g->game, Direction::Up);  // refused: a wall; what can be redone stays
        EXPECT_EQ(g->game.state.redo.size(), 2u);
    }
    {
        auto g = undoneTwice();
        g->game.placement = {24, {0, 0}};
        BoardPress(g->game, {24 * 2 + 5, 24 * 2 + 5});  // a walk to (3,3)
        EXPECT_EQ(g->game.board.keeper, (CellPos{3, 3}));
        EXPECT_TRUE(g->game.state.redo.empty());
    }
    {
        auto g = undoneTwice();
        ClearJournal(g->game.state);  // what a level start does
        EXPECT_TRUE(g->game.state.redo.empty());
    }
}

TEST(Redo, IsRefusedWhilePlayIsClosedOrAMoveRuns) {
    BoardGame g({"######", "#@  .#", "#$   #", "######"});
    KeyMove(g.game, Direction::Right);
    TakeBackMove(g.game);
    const Board board = g.game.board;
    g.game.state.playAllowed = false;
    RedoNextMove(g.game);
    g.game.state.playAllowed = true;
    g.game.state.moveInProgress = true;
    RedoNextMove(g.game);
    EXPECT_EQ(g.game.board, board);
    EXPECT_EQ(g.game.state.redo.size(), 1u);
}

}  // namespace
}  // namespace bp::core
