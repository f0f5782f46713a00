// Becoming a player through the window: new players, the continuation list, removal and the messages.
#include "ShellFixture.h"

namespace bp::shell::testing {
namespace {

const players::PlayerRecord kZed{"zed", "Tervasol1-1", 2, 10, 1, 4};
const players::PlayerRecord kAnna{"Anna", "Tervasol1-1", 2, 7, 1, 3};
const players::PlayerRecord kBob{"bob", "Tervasol1-1", 1, 0, 0, 0};

class PlayerCommandsTest : public ShellTest {
  protected:
    ui::ListBox& List() { return Named<ui::ListBox>("MKontynuacjaGracz"); }
    void OpenContinuation() {
        OpenMenu();
        ClickOn("LGraczKontynuacja");
    }
    // The middle of a list entry on the window.
    ui::Point EntryPoint(int index) {
        const ui::Point o = List().FormOrigin();
        return {o.x + 20, o.y + index * ui::ListBox::kItemHeight + 6};
    }
};

TEST_F(PlayerCommandsTest, ContinuationListIsSortedAndEnterContinuesTheFirst) {
    WritePlayers({kZed, kAnna, kBob});
    Start();
    OpenContinuation();
    EXPECT_TRUE(Named("PKontynuacja").Visible());
    EXPECT_EQ(List().Items(), (std::vector<std::string>{"Anna", "bob", "zed"}));
    EXPECT_EQ(List().ItemIndex(), 0);
    EXPECT_FALSE(Named("PKontynuacjaGraczPrzyciski").Visible());

    Key(ui::vk::kReturn);
    EXPECT_FALSE(Named("PKontynuacja").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    EXPECT_EQ(Caption("LStatus1"), "Player: Anna");
    EXPECT_EQ(Caption("LStatus2"), "Level: 2/2");
    const core::GameState& state = Game().state;
    EXPECT_EQ(state.moveCount, 7);
    EXPECT_EQ(state.pushCount, 3);
    EXPECT_EQ(state.ballsInserted, 1);
    EXPECT_TRUE(state.playAllowed);
    EXPECT_FALSE(state.anonymousMode);
    EXPECT_EQ(Game().registry.currentPlayer, 1);
}

TEST_F(PlayerCommandsTest, ScrollArrowsShowFromTenPlayers) {
    for (const int count : {9, 10}) {
        std::vector<players::PlayerRecord> records;
        for (int i = 0; i < count; ++i) {
            records.push_back({"P" + std::to_string(i), "Tervasol1-1", 1, 0, 0, 0});
        }
        WritePlayers(records);
        Start();
        OpenContinuation();
        EXPECT_EQ(Named("PKontynuacjaGraczPrzyciski").Visible(), count == 10) << count;
        window.reset();
        app.reset();
    }
}

TEST_F(PlayerCommandsTest, AltLeftPressRemovesThePlayerOtherPressesContinue) {
    WritePlayers({kZed, kAnna, kBob});
    Start();
    OpenContinuation();
    backend->MouseDown(Main(), EntryPoint(1).x, EntryPoint(1).y, ui::MouseButton::Left, ui::Shift::Alt);
    backend->MouseUp(Main(), EntryPoint(1).x, EntryPoint(1).y, ui::MouseButton::Left, ui::Shift::Alt);
    app->ProcessMessages();
    EXPECT_EQ(ReadPlayers(), (std::vector<players::PlayerRecord>{kZed, kAnna}));
    EXPECT_FALSE(Named("PKontynuacja").Visible());
    EXPECT_TRUE(Named("PMenuDlugie").Visible());
    EXPECT_TRUE(backend->MessageBoxes().empty());

    // Ctrl with the left button picks the entry and continues it.
    OpenContinuation();
    ClickAt(EntryPoint(1), ui::Shift::Ctrl);
    EXPECT_EQ(Caption("LStatus1"), "Player: zed");
    EXPECT_EQ(ReadPlayers().size(), 2u);
}

TEST_F(PlayerCommandsTest, OnlyAltWithTheLeftButtonRemoves) {
    // Alt with the right button and Shift with the left are not the removal: the press continues the
    // entry under the pointer (the right button selects nothing, so the first entry is taken).
    struct Case {
        ui::MouseButton button;
        ui::ShiftState keys;
        const char* continued;
    };
    for (const Case& c : {Case{ui::MouseButton::Right, ui::Shift::Alt, "Player: Anna"},
                          Case{ui::MouseButton::Left, ui::Shift::Shift, "Player: bob"}}) {
        WritePlayers({kZed, kAnna, kBob});
        std::filesystem::remove(folder.File("Start.dat"));  // every run a first one, in English
        Start();
        OpenContinuation();
        backend->MouseDown(Main(), EntryPoint(1).x, EntryPoint(1).y, c.button, c.keys);
        backend->MouseUp(Main(), EntryPoint(1).x, EntryPoint(1).y, c.button, c.keys);
        app->ProcessMessages();
        EXPECT_EQ(ReadPlayers(), (std::vector<players::PlayerRecord>{kZed, kAnna, kBob})) << c.continued;
        EXPECT_EQ(Caption("LStatus1"), c.continued);
        EXPECT_FALSE(Named("PKontynuacja").Visible());
        window.reset();
        app.reset();
    }
}

TEST_F(PlayerCommandsTest, ANewPlayerAfterARandomBoardStartsAtLevelOneWithNothingCounted) {
    Start();
    OpenMenu();
    ClickOn("LGraczLosowo");
    ASSERT_TRUE(Game().state.playAllowed);
    Key(ui::vk::kRight);
    Key(ui::vk::kDown);
    Key(ui::vk::kLeft);
    EnterNewPlayer("Ola");
    const core::GameState& state = Game().state;
    EXPECT_EQ(state.currentLevel, 1);
    EXPECT_EQ(state.moveCount, 0);
    EXPECT_EQ(state.pushCount, 0);
    EXPECT_EQ(state.ballsInserted, 0);
    EXPECT_FALSE(state.anonymousMode);
    EXPECT_EQ(Caption("LStatus2"), "Level: 1/2");
    EXPECT_EQ(ReadPlayers(), (std::vector<players::PlayerRecord>{{"Ola", "Tervasol1-1", 1, 0, 0, 0}}));
}

TEST_F(PlayerCommandsTest, PressOnAnEmptyListClosesPanelAndMenu) {
    WritePlayers({kBob});
    Start();
    OpenContinuation();
    backend->MouseDown(Main(), EntryPoint(0).x, EntryPoint(0).y, ui::MouseButton::Left, ui::Shift::Alt);
    backend->MouseUp(Main(), EntryPoint(0).x, EntryPoint(0).y);
    app->ProcessMessages();
    ASSERT_TRUE(ReadPlayers().empty());
    // Reopened, the menu disables the continuation entry; the list is empty if the panel opens anyway.
    ClickOn("LMenuKlik");
    OpenMenu();
    EXPECT_FALSE(Named("LGraczKontynuacja").Enabled());
    window->LGraczKontynuacjaClick();
    app->ProcessMessages();
    ClickAt(EntryPoint(0));
    EXPECT_FALSE(Named("PKontynuacja").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
}

TEST_F(PlayerCommandsTest, DuplicateNameIsRefusedWithAMessage) {
    WritePlayers({kAnna});
    Start();
    EnterNewPlayer("Anna");
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Błąd: Gracz o takim imieniu już jest - wybierz inny pseudonim"});
    EXPECT_EQ(ReadPlayers(), std::vector<players::PlayerRecord>{kAnna});
    EXPECT_FALSE(Game().state.playAllowed);
    EXPECT_FALSE(Named("PNowyGracz").Visible());

    // Another letter case is another name.
    EnterNewPlayer("anna");
    EXPECT_EQ(ReadPlayers().size(), 2u);
    EXPECT_EQ(backend->MessageBoxes().size(), 1u);
}

TEST_F(PlayerCommandsTest, EnterConfirmsATypedNameOfAtMostFourteenCharacters) {
    Start();
    OpenMenu();
    ClickOn("LGraczNew");
    Type("Łucja Abcdefghijklmnopq");
    Key(ui::vk::kReturn);
    ASSERT_EQ(ReadPlayers().size(), 1u);
    EXPECT_EQ(ReadPlayers()[0].name, "\xA3ucja Abcdefgh");  // Windows-1250 L-stroke
    EXPECT_EQ(Caption("LStatus1"), "Player: \xA3ucja Abcdefgh");
    EXPECT_TRUE(Game().state.playAllowed);
}

TEST_F(PlayerCommandsTest, NewPlayerWhoseSetCannotBeReadGetsTheErrorAndNoPlay) {
    WritePlayers({kAnna});
    Start();
    OpenContinuation();
    Key(ui::vk::kReturn);  // Anna plays
    ASSERT_TRUE(Game().state.playAllowed);
    Game().settings.SetLevelSetName("Gone");
    EnterNewPlayer("Ola");
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_NE(backend->MessageBoxes()[0].text.find("Gone"), std::string::npos);
    EXPECT_FALSE(Game().state.playAllowed);
    // Anna's board stays on screen but takes no moves, so nothing of it is stored as Ola's progress.
    Key(ui::vk::kRight);
    EXPECT_EQ(Game().state.moveCount, 0);
    EXPECT_EQ(ReadPlayers().size(), 2u);
}

// A new player whose save fails (Players.dat without write permission) is not made: the error is shown,
// the game in play goes on as it was, and a later save that succeeds does not write the player.
TEST_F(PlayerCommandsTest, ANewPlayerWhoseSaveFailsIsNotKept) {
    WritePlayers({{"Anna", "Tervasol1-1", 1, 0, 0, 0}});
    Start();
    OpenContinuation();
    Key(ui::vk::kReturn);
    Key(ui::vk::kRight);
    ASSERT_EQ(Game().state.moveCount, 1);
    std::filesystem::permissions(folder.File("Players.dat"), std::filesystem::perms::owner_read);
    EnterNewPlayer("Ola");

    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_NE(backend->MessageBoxes()[0].text.find("Players.dat"), std::string::npos);
    EXPECT_EQ(Caption("LStatus1"), "Player: Anna");
    EXPECT_EQ(Game().state.moveCount, 1);
    EXPECT_TRUE(Game().state.playAllowed);
    OpenContinuation();
    EXPECT_EQ(List().Items(), std::vector<std::string>{"Anna"});
    Key(ui::vk::kEscape);

    std::filesystem::permissions(folder.File("Players.dat"), std::filesystem::perms::owner_all);
    Keys("RR");  // Anna solves her level: a save that succeeds
    EXPECT_EQ(ReadPlayers(), (std::vector<players::PlayerRecord>{{"Anna", "Tervasol1-1", 2, 3, 1, 2}}));
}

TEST_F(PlayerCommandsTest, PlayerWhoseSetIsGoneIsExplainedAndRemoved) {
    WritePlayers({{"Ola", "Gone", 3, 5, 1, 2}, kBob});
    Start();
    OpenContinuation();
    ClickAt(EntryPoint(1));  // "Ola" sorts after "bob"
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Błąd otwarcia: Brak pliku zestawu nad którym pracował Ola\r"
                                       "Był to plik Gone\rGracz zostanie usunięty z listy"});
    EXPECT_EQ(ReadPlayers(), std::vector<players::PlayerRecord>{kBob});
    EXPECT_FALSE(Game().state.playAllowed);
    EXPECT_FALSE(Game().state.anonymousMode);
    EXPECT_EQ(Caption("LStatus1"), "Player: Ola");
    OpenMenu();
    EXPECT_FALSE(Named("LGraRestart").Enabled());
}

}  // namespace
}  // namespace bp::shell::testing
