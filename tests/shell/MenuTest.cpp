// The menu's entries and their enabled states, and how panels open and close over the board.
#include "ShellFixture.h"
#include "shell/Captions.h"

namespace bp::shell::testing {
namespace {

// Anna is on file before the start, so LGraczKontynuacja is expected to be enabled in all four
// checks, even in the one made before a player is entered.
TEST_F(ShellTest, MenuEntriesFollowThePhaseOfTheGame) {
    WritePlayers({{"Anna", "Tervasol1-1", 1, 0, 0, 0}});
    Start();
    struct Expect {
        const char* when;
        bool restart, undo, statistics;
    };
    // Opens the menu, compares the entries and closes it again. Leaving it closed matters: with
    // the menu open, the arrow key pressed between two checks would go to the focused list and not
    // move the keeper.
    const auto check = [&](const Expect& e) {
        OpenMenu();
        EXPECT_EQ(Named("LGraRestart").Enabled(), e.restart) << e.when;
        EXPECT_EQ(Named("LGraCofnij").Enabled(), e.undo) << e.when;
        EXPECT_EQ(Named("LNStatystyka").Enabled(), e.statistics) << e.when;
        EXPECT_TRUE(Named("LGraczKontynuacja").Enabled()) << e.when;
        ClickOn("LMenuKlik");
        EXPECT_FALSE(Named("PMenuDlugie").Visible());
    };
    check({"before any game", false, false, false});
    EnterNewPlayer("Ola");
    // Restart needs only a registered game, while undo needs a step in the journal.
    check({"registered, empty journal", true, false, true});
    Key(ui::vk::kRight);
    check({"registered, one step", true, true, true});
    OpenMenu();
    ClickOn("LGraczLosowo");
    EXPECT_TRUE(Game().state.anonymousMode);
    EXPECT_EQ(Caption("LStatus1"), "Player: Anonimus");
    // A random board is played without a player: it can be restarted, but there are no statistics
    // to show, and its new journal has nothing to undo.
    check({"random board", true, false, false});
}

TEST_F(ShellTest, MenuUndoAndRestartWork) {
    Start();
    EnterNewPlayer("Ola");
    Key(ui::vk::kRight);
    Key(ui::vk::kRight);
    OpenMenu();
    ClickOn("LGraCofnij");
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    // Two steps took the keeper from column 2 to 4, and the undo takes back one of them.
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    OpenMenu();
    ClickOn("LGraRestart");
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    // Two steps and the undo make 3: an undo counts as a move, and a restart neither adds to the
    // counter nor clears it.
    EXPECT_EQ(Game().state.moveCount, 3);
}

TEST_F(ShellTest, PanelsBlankTheBoardAndClosingThemRedrawsIt) {
    Start();
    EnterNewPlayer("Ola");
    // A point two pixels inside the board's top left cell, which is a wall. The board's origin is
    // relative to ImTlo, so the origin of that control on the form is added.
    const ui::Point wallPixel = [&] {
        const ui::Point face = Named("ImTlo").FormOrigin();
        const auto& p = Game().placement;
        return ui::Point{face.x + p.boardOrigin.x + 2, face.y + p.boardOrigin.y + 2};
    }();
    // Taken while the board is drawn and no panel is open; every later comparison uses it to tell
    // a blank board from a redrawn one.
    const ui::Color wall = Shown(wallPixel);

    // Escape closes the menu and the new-player panel; the board comes back.
    OpenMenu();
    ClickOn("LGraczNew");
    EXPECT_NE(Shown(wallPixel), wall);
    Key(ui::vk::kEscape);
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    EXPECT_FALSE(Named("PNowyGracz").Visible());
    EXPECT_EQ(Shown(wallPixel), wall);

    // A board click with a panel open closes it and the menu and redraws.
    OpenMenu();
    ClickOn("LGraczKontynuacja");
    EXPECT_NE(Shown(wallPixel), wall);
    // Sixty pixels above a point just inside the board's top edge, so the click lands on no cell
    // and tests the closing alone.
    ClickAt({wallPixel.x + 300, wallPixel.y - 60});
    EXPECT_FALSE(Named("PKontynuacja").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    EXPECT_EQ(Shown(wallPixel), wall);

    // Opening the new-player entry twice changes nothing; its cancel button closes menu and panel.
    OpenMenu();
    ClickOn("LGraczNew");
    Type("Xy");
    ClickOn("LGraczNew");
    // The typed text would be gone if the second click had opened the panel afresh.
    EXPECT_EQ(Named<ui::Edit>("ENowyGracz").Text(), "Xy");
    ClickOn("BAnulujNowyGracz");
    EXPECT_FALSE(Named("PNowyGracz").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    EXPECT_EQ(Shown(wallPixel), wall);
}

TEST_F(ShellTest, SettingsPanelOpensOverABlankBoardAndCancelsBackToIt) {
    Start();
    OpenMenu();
    ClickOn("LNUstawienia");
    EXPECT_TRUE(Named("PUstawienia").Visible());
    EXPECT_TRUE(Named("PMenuDlugie").Visible());
    // The list has the focus because, while the menu is open, the window leaves the arrow keys to
    // the focused control.
    EXPECT_TRUE(Named("mUstawieniaSkorka").Focused());
    EXPECT_EQ(Named("PUstawienia").BoundsRect(), (ui::Rect{120, 280, 224, 224}));
    EXPECT_EQ(Named("mUstawieniaSkorka").BoundsRect(), (ui::Rect{0, 0, 129, 66}));
    const ui::Point picture = Named("ImUstawienia").FormOrigin();
    ClickAt({picture.x + 108, picture.y + 218});  // between the frames and below them
    EXPECT_FALSE(Named("PUstawienia").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
}

TEST_F(ShellTest, MinimizeHotspotMinimizesTheWindow) {
    Start();
    ClickOn("LMinimize");
    EXPECT_TRUE(backend->WindowOf(Main()).minimized);
    EXPECT_FALSE(app->Terminated());
}

TEST_F(ShellTest, EscapeWithNothingOpenIsNotConsumedAndChangesNothing) {
    Start();
    // FormKeyDown takes the key by reference and sets it to 0 when it has used it, so the variable
    // is filled again before each call.
    std::uint16_t key = ui::vk::kEscape;
    window->FormKeyDown(key, {});
    EXPECT_EQ(key, ui::vk::kEscape);
    key = ui::vk::kUp;
    window->FormKeyDown(key, {});
    EXPECT_EQ(key, 0);  // arrows are always taken while the menu is closed
    OpenMenu();
    key = ui::vk::kUp;
    window->FormKeyDown(key, {});
    EXPECT_EQ(key, ui::vk::kUp);  // ... and go to the focused list while it is open
}

TEST_F(ShellTest, AltEffectsKeyFlipsTheSwitchOnlyWithAltAlone) {
    Start();
    Key(ui::vk::Letter('E'), ui::Shift::Ctrl);
    // Also shows that the effects are on at the start, so the false after Alt+E is a real flip.
    EXPECT_TRUE(Game().settings.EffectsOn);
    Key(ui::vk::Letter('E'), ui::Shift::Alt);
    EXPECT_FALSE(Game().settings.EffectsOn);
    Key(ui::vk::Letter('M'), ui::Shift::Alt);
    EXPECT_TRUE(Game().settings.MusicOn);
}

TEST_F(ShellTest, StatisticsFromTheMenuShowThePlainTitleOverABlankBoard) {
    Start();
    EnterNewPlayer("Ola");
    Key(ui::vk::kRight);
    Key(ui::vk::kBack);
    OpenMenu();
    std::string title;
    std::string text;
    // The click on the menu entry returns only once the statistics window has closed. The idle
    // handler must therefore be set beforehand: it runs while that window is open, copies its
    // captions and presses its close button, without which the test would wait forever.
    backend->OnIdle = [&] {
        auto& statistics = window->Statistics().Form();
        title = statistics.Find<ui::Label>("LStatystyka").Caption();
        text = statistics.Find<ui::Label>("LStatystykaDane").Caption();
        const ui::Point p = statistics.Find<ui::Control>("BStatystykaClose").FormOrigin();
        backend->Click(statistics, p.x + 3, p.y + 3);
    };
    ClickOn("LNStatystyka");
    EXPECT_EQ(title, "   Statystyka");
    // Moves is 2 for one step and its undo, as both are counted. The lines of the caption are
    // separated by \r alone.
    EXPECT_EQ(text, "Player: Ola\rName: Test set\rLavel: 1\rMoves: 2\rPushes: 0\rBalls: 0");
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
}

TEST_F(ShellTest, CaptionsSwitchBothWaysExactly) {
    Start();
    // Polish is applied a second time so that the way back from English is tested as well.
    for (const std::int32_t language : {0, 1, 0}) {
        ApplyCaptions(language, Main(), window->Statistics().Form());
        for (const CaptionRow& row : CaptionRows()) {
            ui::Form& form = row.window == CaptionWindow::Main ? Main() : window->Statistics().Form();
            ui::Control& control = form.Find<ui::Control>(row.control);
            const std::string expected(language == 0 ? row.polish : row.english);
            std::string shown;
            if (auto* label = dynamic_cast<ui::Label*>(&control)) {
                shown = label->Caption();
            } else if (auto* button = dynamic_cast<ui::Button*>(&control)) {
                shown = button->Caption();
            } else {
                // Captions sit on labels, buttons or edits. The cast to a reference throws
                // std::bad_cast for a control of another kind, so a table row naming one fails the
                // test.
                shown = dynamic_cast<ui::Edit&>(control).Text();
            }
            EXPECT_EQ(shown, expected) << row.control;
        }
    }
    EXPECT_EQ(Caption("LNUstawienia"), "Ustawienia");
    // The loop ended in Polish; a language number outside 0 and 1 must leave that caption
    // standing.
    ApplyCaptions(5, Main(), window->Statistics().Form());
    EXPECT_EQ(Caption("LNUstawienia"), "Ustawienia");
}

}  // namespace
}  // namespace bp::shell::testing
