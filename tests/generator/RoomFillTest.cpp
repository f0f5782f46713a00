// Filling a drawn room with a generated puzzle: the pieces land on the room's own floor, the line is
// proven and replays, the gates are met where the room allows, and a seed always gives the same puzzle.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/LevelPuzzle.h"
#include "generator/LevelQuality.h"
#include "generator/RoomFill.h"
#include "kernel/TextGrid.h"
#include "solver/PushRules.h"

namespace bp::generator {
namespace {

kernel::Board DrawnRoom(const std::vector<std::string>& rows) {
    kernel::Board board;
    kernel::PlaceRows(board, static_cast<std::int32_t>(rows[0].size()),
                      static_cast<std::int32_t>(rows.size()), rows);
    return board;
}

// A 10 x 9 room with a few pillars, and a keeper and ball the fill replaces.
const std::vector<std::string> kRoom{
    "##########", "#@$     .#", "#  ##    #", "#       ##", "# #  #   #",
    "#    #   #", "##     # #", "#        #", "##########",
};

TEST(RoomFillTest, RoomOfBoardKeepsTheLargestFloorAndDropsThePieces) {
    const Room room = RoomOfBoard(DrawnRoom({"#######", "#@$.# #", "#######"}));
    EXPECT_EQ(room.floorCount, 3);  // the pocket right of the inner wall is no part of it
    EXPECT_TRUE(room.wall[static_cast<std::size_t>(kernel::CellAt(5, 2))]);
    EXPECT_FALSE(room.floor[static_cast<std::size_t>(kernel::CellAt(6, 2))]);
}

TEST(RoomFillTest, FilledRoomIsProvenOnItsOwnFloorAndMeetsTheGates) {
    const Room room = RoomOfBoard(DrawnRoom(kRoom));
    RoomFillRecipe recipe;
    recipe.balls = 3;
    recipe.seconds = 8;  // a debug build on a busy machine: only the answer matters here
    const std::optional<FilledRoom> filled = FillRoom(room, recipe, 11);
    ASSERT_TRUE(filled.has_value());
    EXPECT_EQ(filled->balls.size(), 3U);
    EXPECT_EQ(filled->holes.size(), 3U);
    for (int cell : filled->balls) {
        EXPECT_TRUE(room.floor[static_cast<std::size_t>(cell)]);
    }
    EXPECT_TRUE(room.floor[static_cast<std::size_t>(filled->keeper)]);
    // The line solves the level as written, in exactly the proven pushes.
    const solver::ReplayResult replay =
        solver::ReplayLurd(PuzzleFromLevel(filled->designed.level), filled->designed.solution);
    EXPECT_TRUE(replay.legal);
    EXPECT_TRUE(replay.solved);
    EXPECT_EQ(replay.pushes, filled->designed.pushes);
    if (filled->gatesPassed) {
        EXPECT_TRUE(
            LevelGateFailures(MeasureLevel(filled->designed.level, filled->designed.solution, {}), false)
                .empty());
    }
}

TEST(RoomFillTest, SameSeedGivesTheSamePuzzle) {
    const Room room = RoomOfBoard(DrawnRoom(kRoom));
    RoomFillRecipe recipe;
    recipe.balls = 2;
    recipe.seconds = 60;
    const std::optional<FilledRoom> first = FillRoom(room, recipe, 5);
    const std::optional<FilledRoom> again = FillRoom(room, recipe, 5);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(first->designed.level, again->designed.level);
    EXPECT_EQ(first->designed.solution, again->designed.solution);
}

TEST(RoomFillTest, TooSmallARoomOrACancelGivesNothing) {
    RoomFillRecipe recipe;
    recipe.balls = 8;
    EXPECT_FALSE(FillRoom(RoomOfBoard(DrawnRoom({"#####", "#@$.#", "#####"})), recipe, 1).has_value());
    std::atomic<bool> cancel{true};
    recipe.balls = 2;
    recipe.cancel = &cancel;
    EXPECT_FALSE(FillRoom(RoomOfBoard(DrawnRoom(kRoom)), recipe, 1).has_value());
}

}  // namespace
}  // namespace bp::generator
