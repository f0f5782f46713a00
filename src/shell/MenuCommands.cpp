// The menu toggle, the menu's commands, and closing the panels by a board click or a cancel.
#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/RandomBoard.h"
#include "core/Replay.h"
#include "core/Walk.h"
#include "shell/TFGlowny.h"

namespace bp::shell {

// Closing takes the three sub-panels along and redraws the board they covered. Opening first
// brings the entries into line with the game, so they are right at the moment the menu appears.
void TFGlowny::LMenuKlikClick() {
    if (editor_.Drawing() || editor_.Generating()) {
        return;  // the editor is left with Esc, which asks about unsaved changes first
    }
    if (PMenuDlugie.Visible()) {
        PMenuDlugie.Hide();
        PNowyGracz.Hide();
        PKontynuacja.Hide();
        PUstawienia.Hide();
        // Lets waiting window messages run with the panels already hidden, before the board is
        // drawn.
        ProcessMessages();
        DrawBoard();
        return;
    }
    const core::GameState& state = game_.state;
    LGraczKontynuacja.SetEnabled(game_.registry.PlayerCount() >= 1);
    if (state.playAllowed) {
        LGraRestart.SetEnabled(true);
        // Taking back needs at least one move in the journal.
        LGraCofnij.SetEnabled(state.journalCount >= 1);
        LNStatystyka.SetEnabled(!state.anonymousMode);
    } else {
        // The statistics entry keeps its state, so a finished set's statistics can be seen again.
        LGraRestart.SetEnabled(false);
        LGraCofnij.SetEnabled(false);
    }
    PMenuDlugie.Show();
}

// Draws only for a panel that was really open; with none visible the board is left alone.
void TFGlowny::HideSubPanelsAndRedraw() {
    for (ui::Panel* panel : {&PNowyGracz, &PKontynuacja, &PUstawienia}) {
        if (panel->Visible()) {
            panel->Hide();
            DrawBoard();
        }
    }
}

void TFGlowny::ImTloClick() {
    PMenuDlugie.Hide();
    HideSubPanelsAndRedraw();
}

void TFGlowny::ImTloMouseDown(int x, int y) {
    PWynik.Hide();  // and until the next click
    // Checked before the press is passed on, so the click that stops a replay cannot also move
    // anything.
    if (game_.replay.running) {
        core::StopReplay(game_);  // a click stops a replay and does nothing else
        return;
    }
    core::BoardPress(game_, {x, y});
}

void TFGlowny::BAnulujNowyGraczClick() {
    PMenuDlugie.Hide();
    PNowyGracz.Hide();
    DrawBoard();
}

void TFGlowny::ImUstawieniaClick() {
    PMenuDlugie.Hide();
    PUstawienia.Hide();
    DrawBoard();
}

void TFGlowny::LGraRestartClick() {
    PMenuDlugie.Hide();
    PNowyGracz.Hide();
    PKontynuacja.Hide();
    core::StartLevel(game_, false);
}

void TFGlowny::LGraCofnijClick() {
    PKontynuacja.Hide();
    PNowyGracz.Hide();
    PMenuDlugie.Hide();
    ProcessMessages();
    core::TakeBackMove(game_);
}

void TFGlowny::LGraczNewClick() {
    PKontynuacja.Hide();
    PUstawienia.Hide();
    // A second click while the panel is open ends here, so a name being typed is neither selected
    // nor replaced.
    if (PNowyGracz.Visible()) {
        return;
    }
    ClearBoardArea();
    PNowyGracz.Show();
    ENowyGracz.SetFocus();
    ENowyGracz.SelectAll();
}

void TFGlowny::LGraczKontynuacjaClick() {
    PKontynuacja.Hide();
    PUstawienia.Hide();
    // Refilled on every click, while the panel is still hidden.
    FillContinuationList();
    PNowyGracz.Hide();
    ClearBoardArea();
    PKontynuacja.Show();
    MKontynuacjaGracz.SetFocus();
}

// The menu is left open behind the statistics; BStatystykaCloseClick hides it and redraws the
// cleared board.
void TFGlowny::LNStatystykaClick() {
    PKontynuacja.Hide();
    PNowyGracz.Hide();
    PUstawienia.Hide();
    ProcessMessages();
    FillStatistics(false);
    FStatystyka.Form().Find<ui::Control>("PStatystyka").Hide();
    ClearBoardArea();
    ShowStatisticsModal();
}

void TFGlowny::BStatystykaCloseClick() {
    PMenuDlugie.Hide();
    DrawBoard();
}

void TFGlowny::LGraczLosowoClick() {
    PKontynuacja.Hide();
    PNowyGracz.Hide();
    PMenuDlugie.Hide();
    // All four panels go before the new board is made, so none is left lying over it.
    PUstawienia.Hide();
    ProcessMessages();
    core::RandomBoard(game_);
}

// The area is cleared before the settings open, and the menu stays until ImUstawieniaClick closes
// both.
void TFGlowny::LNUstawieniaClick() {
    PKontynuacja.Hide();
    PNowyGracz.Hide();
    ProcessMessages();
    ClearBoardArea();
    ProcessMessages();
    OpenSettings();
    mUstawieniaSkorka.SetFocus();
}

void TFGlowny::LNPomocClick() {
    PKontynuacja.Hide();
    PNowyGracz.Hide();
    PMenuDlugie.Hide();
    ProcessMessages();
    ShowHelp();
}

}  // namespace bp::shell
