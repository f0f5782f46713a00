// The main window's keyboard: every key is seen here before the focused control.
#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/Moves.h"
#include "core/Replay.h"
#include "shell/TFGlowny.h"

namespace bp::shell {

namespace {

bool OnlyAlt(ui::ShiftState shift) {
    return shift.Keys() == ui::ShiftState(ui::Shift::Alt);
}

}  // namespace

void TFGlowny::FormKeyDown(std::uint16_t& key, ui::ShiftState shift) {
    const std::uint16_t code = key;
    core::GameState& state = game_.state;

    // A replay stops at any key; the records view, while nothing lies over it, takes every key.
    if (game_.replay.running) {
        key = 0;
        core::StopReplay(game_);
        return;
    }
    if (PRekordy.Visible() && !PMenuDlugie.Visible()) {
        RecordsViewKeyDown(key);
        return;
    }

    if (const auto direction = kernel::DirectionFromKey(code); direction && !PMenuDlugie.Visible()) {
        key = 0;
        if (state.playAllowed && !state.moveInProgress) {
            core::KeyMove(game_, *direction);
        }
        return;
    }

    if (code == ui::vk::kEscape && assistant_.HintRunning()) {
        key = 0;
        assistant_.CancelHint();
        return;
    }
    if (code == ui::vk::Letter('H') && shift.Keys() == ui::ShiftState() && !PMenuDlugie.Visible() &&
        !PNowyGracz.Visible() && !PUstawienia.Visible() && !PKontynuacja.Visible()) {
        key = 0;
        assistant_.StartHint();
        return;
    }

    if (code == ui::vk::kReturn || code == ui::vk::kEscape || code == ui::vk::kUp || code == ui::vk::kDown) {
        if (code == ui::vk::kReturn) {
            // Only the first visible panel in this order takes the Enter.
            if (PKontynuacja.Visible()) {
                key = 0;
                PickFromContinuationList({});
            } else if (PUstawienia.Visible()) {
                key = 0;
                ApplySettings();
            } else if (PNowyGracz.Visible()) {
                key = 0;
                BWprowadzNowyGraczClick();
            }
        } else if (code == ui::vk::kEscape && (PNowyGracz.Visible() || PUstawienia.Visible() ||
                                               PKontynuacja.Visible() || PMenuDlugie.Visible())) {
            key = 0;
            PMenuDlugie.Hide();
            HideSubPanelsAndRedraw();
        }
        return;
    }

    if (OnlyAlt(shift)) {
        switch (code) {
            case ui::vk::Letter('E'):
                game_.settings.EffectsOn = !game_.settings.EffectsOn;
                break;
            case ui::vk::Letter('M'):
                sound_.ToggleMusic(game_.settings.MusicOn);
                break;
            case ui::vk::Letter('N'):
                if (game_.settings.MusicOn) {
                    sound_.NextTrack(true);
                }
                break;
            case ui::vk::Letter('X'):
                app_.Terminate();
                break;
            case ui::vk::Letter('R'):
                if (state.playAllowed && !state.moveInProgress) {
                    core::StartLevel(game_, false);
                }
                break;
            default:
                break;
        }
    }

    // Backspace belongs to an edit box that has the focus (the new player's name), not to the game.
    const ui::Control* focus = FGlowny.FocusedControl();
    const bool editing = focus != nullptr && focus->Showing() && focus->WantsTextInput();
    if (code == ui::vk::kBack && !editing) {
        core::TakeBackMove(game_);
    }
    if (code == ui::vk::kF1) {
        ShowHelp();
    }
    AddedKeyDown(code, shift);
}

}  // namespace bp::shell
