// A brought-in collection kept as a set of the player's: what the game's reader reads back, the par file,
// names that never overwrite, and a failed write that leaves nothing behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "core/NewLevelSet.h"
#include "core/TestSupport.h"
#include "levels/ParFile.h"
#include "players/DataFileError.h"

namespace bp::core {
namespace {

namespace fs = std::filesystem;

constexpr levels::PasteDate kDate{2026, 12, 16};

const char* const kCollection =
    "Title: Two rooms\n"
    "Author: Ann\n\n"
    "#####\n#@$.#\n#####\n\n"
    "  ####\n###  #\n#@ $ #\n# .  ##\n#    #\n######\n";

class NewLevelSetTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    players::DataFolders folders{folder.Folder()};
    const levels::TextCollection collection = levels::ParseTextLevels(kCollection);

    void SetUp() override { fs::create_directories(folder.File("Levels")); }
};

TEST_F(NewLevelSetTest, TheSetReadsBackLevelForLevelWithItsPar) {
    const levels::ParTable par{{1, {1, true}}, {2, {3, false}}};
    const NewLevelSet saved = SaveNewLevelSet(folders, collection, par, kDate);
    EXPECT_EQ(saved.name, "Two-rooms");
    EXPECT_EQ(saved.path, folder.File("Levels/Two-rooms.slc"));

    const levels::LevelSetContents read = levels::ReadLevelSet(folders.LevelSetPath(saved.name));
    EXPECT_EQ(read.title, "Two rooms");
    EXPECT_EQ(read.author, "Ann");
    ASSERT_EQ(read.levels.size(), 2u);
    for (std::size_t i = 0; i < read.levels.size(); ++i) {
        const auto number = static_cast<std::int32_t>(i + 1);
        EXPECT_EQ(levels::PlaceLevelRows(read.levels[i], saved.name, number),
                  levels::PlaceTextLevel(collection.levels[i]))
            << "level " << number;
    }
    EXPECT_EQ(levels::ReadParFile(folders.LevelSetSideFile(saved.name, ".par")), par);
}

TEST_F(NewLevelSetTest, ATakenNameGetsANumberAndNothingIsOverwritten) {
    testing::WriteBytes(folder.File("Levels/two-rooms.par"), "1 5 best\n");  // another set's par, any case
    const NewLevelSet first = SaveNewLevelSet(folders, collection, {}, kDate);
    const NewLevelSet second = SaveNewLevelSet(folders, collection, {}, kDate);
    EXPECT_EQ(first.name, "Two-rooms-2");
    EXPECT_EQ(second.name, "Two-rooms-3");
    EXPECT_EQ(testing::ReadBytes(folder.File("Levels/two-rooms.par")), "1 5 best\n");
    EXPECT_FALSE(fs::exists(folder.File("Levels/Two-rooms-2.par")));  // no par, no file
}

TEST_F(NewLevelSetTest, AnUntitledCollectionIsNamedByTheDay) {
    const levels::TextCollection untitled =
        levels::ParseTextLevels("#####\n#@$.#\n#####\n\n####\n#@*#\n####\n");
    EXPECT_EQ(SaveNewLevelSet(folders, untitled, {}, kDate).name, "Pasted261216");
    EXPECT_EQ(levels::ReadLevelSet(folder.File("Levels/Pasted261216.slc")).title, "Pasted 2026-12-16");
}

TEST_F(NewLevelSetTest, AFailedWriteRaisesTheFilesErrorAndWritesNothing) {
    // A file where the Levels folder should be: neither the par file nor the set can be made.
    fs::remove(folder.File("Levels"));
    testing::WriteBytes(folder.File("Levels"), "not a folder");
    EXPECT_THROW(SaveNewLevelSet(folders, collection, {{1, {1, true}}}, kDate), players::DataFileError);
    EXPECT_EQ(testing::ReadBytes(folder.File("Levels")), "not a folder");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Folder()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace bp::core
