// Records.dat at start-up as the window tells it: a damaged file's copy exists before the notice says it
// was saved, a file that cannot be read is named in the interface language, and results are never
// dropped against a Players.dat that was not read whole.
#include "ShellFixture.h"
#include "players/BestResults.h"

namespace bp::shell::testing {
namespace {

const players::PlayerRecord kOla{"Ola", "Tervasol1-1", 2, 5, 1, 2};

class RecordsFileTest : public ShellTest {
  protected:
    std::string RecordsPath() { return folder.File("Records.dat"); }
    std::string WriteResults(const std::vector<std::string>& names) {
        players::BestResults book;
        book.filePath = RecordsPath();
        for (const std::string& name : names) {
            players::KeepSolve(book, name, "Tervasol1-1", 1, players::ResultOfLine("rRR", 20261215));
        }
        players::SaveBestResults(book);
        return ReadBytes(RecordsPath());
    }
    void StartIn(std::int32_t language) {
        players::StartRecord record;
        record.language = language;
        WriteStart(record);
        Start();
    }
};

TEST_F(RecordsFileTest, TheCopyOfADamagedFileExistsBeforeTheNoticeSaysSo) {
    WritePlayers({kOla});
    const std::string damaged = WriteResults({"Ola"}) + "\x03Ol";
    WriteBytes(RecordsPath(), damaged);
    // Started as Start() does, with a look at the folder at the moment the box is shown.
    bool copyWhenShown = false;
    auto owned = std::make_unique<WatchedBackend>();
    backend = owned.get();
    backend->SetWorkArea(workArea);
    backend->OnMessageBox = [&](const HeadlessBackend::MessageRecord&) {
        copyWhenShown = ReadBytes(folder.File("Records.dat.bak")) == damaged;
    };
    app = std::make_unique<ui::Application>(std::move(owned));
    window = std::make_unique<TFGlowny>(*app, folder.Folder(), sound);
    window->Form().Show();
    app->ProcessMessages();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_TRUE(copyWhenShown);
    EXPECT_EQ(ReadBytes(RecordsPath()), damaged);  // nothing rewritten: Ola is still on the list
}

TEST_F(RecordsFileTest, AFileThatCannotBeReadIsNamedInTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        const char* words;
    };
    for (const Case& c : {Case{1, "Cannot read the file %: it is a folder, not a file"},
                          Case{0, "Nie można odczytać pliku %: to jest folder, a nie plik"}}) {
        SCOPED_TRACE(c.language);
        TearDown();
        std::filesystem::remove_all(RecordsPath());
        std::filesystem::create_directory(RecordsPath());
        StartIn(c.language);
        std::string words = c.words;
        words.replace(words.find('%'), 1, RecordsPath());
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Błąd: " + words});
        EXPECT_TRUE(std::filesystem::is_directory(RecordsPath()));
    }
}

TEST_F(RecordsFileTest, ResultsStayWhenPlayersDatWasNotReadWhole) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Case> cases{
        {"missing, with its copy beside it",
         [&] {
             std::filesystem::remove(folder.File("Players.dat"));
             WritePlayers({kOla});
             std::filesystem::rename(folder.File("Players.dat"), folder.File("Players.dat.bak"));
         }},
        {"cut short",
         [&] {
             WritePlayers({kOla});
             const std::string whole = ReadBytes(folder.File("Players.dat"));
             WriteBytes(folder.File("Players.dat"), whole.substr(0, whole.size() - 7));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        std::filesystem::remove(folder.File("Players.dat.bak"));
        const std::string results = WriteResults({"Ola", "Ala"});
        c.make();
        Start();
        EXPECT_EQ(ReadBytes(RecordsPath()), results);
        EXPECT_EQ(Game().records.entries.size(), 2u);
    }
}

}  // namespace
}  // namespace bp::shell::testing
