// Saving drawn levels into the player's own set: read back by the game's reader, replacing a level of the
// set, the par file following, and the shipped sets beside it untouched.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/EditorTestSupport.h"
#include "editor/MyLevels.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetError.h"
#include "levels/ParFile.h"

namespace bp::editor {
namespace {

using testing::BoardOf;
using testing::FileBytes;
using testing::ScratchFolder;

// An installed game: the shipped set lies in its own folder, the player's in another.
class MyLevelsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(shipped.Folder() + "Levels");
        std::ofstream(shipped.Folder() + "Levels/Cellars.slc") << "shipped bytes";
    }
    ScratchFolder shipped;
    ScratchFolder user;
    players::DataFolders folders{shipped.Folder(), user.Folder()};
    const levels::LevelRows first = RowsOfDrawing(BoardOf({"-#####", "-#@$.#", "-#####"}));
    const levels::LevelRows second = RowsOfDrawing(BoardOf({"#####", "#@ $.#", "######"}));
};

TEST_F(MyLevelsTest, FirstSaveMakesTheSetTheReaderReadsAndItsPar) {
    const SavedLevel saved = SaveToMyLevels(folders, first, std::nullopt, levels::Par{1, true});
    EXPECT_EQ(saved.level, 1);
    EXPECT_EQ(saved.setPath, user.Folder() + "Levels/My levels.slc");
    EXPECT_EQ(folders.List("Levels", "*slc").front(), "My levels");

    const levels::LevelSetContents set = levels::ReadLevelSet(saved.setPath);
    EXPECT_EQ(set.title, "My levels");
    ASSERT_EQ(set.levels.size(), 1U);
    const kernel::Board placed = levels::PlaceLevelRows(set.levels[0], "My levels", 1);
    EXPECT_EQ(placed.keeper, (kernel::CellPos{3, 2}));
    EXPECT_EQ(placed.Code({4, 2}), kernel::CellCode::Ball);
    EXPECT_TRUE(placed.HasHole({5, 2}));
    EXPECT_EQ(placed.Code({1, 2}), kernel::CellCode::Outside);
    EXPECT_EQ(levels::ReadParFile(levels::ParPathFor(saved.setPath)).at(1), (levels::Par{1, true}));
    EXPECT_EQ(FileBytes(shipped.Folder() + "Levels/Cellars.slc"), "shipped bytes");
}

TEST_F(MyLevelsTest, NewLevelsGoAtTheEndAndAnOwnLevelIsReplacedInPlace) {
    SaveToMyLevels(folders, first, std::nullopt, levels::Par{1, true});
    EXPECT_EQ(SaveToMyLevels(folders, second, std::nullopt, std::nullopt).level, 2);
    // Level 1 drawn again without a proof: replaced, and its par line goes.
    EXPECT_EQ(SaveToMyLevels(folders, second, 1, std::nullopt).level, 1);
    // A level number the set does not have is added.
    EXPECT_EQ(SaveToMyLevels(folders, first, 9, levels::Par{1, true}).level, 3);

    const levels::LevelSetContents set = levels::ReadLevelSet(MyLevelsPath(folders));
    ASSERT_EQ(set.levels.size(), 3U);
    EXPECT_EQ(set.levels[0], second);
    EXPECT_EQ(set.levels[1], second);
    EXPECT_EQ(set.levels[2], first);
    const levels::ParTable par = levels::ReadParFile(levels::ParPathFor(MyLevelsPath(folders)));
    EXPECT_EQ(par.count(1), 0U);
    EXPECT_EQ(par.count(2), 0U);
    EXPECT_EQ(par.at(3), (levels::Par{1, true}));
}

TEST_F(MyLevelsTest, ALevelTheReaderRefusesIsNotSavedAndTheSetKeepsItsBytes) {
    SaveToMyLevels(folders, first, std::nullopt, std::nullopt);
    const std::string before = FileBytes(MyLevelsPath(folders));
    const levels::LevelRows noKeeper = RowsOfDrawing(BoardOf({"#####", "# $.#", "#####"}));
    EXPECT_THROW(SaveToMyLevels(folders, noKeeper, std::nullopt, std::nullopt), levels::LevelSetError);
    EXPECT_EQ(FileBytes(MyLevelsPath(folders)), before);
}

TEST_F(MyLevelsTest, ADamagedSetIsLeftAsItIs) {
    std::filesystem::create_directories(user.Folder() + "Levels");
    std::ofstream(MyLevelsPath(folders)) << "not a level set";
    EXPECT_THROW(SaveToMyLevels(folders, first, std::nullopt, std::nullopt), levels::LevelSetError);
    EXPECT_EQ(FileBytes(MyLevelsPath(folders)), "not a level set");
}

}  // namespace
}  // namespace bp::editor
