// The random board: which levels it draws, the header read when no set has been read yet, the anonymous
// name, and a set without levels.
#include <gtest/gtest.h>

#include <set>

#include "core/LevelFlow.h"
#include "core/RandomBoard.h"
#include "core/TestSupport.h"

namespace bp::core {
namespace {

// Level 1 is "#@.#", 4 cells wide, and level 9 is 12 wide. Counting from 1 keeps w - 4 from going
// below zero, which would wrap in an unsigned type; a count of 0 gives an empty list.
std::vector<std::vector<std::string>> NumberedLevels(int count) {
    // Level n is n + 3 cells wide, so the board tells which level was drawn.
    std::vector<std::vector<std::string>> levels;
    for (int n = 1; n <= count; ++n) {
        const auto w = static_cast<std::size_t>(n + 3);
        levels.push_back({std::string(w, '#'), "#@" + std::string(w - 4, ' ') + ".#", std::string(w, '#')});
    }
    return levels;
}

class RandomBoardTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    testing::RecordingHost host;
    // Members are built in the order declared, so the folder and the host must stand above the
    // game that is constructed from them.
    core::Game game{host, folder.Folder()};

    // Rewrites the same file under the same set name and leaves levelCount alone, so a test that
    // swaps sets has to zero the count itself.
    void UseSet(int levels) {
        testing::WriteBytes(folder.File("Levels/Rnd.slc"),
                            testing::SetFile("Random", "Us", NumberedLevels(levels)));
        game.settings.SetLevelSetName("Rnd");
    }
};

// Comparing the whole set checks both sides: level 10 never comes up in 200 seeds, and each of
// levels 1 to 9 does.
TEST_F(RandomBoardTest, DrawsEveryLevelButTheLast) {
    UseSet(10);
    std::set<std::int32_t> drawn;
    for (std::uint32_t seed = 0; seed < 200; ++seed) {
        RandomBoard(game, seed);
        EXPECT_EQ(game.board.width, game.state.currentLevel + 3);
        drawn.insert(game.state.currentLevel);
    }
    EXPECT_EQ(drawn, (std::set<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

// With one level, leaving out the last would leave nothing to draw, so level 1 is the floor; with
// two, it is the only one left.
TEST_F(RandomBoardTest, SetsOfOneOrTwoLevelsGiveLevelOne) {
    for (int levels : {1, 2}) {
        UseSet(levels);
        // A zero count stands for no set read yet, so the draw reads the header of the file just
        // rewritten instead of using the earlier set's count.
        game.state.levelCount = 0;
        for (std::uint32_t seed = 0; seed < 20; ++seed) {
            RandomBoard(game, seed);
            EXPECT_EQ(game.state.currentLevel, 1);
        }
    }
}

TEST_F(RandomBoardTest, FirstUseReadsTheHeaderAndPlaysAnonymously) {
    UseSet(4);
    game.state.anonymousMode = false;
    for (std::int32_t language : {0, 1}) {
        game.settings.Language = language;
        game.state.levelCount = 0;
        host.calls.clear();
        RandomBoard(game, 7);
        EXPECT_EQ(game.state.levelCount, 4);
        EXPECT_EQ(game.levelSet.LevelSetTitle, "Random");
        EXPECT_TRUE(game.state.anonymousMode);
        EXPECT_TRUE(game.state.playAllowed);
        EXPECT_EQ(game.registry.playerName, language == 0 ? "Anonim" : "Anonimus");
        EXPECT_EQ(host.calls.front(), "ShowLevelInfo");  // from the header read
        EXPECT_EQ(host.calls.back(), "ShowLevelInfo");   // with the anonymous name
    }
}

// The draw must leave its number in currentLevel, since the restart is given no seed and no level.
TEST_F(RandomBoardTest, RestartReplaysTheDrawnLevel) {
    UseSet(10);
    RandomBoard(game, 3);
    const kernel::Board drawn = game.board;
    core::StartLevel(game, false);
    EXPECT_EQ(game.board, drawn);
}

// A header with no levels and a file that is no level set must end alike. The board, level 5 and
// the named mode are set beforehand so that any partial change would show.
TEST_F(RandomBoardTest, SetWithoutLevelsChangesNothing) {
    testing::WriteBytes(folder.File("Levels/Empty.slc"), testing::SetFile("Empty", "Us", {}));
    testing::WriteBytes(folder.File("Levels/Ignored.slc"), "not a level set\r\n<Level Id=\"1\"\r\n");
    for (const char* name : {"Empty", "Ignored"}) {
        game.settings.SetLevelSetName(name);
        game.board = testing::BoardFromRows({"####", "#@.#", "####"});
        game.state.currentLevel = 5;
        game.state.anonymousMode = false;
        const kernel::Board before = game.board;
        host.calls.clear();
        RandomBoard(game, 1);
        EXPECT_EQ(game.board, before) << name;
        EXPECT_EQ(game.state.levelCount, 0) << name;
        EXPECT_EQ(game.state.currentLevel, 5) << name;
        EXPECT_FALSE(game.state.anonymousMode) << name;
        EXPECT_FALSE(game.state.playAllowed) << name;
        // Not even the level info may be shown, unlike a successful draw, where it is both the
        // first and the last call.
        EXPECT_TRUE(host.calls.empty()) << name;
    }
}

}  // namespace
}  // namespace bp::core
