// The main window's keyboard: every key is seen here before the focused control. What a key means is
// decided by the game's one key table (core::MapKey); this carries the decision out.
#include "core/Journal.h"
#include "core/KeyMap.h"
#include "core/LevelFlow.h"
#include "core/Moves.h"
#include "core/Replay.h"
#include "shell/TFGlowny.h"

namespace bp::shell {

// Carries a key press to the part of the program that acts on it. FormKeyDown has KeyContextNow
// gather what is open and running, gives that to core::MapKey with the key and its modifiers, and
// hands the decision to RunKeyAction. That one calls the rules, the sound, the hint assistant, the
// level transfer or the editor. The context is gathered anew for each key, so a decision rests on
// the state just before its action. PauseBeforeNextLevel shares the modifier conversion to sort
// the input that comes in during a pause.
core::KeyContext TFGlowny::KeyContextNow() const {
    const core::GameState& state = game_.state;
    const ui::Control* focus = FGlowny.FocusedControl();
    core::KeyContext context;
    context.menuVisible = PMenuDlugie.Visible();
    context.newPlayerVisible = PNowyGracz.Visible();
    context.continueVisible = PKontynuacja.Visible();
    context.settingsVisible = PUstawienia.Visible();
    context.playAllowed = state.playAllowed;
    context.moveInProgress = state.moveInProgress;
    context.musicOn = game_.settings.MusicOn;
    context.replayRunning = game_.replay.running;
    context.recordsViewOpen = PRekordy.Visible();
    context.hintRunning = assistant_.HintRunning();
    // Focus can be null or rest on a control that isn't showing; neither counts as editing text.
    // The null test has to come first.
    context.editingText = focus != nullptr && focus->Showing() && focus->WantsTextInput();
    context.editorOpen = editor_.Drawing();
    context.editorQuestion = editor_.Asking();
    // True for a test play and for a fresh puzzle alike; testPlay on the next line tells the two
    // apart.
    context.setlessPlay = editor_.OwnsPlay();
    context.testPlay = editor_.TestPlaying();
    context.generating = editor_.Generating();
    return context;
}

namespace {
// The result is filled by position, so the order Shift, Alt, Ctrl, Super has to match the field
// order of core::KeyModifiers.
core::KeyModifiers ModifiersOf(ui::ShiftState shift) {
    const ui::ShiftState keys = shift.Keys();
    return {keys.Has(ui::Shift::Shift), keys.Has(ui::Shift::Alt), keys.Has(ui::Shift::Ctrl),
            keys.Has(ui::Shift::Super)};
}
}  // namespace

void TFGlowny::PauseBeforeNextLevel(std::int32_t milliseconds) {
    // The test gives false just for a key press that core::IsAddedKey accepts with its modifiers.
    // Other key presses, key releases and mouse events give true.
    app_.SleepSortingInput(milliseconds, [](const ui::Event& event) {
        return event.type != ui::EventType::KeyDown || !core::IsAddedKey(event.key, ModifiersOf(event.shift));
    });
}

// The key comes in by reference and carries the answer back: zero means it was used up here, an
// unchanged value leaves it for the focused control.
void TFGlowny::FormKeyDown(std::uint16_t& key, ui::ShiftState shift) {
    // The banner of a solve stays over the board until the next key; the key then does what it always does.
    PWynik.Hide();
    const core::KeyDecision decision = core::MapKey(key, ModifiersOf(shift), KeyContextNow());
    // The records view gets the key itself, not an action, and this path returns before the
    // consume flag is looked at.
    if (decision.action == core::KeyAction::RecordsViewKey) {
        RecordsViewKeyDown(key);
        return;
    }
    // Zeroing the key here can't disturb the action, because the decision was made from its value
    // beforehand.
    if (decision.consume) {
        key = 0;
    }
    RunKeyAction(decision);
}

// Carries out the decision without asking again whether the key was allowed; that was settled by
// core::MapKey from the context. RecordsViewKey does nothing here because FormKeyDown has already
// dealt with it.
void TFGlowny::RunKeyAction(const core::KeyDecision& decision) {
    switch (decision.action) {
        case core::KeyAction::None:
        case core::KeyAction::RecordsViewKey:
            break;
        case core::KeyAction::Move:
            // A Move decision must carry a direction: the optional is dereferenced without a test.
            core::KeyMove(game_, *decision.direction);
            break;
        case core::KeyAction::StopReplay:
            core::StopReplay(game_);
            break;
        case core::KeyAction::CancelHint:
            assistant_.CancelHint();
            break;
        case core::KeyAction::Hint:
            assistant_.StartHint();
            break;
        case core::KeyAction::ContinuePlayer:
            PickFromContinuationList({});
            break;
        case core::KeyAction::ApplySettings:
            ApplySettings();
            break;
        case core::KeyAction::ConfirmNewPlayer:
            BWprowadzNowyGraczClick();
            break;
        case core::KeyAction::CloseMenuAndPanels:
            PMenuDlugie.Hide();
            HideSubPanelsAndRedraw();
            break;
        case core::KeyAction::ToggleEffects:
            game_.settings.EffectsOn = !game_.settings.EffectsOn;
            break;
        case core::KeyAction::ToggleMusic:
            // The setting goes in by reference and the sound flips it, even the silent one.
            // Flipping it here as well, as the effects case does, would undo the change.
            sound_.ToggleMusic(game_.settings.MusicOn);
            break;
        case core::KeyAction::NextTrack:
            sound_.NextTrack(true);
            break;
        case core::KeyAction::Quit:
            core::StopReplay(game_);  // a running replay sees the game ending and stops at its next step
            app_.Terminate();
            break;
        case core::KeyAction::Restart:
            core::StartLevel(game_, false);
            break;
        case core::KeyAction::TakeBack:
            core::TakeBackMove(game_);
            break;
        case core::KeyAction::Help:
            ShowHelp();
            break;
        case core::KeyAction::Redo:
            core::RedoNextMove(game_);
            break;
        case core::KeyAction::Records:
            OpenRecordsView();
            break;
        case core::KeyAction::Replay:
            core::ReplayBest(game_);
            break;
        case core::KeyAction::Paste:
            transfer_.Paste();
            break;
        case core::KeyAction::CopyLevel:
            transfer_.CopyLevel();
            break;
        case core::KeyAction::CopyMoves:
            transfer_.CopyMoves();
            break;
        case core::KeyAction::OpenEditor:
            editor_.Open();
            break;
        case core::KeyAction::FreshPuzzle:
            editor_.StartFreshPuzzle();
            break;
        case core::KeyAction::CancelGenerate:
            // Just raises a flag. The job counts as running until its thread ends and the editor's
            // JobFinished joins it.
            editor_.CancelGenerate();
            break;
        case core::KeyAction::LeaveSetless:
            editor_.LeaveSetless();
            break;
        case core::KeyAction::SaveSetless:
            editor_.SaveFreshPuzzle();
            break;
        // The whole decision is passed on, since the editor also needs its direction or number. A
        // new editor action needs a case both here and in LevelEditor::Run.
        case core::KeyAction::EditorCursor:
        case core::KeyAction::EditorGrow:
        case core::KeyAction::EditorShrink:
        case core::KeyAction::EditorUndo:
        case core::KeyAction::EditorRedo:
        case core::KeyAction::EditorSave:
        case core::KeyAction::EditorGenerate:
        case core::KeyAction::EditorBalls:
        case core::KeyAction::EditorTestPlay:
        case core::KeyAction::EditorLeave:
        case core::KeyAction::EditorDiscard:
        case core::KeyAction::EditorKeepEditing:
            editor_.Run(decision);
            break;
    }
}

}  // namespace bp::shell
