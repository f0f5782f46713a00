// Where the data lives: the choice between a portable and an installed game, and, in an installed game,
// the player's own level sets, skins and music listed and opened before the shipped ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/TestSupport.h"
#include "players/DataFileError.h"
#include "players/DataFolders.h"

namespace bp::players {
namespace {

using testing::TempFolder;
using testing::WriteBytes;

// A scratch tree with a portable game (game/ holding Levels) and an installed one (prefix/bin and
// prefix/share/ballpush/Levels).
class ChooseTest : public ::testing::Test {
  protected:
    // game/ has Levels beside the program, while prefix/bin has none and its levels lie in
    // ../share/ballpush, so the tests below can use either as the program folder.
    void SetUp() override {
        WriteBytes(root.File("game/Levels/A.slc"), "a");
        std::filesystem::create_directories(root.File("prefix/bin"));
        WriteBytes(root.File("prefix/share/ballpush/Levels/A.slc"), "a");
    }
    TempFolder root;
};

TEST_F(ChooseTest, FoldersForEachKindOfRun) {
    const std::string game = root.Folder() + "game/";
    const std::string bin = root.Folder() + "prefix/bin/";
    const std::string share = root.Folder() + "prefix/share/ballpush/";
    struct Case {
        const char* what;
        DataFolderInputs inputs;
        std::string shipped;
        std::string user;
    };
    // The inputs are the program folder, whether it can be written, --data-dir, XDG_DATA_HOME and
    // HOME. "/xdg" and "/xdg/" both give "/xdg/ballpush/"; the relative "rel" is passed over, so
    // HOME decides. A --data-dir is used as it is, with a closing slash but no "ballpush/" added
    // below it.
    const Case cases[] = {
        {"portable: data beside a writable program", {game, true, "", "/xdg", "/home/p"}, game, game},
        {"read-only program folder", {game, false, "", "/xdg", "/home/p"}, game, "/xdg/ballpush/"},
        {"install layout, even when bin is writable",
         {bin, true, "", "/xdg/", "/home/p"},
         share,
         "/xdg/ballpush/"},
        {"no XDG_DATA_HOME", {bin, false, "", "", "/home/p"}, share, "/home/p/.local/share/ballpush/"},
        {"a relative XDG_DATA_HOME is ignored",
         {bin, false, "", "rel", "/home/p"},
         share,
         "/home/p/.local/share/ballpush/"},
        {"--data-dir wins over a portable game", {game, true, "/mine", "/xdg", "/home/p"}, game, "/mine/"},
        {"--data-dir in an installed game", {bin, false, "/mine/", "/xdg", "/home/p"}, share, "/mine/"},
    };
    for (const Case& c : cases) {
        const DataFolders folders = ChooseDataFolders(c.inputs);
        EXPECT_EQ(folders.ShippedFolder(), c.shipped) << c.what;
        EXPECT_EQ(folders.UserFolder(), c.user) << c.what;
        // Portable means that both folders are one, which holds for the first case alone; a
        // --data-dir separates them even when the program folder could be written.
        EXPECT_EQ(folders.IsPortable(), c.shipped == c.user) << c.what;
    }
}

TEST_F(ChooseTest, InstalledGameWithoutHomeOrXdgIsAClearError) {
    // Nothing here can name a user folder: there is no --data-dir, XDG_DATA_HOME or HOME, and an
    // installed game does not use its program folder for that.
    const DataFolderInputs inputs{root.Folder() + "prefix/bin/", false, "", "", ""};
    try {
        ChooseDataFolders(inputs);
        FAIL() << "no user folder can be named";
    } catch (const DataFileError& e) {
        EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
}

TEST_F(ChooseTest, RelativeDataDirIsMadeAbsolute) {
    // A relative --data-dir is resolved against the current folder, not the program's, and gets a
    // closing slash. Unlike a relative XDG_DATA_HOME it is not ignored.
    const DataFolders folders = ChooseDataFolders({root.Folder() + "game/", true, "mine", "", "/home/p"});
    EXPECT_EQ(folders.UserFolder(), (std::filesystem::current_path() / "mine").string() + "/");
}

// An installed game: shipped/ is the install folder, user/ the player's.
class InstalledTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The names cover the situations a lookup can meet: Shared.slc and Garden.mid are in both
        // folders, the Tervasol1-1 pair, Night and the help only in the shipped one, Mine, Own and
        // Shared.par only in the player's.
        for (const char* file : {"Levels/Shared.slc", "Levels/Tervasol1-1.slc", "Levels/Tervasol1-1.par",
                                 "Skins/Night.skv", "Voice/Garden.mid", "Help/Help.htm"}) {
            WriteBytes(shipped.File(file), "shipped");
        }
        for (const char* file : {"Levels/Mine.slc", "Levels/Shared.slc", "Levels/Shared.par", "Skins/Own.skv",
                                 "Voice/Garden.mid"}) {
            WriteBytes(user.File(file), "user");
        }
    }
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
    TempFolder shipped;
    TempFolder user;
    // Declared after the two temporary folders, because members are built in the order of
    // declaration and this one takes their paths.
    DataFolders folders{shipped.Folder(), user.Folder()};
};

TEST_F(InstalledTest, ListsThePlayersOwnFirstAndEachNameOnce) {
    // Shared is in both folders but comes once, among the player's two, and the shipped
    // Tervasol1-1 follows them. Only those two are sorted, so their order within the player's
    // folder is left open.
    const auto sets = folders.List("Levels", "*slc");
    ASSERT_EQ(sets.size(), 3u);
    EXPECT_EQ(Sorted({sets[0], sets[1]}), (std::vector<std::string>{"Mine", "Shared"}));
    EXPECT_EQ(sets[2], "Tervasol1-1");
    EXPECT_EQ(Sorted(folders.List("Skins", "*.**skv")), (std::vector<std::string>{"Night", "Own"}));
    EXPECT_EQ(folders.List("Voice", "*mid"), (std::vector<std::string>{"Garden"}));
}

// The skins' order: the shipped packages keep their places whatever the player adds, and a package of the
// player's that shadows a shipped one takes the shipped one's place.
TEST_F(InstalledTest, ListsTheShippedFirstInTheOrderOfTheirNames) {
    // Aaa sorts before Meadow but still comes after the shipped packages. Night is now in both
    // folders, appears once and keeps its shipped place.
    WriteBytes(shipped.File("Skins/Meadow.skv"), "shipped");
    WriteBytes(user.File("Skins/Aaa.skv"), "user");
    WriteBytes(user.File("Skins/Night.skv"), "user");
    EXPECT_EQ(folders.ListShippedFirst("Skins", "*.**skv"),
              (std::vector<std::string>{"Meadow", "Night", "Aaa", "Own"}));
}

TEST_F(InstalledTest, OpensThePlayersCopyWhenThereIsOne) {
    EXPECT_EQ(folders.LevelSetPath("Shared"), user.File("Levels/Shared.slc"));
    EXPECT_EQ(folders.LevelSetPath("Mine"), user.File("Levels/Mine.slc"));
    EXPECT_EQ(folders.LevelSetPath("Tervasol1-1"), shipped.File("Levels/Tervasol1-1.slc"));
    // A set found in neither folder gets the shipped path, so a returned path does not mean that
    // the file exists.
    EXPECT_EQ(folders.LevelSetPath("Missing"), shipped.File("Levels/Missing.slc"));
    EXPECT_EQ(folders.LevelSetSideFile("Shared", ".par"), user.File("Levels/Shared.par"));
    EXPECT_EQ(folders.LevelSetSideFile("Tervasol1-1", ".par"), shipped.File("Levels/Tervasol1-1.par"));
    EXPECT_EQ(folders.Find("Voice", "Garden.mid"), user.File("Voice/Garden.mid"));
    EXPECT_EQ(folders.Find("Skins", "Night.skv"), shipped.File("Skins/Night.skv"));
    // Help and written files each have one place.
    EXPECT_EQ(folders.ShippedFile("Help/Help.htm"), shipped.File("Help/Help.htm"));
    EXPECT_EQ(folders.WritableFile("Players.dat"), user.File("Players.dat"));
}

TEST_F(InstalledTest, NamesThatAreNotPlainFileNamesNeverReachThePlayersFolder) {
    // "../Secret" joined to the player's Levels folder would lead to this file. Because it exists,
    // a lookup that did not check the name would find it and return the player's path.
    WriteBytes(user.File("Secret.slc"), "user");
    for (const std::string name : {"../Secret", "..", ".", "", "a/b"}) {
        // rfind with start 0 can match only at the beginning, so a result of 0 means that the path
        // starts with the shipped folder.
        EXPECT_EQ(folders.LevelSetPath(name).rfind(shipped.Folder(), 0), 0u) << name;
        EXPECT_EQ(folders.LevelSetSideFile(name, ".par").rfind(shipped.Folder(), 0), 0u) << name;
    }
}

TEST(PortableTest, EverythingInTheProgramFolder) {
    TempFolder game;
    WriteBytes(game.File("Levels/Tervasol1-1.slc"), "x");
    const DataFolders folders(game.Folder());
    EXPECT_TRUE(folders.IsPortable());
    EXPECT_EQ(folders.List("Levels", "*slc"), (std::vector<std::string>{"Tervasol1-1"}));
    EXPECT_EQ(folders.WritableFile("Start.dat"), game.File("Start.dat"));
    EXPECT_EQ(folders.LevelSetPath("Tervasol1-1"), game.File("Levels/Tervasol1-1.slc"));
    folders.PrepareUserFolder();  // nothing to make
    EXPECT_FALSE(std::filesystem::exists(game.File("Skins")));
}

TEST(PrepareUserFolderTest, MakesTheFoldersForThePlayersContentOrSaysWhyNot) {
    TempFolder root;
    // Neither a/ nor a/b/ exists yet, so the missing parents have to be made too. The shipped
    // folder does not exist either, and preparing does not need it.
    const DataFolders folders(root.Folder() + "shipped/", root.Folder() + "a/b/ballpush/");
    folders.PrepareUserFolder();
    for (const char* sub : {"Levels", "Skins", "Voice"}) {
        EXPECT_TRUE(std::filesystem::is_directory(root.File(std::string("a/b/ballpush/") + sub))) << sub;
    }
    folders.PrepareUserFolder();  // a second run finds them made

    WriteBytes(root.File("file"), "in the way");
    // An ordinary file stands where the path needs a folder. That fails for the superuser too,
    // which a folder without write permission would not.
    const DataFolders blocked(root.Folder() + "shipped/", root.Folder() + "file/ballpush/");
    EXPECT_THROW(blocked.PrepareUserFolder(), DataFileError);
}

// A data folder named by a file (--data-dir at a file) is said to be a file, not that it "exists".
TEST(PrepareUserFolderTest, AFileWhereTheFolderShouldBeIsSaidToBeAFile) {
    TempFolder root;
    WriteBytes(root.File("notes"), "a file");
    // Given without a closing slash, while the message expected below shows the path with one.
    const DataFolders folders(root.Folder() + "shipped/", root.Folder() + "notes");
    try {
        folders.PrepareUserFolder();
        FAIL() << "a file was taken for the data folder";
    } catch (const DataFileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Cannot make the data folder " + root.File("notes/") + ": it is a file, not a folder");
    }
}

}  // namespace
}  // namespace bp::players
