// A player's level set that exists but cannot be read: every kind of trouble is told with its own reason,
// the player and the player's results stay, and nothing waits on a FIFO or reads a device for ever. Only a
// missing file takes the player off the list.
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "ShellFixture.h"
#include "levels/LevelReader.h"
#include "players/BestResults.h"

namespace bp::shell::testing {
namespace {

const players::PlayerRecord kOla{"Ola", "Odd", 1, 0, 0, 0};
const players::PlayerRecord kBob{"bob", "Tervasol1-1", 1, 0, 0, 0};

class UnreadableSetTest : public ShellTest {
  protected:
    std::string SetPath() { return folder.File("Levels/Odd.slc"); }
    void WriteOlasRecord() {
        players::BestResults book;
        book.filePath = folder.File("Records.dat");
        book.entries.push_back({"Ola", "Odd", 1, players::ResultOfLine("rRR", 20261215),
                                players::ResultOfLine("rRR", 20261215)});
        players::SaveBestResults(book);
    }
    // Continues Ola, who sorts after "bob" in the list. A read that waited would never come back: the
    // alarm ends the test run instead of letting it hang.
    void ContinueOla() {
        OpenMenu();
        ClickOn("LGraczKontynuacja");
        const ui::Point list = Named("MKontynuacjaGracz").FormOrigin();
        ::alarm(20);
        ClickAt({list.x + 20, list.y + ui::ListBox::kItemHeight + 6});
        ::alarm(0);
    }
};

struct SetCase {
    const char* what;
    std::function<void(const std::string& path)> make;
    std::string reason;  // the English words after the path; {} for a case whose words hold the path
};

TEST_F(UnreadableSetTest, EachUnreadableSetIsToldWithItsReasonAndThePlayerStays) {
    const std::string tooLarge = std::to_string(levels::kMaxLevelSetFileSize + 1);
    const std::vector<SetCase> cases{
        {"no permission",
         [](const std::string& path) {
             WriteBytes(path, "whatever");
             ::chmod(path.c_str(), 0);
         },
         "Cannot open level set file %: Permission denied"},
        {"FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); },
         "Cannot open level set file %: it is not an ordinary file"},
        {"endless device",
         [](const std::string& path) { std::filesystem::create_symlink("/dev/zero", path); },
         "Cannot open level set file %: it is not an ordinary file"},
        {"folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "Cannot open level set file %: it is a folder"},
        {"too large",
         [](const std::string& path) {
             WriteBytes(path, "");
             std::filesystem::resize_file(path, levels::kMaxLevelSetFileSize + 1);
         },
         "Level set file % is too large (" + tooLarge + " bytes, at most " +
             std::to_string(levels::kMaxLevelSetFileSize) + " are allowed)"},
        {"symbolic link loop",
         [](const std::string& path) {
             std::filesystem::create_symlink(path + ".other", path);
             std::filesystem::create_symlink(path, path + ".other");
         },
         "Cannot open level set file %: Too many levels of symbolic links"},
        {"a level that cannot be played",
         [](const std::string& path) {
             WriteBytes(path, SetFile("Odd", "Tester", {{"#####", "# $.#", "#####"}}));
         },
         "No keeper (@ or +) in level 1 of level set %"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (std::string(c.what) == "no permission" && ::geteuid() == 0) {
            continue;  // root reads a file of mode 000
        }
        TearDown();
        std::filesystem::remove_all(folder.File("Levels"));
        WriteSet("Tervasol1-1", kTwoLevels);
        WritePlayers({kOla, kBob});
        WriteOlasRecord();
        players::StartRecord english;
        english.language = 1;
        WriteStart(english);
        c.make(SetPath());
        const std::string playersBefore = ReadBytes(folder.File("Players.dat"));
        const std::string recordsBefore = ReadBytes(folder.File("Records.dat"));
        Start();
        ContinueOla();

        std::string reason = c.reason;
        reason.replace(reason.find('%'), 1, SetPath());
        EXPECT_EQ(MessageTexts(),
                  std::vector<std::string>{"Błąd otwarcia: The level set that Ola was playing "
                                           "cannot be read:\r" +
                                           reason +
                                           "\rThe player stays on the list, and their results "
                                           "are kept."});
        EXPECT_EQ(ReadBytes(folder.File("Players.dat")), playersBefore);
        EXPECT_EQ(ReadBytes(folder.File("Records.dat")), recordsBefore);
        EXPECT_EQ(Game().registry.PlayerCount(), 2);
        EXPECT_FALSE(Game().state.playAllowed);
        // Once the file is mended, Ola goes on from where she was.
        std::filesystem::remove(SetPath());
        WriteSet("Odd", kTwoLevels);
        const std::size_t shown = backend->MessageBoxes().size();
        ContinueOla();
        EXPECT_EQ(backend->MessageBoxes().size(), shown);
        EXPECT_TRUE(Game().state.playAllowed);
        EXPECT_EQ(Caption("LStatus1"), "Player: Ola");
    }
}

TEST_F(UnreadableSetTest, TheReasonIsInTheInterfaceLanguage) {
    players::StartRecord polish;
    polish.language = 0;
    WriteStart(polish);
    WritePlayers({kOla, kBob});
    ::mkfifo(SetPath().c_str(), 0644);
    Start();
    ContinueOla();
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Błąd otwarcia: Nie można wczytać zestawu, nad którym pracował Ola:\r"
                                       "Nie można otworzyć pliku zestawu " +
                                       SetPath() +
                                       ": to nie jest zwykły plik\rGracz pozostaje na liście, a jego wyniki "
                                       "są zachowane."});
    EXPECT_EQ(ReadPlayers(), (std::vector<players::PlayerRecord>{kOla, kBob}));
}

// The one case the game has always explained by removing the player: the set's file is not there.
TEST_F(UnreadableSetTest, AMissingSetStillTakesThePlayerAndTheResultsAway) {
    WritePlayers({kOla, kBob});
    WriteOlasRecord();
    Start();
    ContinueOla();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_NE(MessageTexts()[0].find("Brak pliku zestawu"), std::string::npos);
    EXPECT_EQ(ReadPlayers(), std::vector<players::PlayerRecord>{kBob});
    players::BestResults book;
    book.filePath = folder.File("Records.dat");
    players::LoadBestResults(book);
    EXPECT_TRUE(book.entries.empty());
    // The results that went are kept aside in the copy made before the rewrite.
    EXPECT_TRUE(std::filesystem::exists(folder.File("Records.dat.bak")));
}

}  // namespace
}  // namespace bp::shell::testing
