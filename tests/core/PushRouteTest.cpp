// Dragging a ball: the route with the fewest pushes, then the fewest moves, and its play as key moves.
#include <gtest/gtest.h>

#include <cctype>

#include "core/Journal.h"
#include "core/Moves.h"
#include "core/PushRoute.h"
#include "core/TestSupport.h"

namespace bp::core {
namespace {

using testing::BoardFromRows;
using testing::BoardGame;

// The route as letters (lower case a step, upper case a push), replayed on a copy with the key rules:
// a move the keys refuse shows as '!'.
std::string Letters(Board board, const std::vector<Direction>& route) {
    // The checked moves change the board as they go, so each CanMove call sees the balls and
    // keeper where the previous step left them. A refused move ends the text at once: a route
    // whose third step fails after two pushes gives "RR!", which can match no expected string.
    std::string text;
    for (Direction direction : route) {
        const MoveCheck check = CanMove(board, direction);
        if (!check.allowed) {
            return text + "!";
        }
        // The Direction values must run from 37 to 40 as left, up, right, down, because the
        // difference is the index into the letters: 39 gives index 2, 'r'. A push then turns it
        // into 'R'.
        const char letter = "lurd"[static_cast<int>(direction) - 37];
        text += check.push ? static_cast<char>(std::toupper(letter)) : letter;
        const CellPos next = Neighbour(board.keeper, direction);
        if (check.push) {
            // The ball goes to the far cell before the keeper is written over the cell it leaves;
            // next still holds the keeper's target because board.keeper has not moved yet.
            board.SetCode(Neighbour(next, direction), CellCode::Ball);
        }
        board.SetCode(next, CellCode::Keeper);
        // The old keeper cell has to be restored while board.keeper still points at it; updating
        // the position first would clear the cell just entered.
        board.SetCode(board.keeper, board.VacatedCode(board.keeper));
        board.keeper = next;
    }
    return text;
}

// Cells are counted from 1, column first, so the keeper here stands at {3, 3}, the ball at {4, 3},
// and the right wall is column 8.
const std::vector<std::string> kRoom{
    "########", "#      #", "# @$   #", "#      #", "########",
};

// In "RRurD" two pushes take the ball from {4, 3} to {6, 3}, the keeper walks u and r to stand
// above it at {6, 2}, and D pushes it to {6, 4}. Exact strings fix the push count, the walking
// length and the order of the steps, not just the place where the ball ends.
TEST(FindPushRoute, FewestPushesThenFewestMoves) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        CellPos ball;
        CellPos target;
        const char* letters;  // nullptr: no route
    } cases[] = {
        {"straight", kRoom, {4, 3}, {6, 3}, "RR"},
        {"round a corner, the keeper changes side", kRoom, {4, 3}, {6, 4}, "RRurD"},
        {"back against the push", kRoom, {4, 3}, {3, 3}, "urrdL"},
        {"onto a hole", {"########", "#      #", "# @$  .#", "#      #", "########"}, {4, 3}, {7, 3}, "RRR"},
        {"around another ball",
         {"#######", "#     #", "#@$$  #", "#     #", "#######"},
         {3, 3},
         {5, 4},
         "urDldRR"},
        {"a ball against a wall never leaves it",
         {"#######", "#     #", "#$@   #", "#     #", "#######"},
         {2, 3},
         {4, 3},
         nullptr},
        {"the keeper cannot reach the ball",
         {"#######", "#@#   #", "###$  #", "#     #", "#######"},
         {4, 3},
         {5, 3},
         nullptr},
        {"onto a wall", kRoom, {4, 3}, {8, 3}, nullptr},
        {"onto another ball",
         {"#######", "#     #", "#@$ $ #", "#     #", "#######"},
         {3, 3},
         {5, 3},
         nullptr},
        {"from a cell without a ball", kRoom, {5, 3}, {6, 3}, nullptr},
        {"onto itself", kRoom, {4, 3}, {4, 3}, nullptr},
    };
    for (const auto& c : cases) {
        const Board board = BoardFromRows(c.rows);
        const auto route = FindPushRoute(board, c.ball, c.target);
        if (c.letters == nullptr) {
            // The streamed text is evaluated only when the expectation fails, so the route is
            // dereferenced only if one was found against expectation.
            EXPECT_FALSE(route) << c.what << ": " << Letters(board, *route);
            continue;
        }
        // This has to be an ASSERT: the next line dereferences the route, and an EXPECT would
        // carry on with an empty one.
        ASSERT_TRUE(route) << c.what;
        EXPECT_EQ(Letters(board, *route), c.letters) << c.what;
    }
}

// The route is "RRurD": five moves, three of them pushes, leaving the keeper at {6, 3} where the
// ball was before the last push. The hole at {2, 2} stays empty, so no cue is due although effects
// are on, and the level is not solved.
TEST(DragBall, EveryStepIsAKeyMoveAndUndoesOneByOne) {
    BoardGame g({"########", "#.     #", "# @$   #", "#      #", "########"});
    g.game.settings.EffectsOn = true;
    const Board start = g.game.board;
    EXPECT_TRUE(DragBall(g.game, {4, 3}, {6, 4}));
    EXPECT_EQ(g.game.board.Code({6, 4}), CellCode::Ball);
    EXPECT_EQ(g.game.board.keeper, (CellPos{6, 3}));
    EXPECT_EQ(g.game.state.moveCount, 5);
    EXPECT_EQ(g.game.state.pushCount, 3);
    EXPECT_EQ(g.game.state.journalCount, 5);
    EXPECT_FALSE(g.game.state.moveInProgress);
    EXPECT_TRUE(g.host.Cues().empty());
    // Events run after every step; the pause comes between steps.
    int pumps = 0;
    int sleeps = 0;
    for (const auto& call : g.host.calls) {
        pumps += call == "Pump" ? 1 : 0;
        sleeps += call.rfind("Sleep", 0) == 0 ? 1 : 0;
    }
    // Five steps have four gaps between them, so a fifth sleep would mean a pause before the first
    // step or after the last.
    EXPECT_EQ(sleeps, 4);
    EXPECT_GE(pumps, 5);
    for (int i = 0; i < 5; ++i) {
        TakeBackMove(g.game);
    }
    EXPECT_EQ(g.game.board, start);
}

// The first sleep comes after step one and sets the ending flag, so the remaining four steps are
// dropped. The drag still returns true because a route was found and begun, and moveInProgress
// must be cleared on this early exit too.
TEST(DragBall, StopsAtTheNextStepOnceTheProgramEnds) {
    BoardGame g({"########", "#.     #", "# @$   #", "#      #", "########"});
    g.host.onSleep = [&](std::int32_t) { g.host.ending = true; };
    EXPECT_TRUE(DragBall(g.game, {4, 3}, {6, 4}));
    EXPECT_EQ(g.game.state.moveCount, 1);
    EXPECT_FALSE(g.game.state.moveInProgress);
}

TEST(DragBall, RefusalsAndPressesThatDoNothing) {
    BoardGame g({"#######", "#     #", "#$@   #", "#     #", "#######"});
    const Board start = g.game.board;
    g.game.settings.EffectsOn = true;
    EXPECT_FALSE(DragBall(g.game, {2, 3}, {4, 3}));  // no route: refused
    EXPECT_EQ(g.host.Cues(), std::vector<std::string>{"Blond"});
    g.game.settings.EffectsOn = false;
    EXPECT_FALSE(DragBall(g.game, {2, 3}, {4, 3}));  // the refusal is a key's: silent with effects off
    EXPECT_FALSE(DragBall(g.game, {2, 3}, {2, 3}));  // released on the same ball
    g.game.settings.EffectsOn = true;
    // The target {2, 2} can be reached by walking d and l and pushing up, so it is the flag that
    // stops the drag here, not a missing route. With effects on, the unchanged cue list below
    // shows that such a press makes no sound.
    g.game.state.moveInProgress = true;
    EXPECT_FALSE(DragBall(g.game, {2, 3}, {2, 2}));
    g.game.state.moveInProgress = false;
    g.game.state.playAllowed = false;
    EXPECT_FALSE(DragBall(g.game, {2, 3}, {2, 2}));
    EXPECT_EQ(g.host.Cues(), std::vector<std::string>{"Blond"});
    EXPECT_EQ(g.game.board, start);
    EXPECT_EQ(g.game.state.moveCount, 0);
    EXPECT_EQ(g.game.state.journalCount, 0);
}

// The first drag is two pushes and only the second enters the hole at {6, 3}, hence one cue and
// two journal entries. The other hole is still open, so play stays allowed for the second drag.
TEST(DragBall, IntoAHoleSoundsAndSolvingStopsTheRoute) {
    // Two holes: the first drag fills one, the second solves the level on its last push.
    BoardGame g({"########", "#      #", "# @$ . #", "#      #", "# $ .  #", "#      #", "########"});
    g.game.settings.EffectsOn = true;
    EXPECT_TRUE(DragBall(g.game, {4, 3}, {6, 3}));
    EXPECT_EQ(g.host.Cues(), std::vector<std::string>{"Wstawil"});
    EXPECT_TRUE(g.game.state.playAllowed);
    EXPECT_EQ(g.game.state.journalCount, 2);
    EXPECT_TRUE(DragBall(g.game, {3, 5}, {5, 5}));
    EXPECT_FALSE(g.game.state.playAllowed);  // solved: the level completion took over
    EXPECT_EQ(g.game.board.Code({5, 5}), CellCode::Ball);
    // The last push adds two cues to the one already recorded: first the ball entering its hole,
    // then the solve.
    EXPECT_EQ(g.host.Cues(), (std::vector<std::string>{"Wstawil", "Wstawil", "KoniecZestawu"}));
}

}  // namespace
}  // namespace bp::core
