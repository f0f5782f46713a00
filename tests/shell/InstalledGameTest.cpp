// An installed game on the headless back end: the shipped data in a folder the game never writes, the
// player's data files, sets, skins and music in their own folder, the player's copy of a set winning.
#include <algorithm>
#include <filesystem>

#include "ShellFixture.h"
#include "ui/ListBox.h"

namespace bp::shell::testing {
namespace {

namespace fs = std::filesystem;

class InstalledGameTest : public ShellTest {
  protected:
    void StartInstalled() {
        auto owned = std::make_unique<WatchedBackend>();
        backend = owned.get();
        backend->SetWorkArea(workArea);
        app = std::make_unique<ui::Application>(std::move(owned));
        const players::DataFolders folders(folder.Folder(), user.Folder());
        folders.PrepareUserFolder();
        window = std::make_unique<TFGlowny>(*app, folders, sound);
        app->OnCloseRequest = [this] { window->Form().Close(); };
        window->Form().Show();
        app->ProcessMessages();
    }
    void WriteOwnSet(const std::string& name, const std::vector<std::vector<std::string>>& levels) {
        WriteBytes(user.File("Levels/" + name + ".slc"), SetFile("Own set", "Player", levels));
    }
    // Every file under the shipped folder, to show the game wrote none there.
    std::vector<std::string> ShippedFiles() {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder.Folder())) {
            files.push_back(fs::relative(entry.path(), folder.Folder()).string());
        }
        std::sort(files.begin(), files.end());
        return files;
    }

    TempFolder user;
};

TEST_F(InstalledGameTest, DataFilesAreWrittenInThePlayersFolderOnly) {
    const auto before = ShippedFiles();
    StartInstalled();
    EnterNewPlayer("Ola");
    Key(39);  // one step right
    Main().Close();

    EXPECT_EQ(ShippedFiles(), before);
    EXPECT_EQ(ReadBytes(user.File("Start.dat")).size(), players::kStartRecordSize);
    const std::string players = ReadBytes(user.File("Players.dat"));
    ASSERT_EQ(players.size(), players::kPlayerRecordSize);
    EXPECT_EQ(players::DecodePlayerRecord(reinterpret_cast<const std::uint8_t*>(players.data())).moves, 1);
}

TEST_F(InstalledGameTest, ThePlayersSetsAreListedAndTheirCopyOfASetIsPlayed) {
    WriteSet("Shipped", {{"#####", "#@$.#", "#####"}});
    WriteOwnSet("Mine", {{"######", "#@$ .#", "######"}});
    // The player's copy of the default set has a wider first level than the shipped one.
    WriteOwnSet("Tervasol1-1", {{"########", "#@ $  .#", "########"}});
    StartInstalled();

    auto& sets = Named<ui::ListBox>("MUstawieniaZestawy");
    std::vector<std::string> listed;
    for (int i = 0; i < sets.Count(); ++i) {
        listed.push_back(sets.Item(i));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"Mine", "Shipped", "Tervasol1-1"}));

    EnterNewPlayer("Ola");
    EXPECT_EQ(Game().settings.LevelSetPath(), user.File("Levels/Tervasol1-1.slc"));
    EXPECT_EQ(Game().board.width, 8);
}

}  // namespace
}  // namespace bp::shell::testing
