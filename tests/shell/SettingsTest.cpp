// The settings panel driven as a player drives it: filling it, applying each setting, cancelling, the
// language round trip, and the arrows that scroll the lists while a button is held.
#include <filesystem>

#include "ShellFixture.h"
#include "shell/Captions.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"

namespace bp::shell::testing {
namespace {

// Remembers every music command of the applied settings.
class MusicRecorder : public RecordingSound {
  public:
    // Holds one entry per ApplyMusicState call, in call order. The base recorder drops that
    // argument, so an empty vector here proves that no command was given at all, while {true,
    // false} means started, then stopped.
    std::vector<bool> applied;
    void ApplyMusicState(bool musicOn) override { applied.push_back(musicOn); }
};

// Runs the fixture's game with the music recorder in place of the plain sound recorder. The
// recorder belongs to this derived class and is destroyed before the base's window, so the base
// TearDown, which resets the window first, has to run before the members go.
class SettingsTest : public ShellTest {
  protected:
    // Does what the fixture's Start does, but hands the window the recorder called music. The raw
    // backend pointer is taken before ownership moves to the application, and it stays valid only
    // while app lives. Level sets, skins and Start.dat have to be written before this call,
    // because showing the window and handling its messages runs the start-up.
    void StartGame() {
        auto owned = std::make_unique<WatchedBackend>();
        backend = owned.get();
        backend->SetWorkArea(workArea);
        app = std::make_unique<ui::Application>(std::move(owned));
        window = std::make_unique<TFGlowny>(*app, folder.Folder(), music);
        app->OnCloseRequest = [this] { window->Form().Close(); };
        window->Form().Show();
        app->ProcessMessages();
    }
    void OpenSettings() {
        OpenMenu();
        ClickOn("LNUstawienia");
    }
    void Apply() { ClickOn("BUstawieniaWprowadz"); }
    // Clicks a fixed spot inside the panel's picture, 108 right and 218 down from its corner,
    // instead of looking up a control by name. Moving the picture keeps this working; changing the
    // layout within it does not.
    void Cancel() {
        const ui::Point picture = Named("ImUstawienia").FormOrigin();
        ClickAt({picture.x + 108, picture.y + 218});
    }
    ui::CheckBox& Box(const std::string& name) { return Named<ui::CheckBox>(name); }
    ui::ListBox& List(const std::string& name) { return Named<ui::ListBox>(name); }
    // Turns an item index into a click 6 pixels into its row. Rows are counted from the first one
    // in view: with TopIndex 3, item 5 lies two item heights down. Nothing is scrolled here, so
    // the item must already be in view.
    void ClickItem(const std::string& list, int index) {
        const ui::Point o = Named(list).FormOrigin();
        ClickAt({o.x + 10, o.y + (index - List(list).TopIndex()) * ui::ListBox::kItemHeight + 6});
    }
    // Handles the messages after each 50 ms rather than once at the end, so every timer period
    // gets its own turn. The scrolling tests rely on this: one tick moves a held list by one item.
    void Tick(int count = 1) {
        for (int i = 0; i < count; ++i) {
            backend->Advance(50);
            app->ProcessMessages();
        }
    }
    // Reads the file back from disk, so it shows what was saved and not merely what the running
    // settings hold.
    players::StartRecord StoredStart() {
        const std::string bytes = ReadBytes(folder.File("Start.dat"));
        EXPECT_EQ(bytes.size(), players::kStartRecordSize);
        return players::DecodeStartRecord(reinterpret_cast<const std::uint8_t*>(bytes.data()));
    }
    // Finds the text a caption row stands for, whatever kind of control carries it. Rows not meant
    // for the main window are looked up in the statistics window. A control that is neither label,
    // button nor edit makes the last cast throw std::bad_cast, which fails the test instead of
    // passing over the row.
    std::string ShownText(const CaptionRow& row) {
        ui::Form& form = row.window == CaptionWindow::Main ? Main() : window->Statistics().Form();
        ui::Control& control = form.Find<ui::Control>(row.control);
        if (auto* label = dynamic_cast<ui::Label*>(&control)) {
            return label->Caption();
        }
        if (auto* button = dynamic_cast<ui::Button*>(&control)) {
            return button->Caption();
        }
        return dynamic_cast<ui::Edit&>(control).Text();
    }

    MusicRecorder music;
};

// Uses values that differ from the usual start, so that a panel left at its defaults would be
// noticed.
TEST_F(SettingsTest, OpeningFillsThePanelFromTheSettings) {
    WriteSet("Other", kTwoLevels);
    players::StartRecord record;
    record.language = 1;
    record.skin = 3;
    record.effects = 0;
    record.levelSet = "OTHER";  // listed as "Other": chosen all the same
    WriteStart(record);
    StartGame();
    OpenSettings();
    EXPECT_TRUE(Box("ChUstawieniaAngielski").Checked());
    EXPECT_FALSE(Box("ChUstawieniaPolski").Checked());
    EXPECT_FALSE(Box("ChUstawieniaMuzyka").Checked());
    EXPECT_FALSE(Box("ChUstawieniaDzwieki").Checked());
    // Skin numbers in the settings count from 1 and list entries from 0, so stored skin 3 is entry
    // 2.
    EXPECT_EQ(List("mUstawieniaSkorka").ItemIndex(), 2);
    EXPECT_EQ(List("MUstawieniaZestawy").Item(List("MUstawieniaZestawy").ItemIndex()), "Other");
    EXPECT_FALSE(window->SkinTouched);
    EXPECT_FALSE(window->MusicTouched);

    // The language boxes stay opposite whichever is clicked; their labels do nothing.
    ClickOn("ChUstawieniaAngielski");
    // Clicking the box that is already ticked moves the tick to the other language, so one of the
    // two stays chosen.
    EXPECT_FALSE(Box("ChUstawieniaAngielski").Checked());
    EXPECT_TRUE(Box("ChUstawieniaPolski").Checked());
    ClickOn("LUstawieniaPolski");
    EXPECT_TRUE(Box("ChUstawieniaPolski").Checked());
    ClickOn("ChUstawieniaPolski");
    EXPECT_TRUE(Box("ChUstawieniaAngielski").Checked());

    // The name differs from the listed one in letter case: applying opens the listed set anew.
    Apply();
    // The listed spelling replaces the stored "OTHER", both in the running settings and in the
    // file.
    EXPECT_EQ(Game().settings.LevelSetName(), "Other");
    EXPECT_TRUE(Game().state.levelLoaded);
    EXPECT_EQ(StoredStart().levelSet, "Other");
}

// The shown set already equals the one in the settings, yet no level is loaded after start-up, so
// applying still has to open it. A second apply, with the game running, must not.
TEST_F(SettingsTest, ApplyingUntouchedAfterStartUpOpensTheShownSetAsAnonymousGame) {
    StartGame();
    OpenSettings();
    Apply();
    EXPECT_FALSE(Named("PUstawienia").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    const core::GameState& state = Game().state;
    EXPECT_TRUE(state.levelLoaded);
    EXPECT_TRUE(state.playAllowed);
    EXPECT_TRUE(state.anonymousMode);
    EXPECT_EQ(state.currentLevel, 1);
    EXPECT_EQ(Game().registry.playerName, "Anonimus");
    EXPECT_EQ(Caption("LStatus1"), "Player: Anonimus");
    EXPECT_EQ(Caption("LStatus2"), "Level: 1/2");
    EXPECT_TRUE(music.applied.empty());
    EXPECT_EQ(StoredStart(), (players::StartRecord{"Tervasol1-1", 1, 1, 0, 1}));

    // The same set again keeps the game and its counters.
    Key(ui::vk::kRight);
    OpenSettings();
    Apply();
    EXPECT_EQ(Game().state.moveCount, 1);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
}

TEST_F(SettingsTest, AnotherSetReplacesARegisteredPlayersGameWithAnAnonymousOne) {
    WriteSet("Other", {{"#####", "#@$.#", "#####"}});
    StartGame();
    EnterNewPlayer("Ola");
    ASSERT_FALSE(Game().state.anonymousMode);
    OpenSettings();
    ClickItem("MUstawieniaZestawy", List("MUstawieniaZestawy").IndexOf("Other"));
    Apply();
    EXPECT_EQ(Game().settings.LevelSetName(), "Other");
    EXPECT_EQ(Game().settings.LevelSetPath(), folder.Folder() + "Levels/Other.slc");
    // The new set's only level is 5 cells wide while the first level of the old set is 7, so the
    // width tells which board is in play.
    EXPECT_EQ(Game().board.width, 5);
    EXPECT_TRUE(Game().state.anonymousMode);
    EXPECT_EQ(Caption("LStatus1"), "Player: Anonimus");
    // The player's record is left as it was stored.
    EXPECT_EQ(ReadPlayers().at(0), (players::PlayerRecord{"Ola", "Tervasol1-1", 1, 0, 0, 0}));
}

// A failed opening must undo nothing and replace nothing: the set name, the level, the player and
// Start.dat all keep their values, and one message names the set.
TEST_F(SettingsTest, ASetThatFailsToOpenLeavesTheGameInPlayAndItsPlayerAlone) {
    WriteSet("Broken", kTwoLevels);
    StartGame();
    EnterNewPlayer("Ola");
    for (int i = 0; i < 3; ++i) {
        Key(ui::vk::kRight);  // solves level 1: level 2 comes up
    }
    ASSERT_EQ(Game().state.currentLevel, 2);
    std::filesystem::remove(folder.File("Levels/Broken.slc"));  // listed at start, gone by now
    const std::string startBefore = ReadBytes(folder.File("Start.dat"));

    OpenSettings();
    ClickItem("MUstawieniaZestawy", List("MUstawieniaZestawy").IndexOf("Broken"));
    Apply();
    // Fatal on purpose, since the next line indexes the first message box.
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_NE(backend->MessageBoxes()[0].text.find("Broken"), std::string::npos);
    EXPECT_EQ(Game().settings.LevelSetName(), "Tervasol1-1");
    EXPECT_EQ(Game().state.currentLevel, 2);
    EXPECT_FALSE(Game().state.anonymousMode);
    EXPECT_EQ(Caption("LStatus1"), "Player: Ola");
    EXPECT_EQ(ReadBytes(folder.File("Start.dat")), startBefore);

    Key(ui::vk::kRight);  // still playable, on the board it was
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    // The players file is read only after the close request has been handled, so anything written
    // on the way out is included in the check.
    backend->RequestClose();
    app->ProcessMessages();
    const auto players = ReadPlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0].levelSet, "Tervasol1-1");
    EXPECT_EQ(players[0].level, 2);
}

// The stored name matches no entry, so the list has no selection. Applying then shows no error,
// loads no level and keeps the stored name instead of overwriting it with an empty one.
TEST_F(SettingsTest, WithNoSetChosenTheSetStepIsSkipped) {
    players::StartRecord record;
    record.levelSet = "Elsewhere";  // names no listed set
    WriteStart(record);
    StartGame();
    OpenSettings();
    EXPECT_EQ(List("MUstawieniaZestawy").ItemIndex(), -1);
    Apply();
    EXPECT_TRUE(backend->MessageBoxes().empty());
    EXPECT_FALSE(Game().state.levelLoaded);
    EXPECT_EQ(StoredStart().levelSet, "Elsewhere");
}

// Separates two things: the music setting, which changes on the click and survives a cancel, and
// the command to the player, which is given on applying and only if the switch was clicked since
// the panel last opened.
TEST_F(SettingsTest, MusicStartsOrStopsOnlyWhenItsSwitchWasClickedInThisOpening) {
    StartGame();
    OpenSettings();
    ClickOn("ChUstawieniaMuzyka");
    EXPECT_TRUE(Game().settings.MusicOn);  // at once, but nothing plays yet
    Cancel();
    EXPECT_TRUE(Game().settings.MusicOn);
    EXPECT_TRUE(music.applied.empty());

    OpenSettings();
    EXPECT_TRUE(Box("ChUstawieniaMuzyka").Checked());
    Apply();
    // The click belonged to the cancelled opening, so no command follows, although the changed
    // setting is stored.
    EXPECT_TRUE(music.applied.empty());
    EXPECT_EQ(StoredStart().music, 1);

    // The label counts as a click on the switch without flipping it.
    OpenSettings();
    ClickOn("LUstawieniaMuzyka");
    Apply();
    EXPECT_EQ(music.applied, std::vector<bool>{true});
    OpenSettings();
    ClickOn("ChUstawieniaMuzyka");
    Apply();
    EXPECT_EQ(music.applied, (std::vector<bool>{true, false}));
    EXPECT_EQ(StoredStart().music, 0);
}

// Like music, the effects setting changes on the click itself; applying is what writes it to
// Start.dat.
TEST_F(SettingsTest, EffectsFollowTheirSwitchAndAreStored) {
    StartGame();
    OpenSettings();
    ClickOn("ChUstawieniaDzwieki");
    EXPECT_FALSE(Game().settings.EffectsOn);
    Apply();
    EXPECT_EQ(StoredStart().effects, 0);
    OpenSettings();
    ClickOn("LUstawieniaEfekty");  // the label leaves the tick alone
    EXPECT_FALSE(Game().settings.EffectsOn);
    ClickOn("ChUstawieniaDzwieki");
    Apply();
    EXPECT_TRUE(Game().settings.EffectsOn);
    EXPECT_EQ(StoredStart().effects, 1);
}

TEST_F(SettingsTest, SkinIsReloadedWhenChosenOrTouchedOnly) {
    StartGame();
    OpenSettings();
    Apply();  // a game on the board
    // Kept as a reference, so each later check reads the control's current bounds. A skin's layout
    // moves this control, which makes its place a sign of a reload: 0,0,5,5 surviving means none
    // took place.
    const auto& menuHotspot = Named("LMenuKlik");
    Named("LMenuKlik").SetBounds(0, 0, 5, 5);  // marks whether the layout is applied again

    OpenSettings();
    Apply();
    EXPECT_EQ(menuHotspot.BoundsRect(), (ui::Rect{0, 0, 5, 5}));

    Named("LMenuKlik").SetBounds(18, 121, 94, 20);
    OpenSettings();
    ClickItem("mUstawieniaSkorka", 0);  // the same skin, chosen by hand
    EXPECT_TRUE(window->SkinTouched);
    // The marker is set once the panel is open, so only the apply that follows can put the control
    // back to 18,121.
    Named("LMenuKlik").SetBounds(0, 0, 5, 5);
    Apply();
    EXPECT_EQ(menuHotspot.BoundsRect(), (ui::Rect{18, 121, 94, 20}));

    OpenSettings();
    ClickItem("mUstawieniaSkorka", 1);
    Apply();
    EXPECT_EQ(Game().settings.SkinIndex, 2);
    EXPECT_EQ(menuHotspot.BoundsRect(), (ui::Rect{33, 209, 94, 20}));  // Floor's place
    EXPECT_EQ(StoredStart().skin, 2);
    // The board is drawn again from the new skin's tiles.
    const ui::Bitmap floorTiles = BuiltinPicture("Pola24K", 144, 24);
    // The tiles lie side by side in a strip 144 wide, 24 pixels each. The point compared is the
    // middle of the tile at index 4, x = 4 * 24 + 12 = 108, against the same point of the keeper's
    // cell on screen.
    EXPECT_EQ(Shown(CellPoint(Game().board.keeper, 12, 12)), floorTiles.Pixel(4 * 24 + 12, 12));
}

TEST_F(SettingsTest, PanelsShowTheNewSkinsPicturesWhenTheyOpenNext) {
    StartGame();
    OpenSettings();
    ClickItem("mUstawieniaSkorka", 2);  // Snake, chosen while the menu's Air picture is on screen
    Apply();
    const ui::Bitmap menu = BuiltinPicture("SnakeMenuKrotkie", 105, 224);
    const ui::Bitmap newPlayer = BuiltinPicture("SnakeTloTloNewGracz", 107, 155);

    OpenMenu();
    const ui::Point origin = Named("ImMenuDlugie").FormOrigin();
    EXPECT_EQ(Shown({origin.x + 3, origin.y + 3}), menu.Pixel(3, 3));
    // The new player panel is not open here, so the picture held by its control is compared
    // instead of the screen.
    EXPECT_EQ(Named<ui::Image>("ImNowyGracz").Picture().Pixel(20, 30), newPlayer.Pixel(20, 30));
}

// Language, skin and level set live only in the panel until applied, unlike the music and effects
// switches. Escape therefore drops all three, and the next opening fills the panel from the
// unchanged settings.
TEST_F(SettingsTest, CancellingAppliesNothingAndTheNextOpeningStartsAfresh) {
    WriteSet("Other", kTwoLevels);
    StartGame();
    const std::string startBefore = ReadBytes(folder.File("Start.dat"));
    OpenSettings();
    ClickOn("ChUstawieniaPolski");
    ClickItem("mUstawieniaSkorka", 2);
    ClickItem("MUstawieniaZestawy", List("MUstawieniaZestawy").IndexOf("Other"));
    Key(ui::vk::kEscape);
    EXPECT_FALSE(Named("PUstawienia").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    EXPECT_EQ(Game().settings.Language, 1);
    EXPECT_EQ(Game().settings.SkinIndex, 1);
    EXPECT_EQ(Game().settings.LevelSetName(), "Tervasol1-1");
    EXPECT_FALSE(Game().state.levelLoaded);
    EXPECT_EQ(ReadBytes(folder.File("Start.dat")), startBefore);

    OpenSettings();
    EXPECT_TRUE(Box("ChUstawieniaAngielski").Checked());
    EXPECT_EQ(List("mUstawieniaSkorka").ItemIndex(), 0);
    EXPECT_EQ(List("MUstawieniaZestawy").Item(List("MUstawieniaZestawy").ItemIndex()), "Tervasol1-1");
    EXPECT_FALSE(window->SkinTouched);
}

TEST_F(SettingsTest, EnterAppliesTheOpenPanel) {
    StartGame();
    OpenSettings();
    ClickOn("ChUstawieniaPolski");
    Key(ui::vk::kReturn);
    EXPECT_FALSE(Named("PUstawienia").Visible());
    EXPECT_EQ(Game().settings.Language, 0);
    EXPECT_TRUE(Game().state.levelLoaded);
}

// Starts in English and goes through 0, 1, 0, so each pass is a real change and both directions
// are covered. The rows come from the caption table itself, so a row added there is checked
// without touching this test.
TEST_F(SettingsTest, LanguageRoundTripRestoresEveryCaptionAndNamesTheAnonymousGameAnew) {
    StartGame();
    OpenSettings();
    Apply();  // an anonymous game, begun in English
    // Typed text serves as a marker: setting the captions again would replace it.
    Named<ui::Edit>("ENowyGracz").SetText("Zed");
    OpenSettings();
    Apply();  // the language untouched: no caption is set again
    EXPECT_EQ(Named<ui::Edit>("ENowyGracz").Text(), "Zed");

    for (const std::int32_t language : {0, 1, 0}) {
        OpenSettings();
        // Picks the box that is not ticked at that moment; clicking the ticked one would switch to
        // the other language.
        ClickOn(language == 0 ? "ChUstawieniaPolski" : "ChUstawieniaAngielski");
        Apply();
        EXPECT_EQ(Game().settings.Language, language);
        for (const CaptionRow& row : CaptionRows()) {
            EXPECT_EQ(ShownText(row), language == 0 ? row.polish : row.english)
                << row.control << " in language " << language;
        }
        EXPECT_EQ(Caption("LStatus1"), language == 0 ? "Gracz: Anonim" : "Player: Anonimus");
        EXPECT_EQ(StoredStart().language, language);
    }
    EXPECT_EQ(Caption("LStatus2"), "Poziom: 1/2");
}

// Only the anonymous name follows the language. Here the word before the name is translated and
// the name stays.
TEST_F(SettingsTest, LanguageChangeKeepsARegisteredPlayersName) {
    StartGame();
    EnterNewPlayer("Ola");
    OpenSettings();
    ClickOn("ChUstawieniaPolski");
    Apply();
    EXPECT_EQ(Caption("LStatus1"), "Gracz: Ola");
    EXPECT_FALSE(Game().state.anonymousMode);
}

// Gives the set list 20 entries, none of them the set named by the default settings, so the list
// opens with nothing selected.
class ScrollTest : public SettingsTest {
  protected:
    // The base writes the default set, so its removal has to come after the base call; it leaves
    // exactly the 20 numbered sets. The leading zero keeps alphabetical and numeric order the
    // same.
    void SetUp() override {
        SettingsTest::SetUp();
        for (int i = 1; i <= 20; ++i) {
            WriteSet("Set" + std::string(i < 10 ? "0" : "") + std::to_string(i), kTwoLevels);
        }
        std::filesystem::remove(folder.File("Levels/Tervasol1-1.slc"));
    }
    // Leaves the button down, so ticks that follow act as a held arrow until Release is called
    // with the same button.
    void Press(const std::string& arrow, ui::MouseButton button = ui::MouseButton::Left) {
        const ui::Point p = CentreOf(Named(arrow));
        backend->MouseDown(Main(), p.x, p.y, button);
        app->ProcessMessages();
    }
    // Released away from the arrow: the arrow holds the mouse while pressed.
    void Release(ui::MouseButton button = ui::MouseButton::Left) {
        backend->MouseUp(Main(), 2, 2, button);
        app->ProcessMessages();
    }
};

TEST_F(ScrollTest, HoldingTheDownArrowWalksToTheLastSetAndStaysThere) {
    StartGame();
    OpenSettings();
    ui::ListBox& sets = List("MUstawieniaZestawy");
    ASSERT_EQ(sets.Count(), 20);
    EXPECT_TRUE(Named("PUstawieniaPrzyciski").Visible());
    // Selects the first entry by hand, since the list opens without a selection and the counts
    // below start from 0.
    sets.SetItemIndex(0);
    Tick();  // a tick before any arrow was pressed moves nothing
    EXPECT_EQ(sets.ItemIndex(), 0);

    Press("LUstawieniaDown");
    EXPECT_EQ(window->ScrollTarget, TFGlowny::ScrollList::LevelSets);
    EXPECT_EQ(sets.ItemIndex(), 0);  // nothing at the press itself
    // One item per tick: 18 ticks lead from 0 to 18, the next to 19, the last of 20, and further
    // ticks change nothing.
    Tick(18);
    EXPECT_EQ(sets.ItemIndex(), 18);
    Tick();
    EXPECT_EQ(sets.ItemIndex(), 19);
    EXPECT_GE(sets.TopIndex() + sets.VisibleItems(), 20);  // scrolled into view
    Tick(3);
    EXPECT_EQ(sets.ItemIndex(), 19);
    Release();
    EXPECT_FALSE(window->TimerDown().Enabled());

    Press("LUstawieniaTop", ui::MouseButton::Right);  // any button
    Tick(2);
    Release(ui::MouseButton::Right);
    Tick(2);
    // Two ticks up from 19 give 17; the two after the release add nothing.
    EXPECT_EQ(sets.ItemIndex(), 17);
}

TEST_F(SettingsTest, TheSetListArrowsShowFromSevenSets) {
    for (const int count : {6, 7}) {
        // Also removes the set written by SetUp, so the list holds exactly count entries.
        std::filesystem::remove_all(folder.File("Levels"));
        for (int i = 1; i <= count; ++i) {
            WriteSet("Set" + std::to_string(i), kTwoLevels);
        }
        StartGame();
        OpenSettings();
        EXPECT_EQ(List("MUstawieniaZestawy").Count(), count);
        EXPECT_EQ(Named("PUstawieniaPrzyciski").Visible(), count == 7) << count << " sets";
        // The window goes before the application it was built on. StartGame assigns the
        // application first, so without these resets the second pass would destroy the old one
        // while the old window still existed.
        window.reset();
        app.reset();
    }
}

// With no selection the up arrow has nowhere to go and leaves -1, while the down arrow steps from
// -1 to the first entry.
TEST_F(ScrollTest, ArrowsOnAListWithNothingSelected) {
    StartGame();  // the stored set is gone: nothing is selected
    OpenSettings();
    ui::ListBox& sets = List("MUstawieniaZestawy");
    ASSERT_EQ(sets.ItemIndex(), -1);
    Press("LUstawieniaTop");
    Tick(3);
    Release();
    EXPECT_EQ(sets.ItemIndex(), -1);
    Press("LUstawieniaDown");
    Tick();
    Release();
    EXPECT_EQ(sets.ItemIndex(), 0);
}

// Moving the selection by arrow does not count as touching the skin, unlike a click on the list.
// Applying still changes the skin, because entry 1 means skin 2 and skin 1 is in use.
TEST_F(ScrollTest, SkinArrowsMoveTheSkinListWithoutTouchingIt) {
    for (const char* name : {"A", "B", "C"}) {
        WriteBytes(folder.File(std::string("Skins/") + name + ".skv"), "x");
    }
    StartGame();
    OpenSettings();
    EXPECT_TRUE(Named("PPrzyciskiSkory").Visible());
    Press("LDownSkory");
    Tick();
    Release();
    EXPECT_EQ(window->ScrollTarget, TFGlowny::ScrollList::Skins);
    EXPECT_EQ(List("mUstawieniaSkorka").ItemIndex(), 1);
    EXPECT_FALSE(window->SkinTouched);
    Apply();  // the selection still differs from the skin in use
    EXPECT_EQ(Game().settings.SkinIndex, 2);
}

}  // namespace
}  // namespace bp::shell::testing
