// Click-to-walk: the pixel under the press, the flood, the route chosen among shortest ones, the paced
// walk with its journal, and the walk's stop when the board is replaced or the program ends.
#include <gtest/gtest.h>

#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/Moves.h"
#include "core/TestSupport.h"
#include "core/Walk.h"

namespace bp::core {
namespace {

using testing::BoardGame;

// Puts the board's cell (1, 1) at pixel (100, 50) with 20-pixel tiles.
void PlaceForTest(Game& game) {
    game.placement = {20, {100, 50}};
}
PixelPos CentreOf(CellPos c) {
    return {100 + (c.x - 1) * 20 + 10, 50 + (c.y - 1) * 20 + 10};
}

const std::vector<std::string> kRoom{"#####", "#   #", "#   #", "#   #", "#####"};

std::vector<std::string> RoomWithKeeperAt(CellPos keeper) {
    auto rows = kRoom;
    rows[static_cast<std::size_t>(keeper.y - 1)][static_cast<std::size_t>(keeper.x - 1)] = '@';
    return rows;
}

struct RouteCase {
    const char* name;
    CellPos keeper;
    CellPos target;
    std::vector<CellPos> route;
};

class WalkBackOrder : public ::testing::TestWithParam<RouteCase> {};

// Of the several shortest routes across an open room, the walk back from the target takes a predecessor
// to the right before one to the left, then above, then below.
TEST_P(WalkBackOrder, PicksTheRouteByRightLeftUpDown) {
    const RouteCase& c = GetParam();
    const Board board = testing::BoardFromRows(RoomWithKeeperAt(c.keeper));
    const RouteSearch search = FindRoute(board, c.keeper, c.target, [] { return true; });
    ASSERT_EQ(search.result, RouteSearch::Result::Found);
    EXPECT_EQ(search.route, c.route);
}

INSTANTIATE_TEST_SUITE_P(
    Walk, WalkBackOrder,
    ::testing::Values(RouteCase{"DownThenRight", {2, 2}, {4, 4}, {{2, 3}, {2, 4}, {3, 4}, {4, 4}}},
                      RouteCase{"UpThenLeft", {4, 4}, {2, 2}, {{4, 3}, {4, 2}, {3, 2}, {2, 2}}},
                      RouteCase{"DownThenLeft", {4, 2}, {2, 4}, {{4, 3}, {4, 4}, {3, 4}, {2, 4}}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(FindRoute, FloodGivesStepCountsAroundWallsAndBalls) {
    const Board board = testing::BoardFromRows({"######", "#@#  #", "# $ .#", "#    #", "######"});
    int waves = 0;
    const RouteSearch search = FindRoute(board, {2, 2}, {4, 2}, [&] { return ++waves, true; });
    ASSERT_EQ(search.result, RouteSearch::Result::Found);
    EXPECT_EQ(search.distance[0][0], kDistanceBlocked);  // wall
    EXPECT_EQ(search.distance[1][1], 0);                 // the keeper
    EXPECT_EQ(search.distance[2][2], kDistanceBlocked);  // the ball at (3, 3)
    EXPECT_EQ(search.distance[3][1], 6);                 // the target (4, 2): round the ball
    EXPECT_EQ(waves, 6);                                 // events run after every wave
    EXPECT_EQ(search.route.size(), 6u);
}

TEST(WalkTo, WalksStepByStepJournalingWithoutCountingAndUndoesInAsManySteps) {
    BoardGame g(RoomWithKeeperAt({2, 2}));
    PlaceForTest(g.game);
    const Board start = g.game.board;
    WalkTo(g.game, CentreOf({4, 3}));

    EXPECT_EQ(g.game.board.keeper, (CellPos{4, 3}));
    EXPECT_EQ(g.game.state.moveCount, 0);
    EXPECT_EQ(g.game.state.journalCount, 3);
    EXPECT_TRUE(g.host.Cues().empty());
    // Three waves, then per step: the keeper's new cell, the vacated one, events, the pause.
    EXPECT_EQ(g.host.calls,
              (std::vector<std::string>{"Pump", "Pump", "Pump", "Keeper(2,3)", "Floor(2,2)", "Pump",
                                        "Sleep(50)", "Keeper(3,3)", "Floor(2,3)", "Pump", "Sleep(50)",
                                        "Keeper(4,3)", "Floor(3,3)", "Pump", "Sleep(50)"}));

    for (int i = 0; i < 3; ++i) {
        TakeBackMove(g.game);
    }
    EXPECT_EQ(g.game.board, start);
    EXPECT_EQ(g.game.state.moveCount, 3);
}

TEST(WalkTo, PressesThatDoNothing) {
    BoardGame g({"######", "#@$  #", "#  # #", "######"});
    PlaceForTest(g.game);
    const Board start = g.game.board;
    const std::vector<PixelPos> presses{
        CentreOf({2, 2}),  // the keeper
        CentreOf({3, 2}),  // a ball
        CentreOf({4, 3}),  // a wall
        {97, 75},          // a few pixels left of column 1
        {115, 47},         // a few pixels above row 1
        CentreOf({7, 2}),  // right of the level
    };
    for (PixelPos p : presses) {
        WalkTo(g.game, p);
    }
    EXPECT_EQ(g.game.board, start);
    EXPECT_TRUE(g.host.calls.empty());
}

TEST(WalkTo, UnreachableTargetSoundsBlondEvenWithEffectsOff) {
    BoardGame g({"######", "#@$ .#", "######"});
    g.game.settings.EffectsOn = false;
    PlaceForTest(g.game);
    WalkTo(g.game, CentreOf({4, 2}));
    EXPECT_EQ(g.host.Cues(), std::vector<std::string>{"Blond"});
    EXPECT_EQ(g.game.board.keeper, (CellPos{2, 2}));
    EXPECT_EQ(g.game.state.journalCount, 0);
}

// A winding 40 x 40 maze: corridors in every other row joined at alternating ends, so the far corner is
// hundreds of steps away.
std::vector<std::string> Serpentine() {
    std::vector<std::string> rows(40, std::string(40, '#'));
    for (std::size_t y = 1; y < 39; y += 2) {
        for (std::size_t x = 1; x < 39; ++x) {
            rows[y][x] = ' ';
        }
        if (y + 2 < 39) {
            rows[y + 1][(y / 2) % 2 == 0 ? 38 : 1] = ' ';
        }
    }
    rows[1][1] = '@';
    return rows;
}

TEST(WalkTo, RoutesLongerThanTwoHundredStepsAreWalkedWhole) {
    BoardGame g(Serpentine());
    PlaceForTest(g.game);
    const CellPos target{2, 38};
    ASSERT_TRUE(IsFree(g.game.board.Code(target)));
    WalkTo(g.game, CentreOf(target));
    EXPECT_EQ(g.game.board.keeper, target);
    EXPECT_GT(g.game.state.journalCount, 200);
    EXPECT_EQ(g.game.state.journalCount, 18 * 37 + 18 * 2);  // 18 corridors and 18 turns
}

TEST(WalkTo, StopsWhenALevelStartsDuringTheWalk) {
    testing::TempFolder folder;
    testing::WriteBytes(folder.File("Levels/Walk.slc"),
                        testing::SetFile("Walk", "Us", {{"#######", "#@    #", "#    .#", "#######"}}));
    testing::RecordingHost host;
    Game game(host, folder.Folder());
    game.settings.SetLevelSetName("Walk");
    StartLevel(game, true);
    const Board fresh = game.board;
    PlaceForTest(game);

    int pumps = 0;
    host.onProcessMessages = [&] {
        if (++pumps == 6) {  // during the walk's second step
            StartLevel(game, false);
        }
    };
    BoardPress(game, CentreOf({6, 2}));
    EXPECT_EQ(game.board, fresh);
    EXPECT_EQ(game.state.journalCount, 0);
    EXPECT_TRUE(game.state.playAllowed);
    EXPECT_FALSE(game.state.moveInProgress);
}

// Alt+X during a long walk ends the program at the walk's next step, not after the rest of the route.
TEST(WalkTo, StopsAtTheNextStepOnceTheProgramEnds) {
    BoardGame g(Serpentine());
    PlaceForTest(g.game);
    int sleeps = 0;
    g.host.onSleep = [&](std::int32_t) {
        if (++sleeps == 3) {
            g.host.ending = true;
        }
    };
    WalkTo(g.game, CentreOf({2, 38}));
    EXPECT_EQ(sleeps, 3);
    EXPECT_EQ(g.game.state.journalCount, 3);
    EXPECT_FALSE(g.game.state.moveInProgress);

    // Nor does a new walk start.
    WalkTo(g.game, CentreOf({2, 38}));
    EXPECT_EQ(g.game.state.journalCount, 3);
}

TEST(BoardPress, OnlyWhilePlayIsOpenAndNoMoveRuns) {
    BoardGame g(RoomWithKeeperAt({2, 2}));
    PlaceForTest(g.game);
    g.game.state.playAllowed = false;
    BoardPress(g.game, CentreOf({3, 2}));
    EXPECT_EQ(g.game.board.keeper, (CellPos{2, 2}));

    g.game.state.playAllowed = true;
    g.game.state.moveInProgress = true;
    BoardPress(g.game, CentreOf({3, 2}));
    EXPECT_EQ(g.game.board.keeper, (CellPos{2, 2}));

    g.game.state.moveInProgress = false;
    BoardPress(g.game, CentreOf({3, 2}));
    EXPECT_EQ(g.game.board.keeper, (CellPos{3, 2}));
    EXPECT_FALSE(g.game.state.moveInProgress);
}

}  // namespace
}  // namespace bp::core
