// What a key press in the main window means, decided without the window: from the key, the modifiers
// held, which of the menu, panels and views are open, and the play flags. This is the window's one key
// table: its key handler asks it, carries out the action, and consumes the key when told to.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Moves.h"

namespace bp::core {

struct KeyModifiers {
    bool shift = false;
    bool alt = false;
    bool ctrl = false;
    bool super = false;  // the desktop's key: a key pressed with it is meant for the desktop, not for play
};

struct KeyContext {
    bool menuVisible = false;       // the long menu
    bool newPlayerVisible = false;  // the new-player panel
    bool continueVisible = false;   // the continuation panel
    bool settingsVisible = false;   // the settings panel
    bool playAllowed = false;
    bool moveInProgress = false;
    bool musicOn = false;
    bool replayRunning = false;    // a replay of a best line is being played
    bool recordsViewOpen = false;  // the records view is shown
    bool hintRunning = false;      // a hint is being looked for
    bool editingText = false;      // an edit box with the focus takes typed keys
    bool editorOpen = false;       // the level editor is drawing (not test-playing)
    bool editorQuestion = false;   // the editor asks whether to discard the changes
    bool setlessPlay = false;      // a level outside any set is played: a test play or a fresh puzzle
    bool testPlay = false;         // that level is the editor's test play
    bool generating = false;       // a puzzle is being generated (Ctrl+G or F5)
};

enum class KeyAction {
    None,
    Move,              // KeyMove in `direction`
    ContinuePlayer,    // continue as the player selected in the continuation list
    ApplySettings,     // apply the settings panel
    ConfirmNewPlayer,  // enter the new player, as the panel's button does
    CloseMenuAndPanels,
    ToggleEffects,
    ToggleMusic,
    NextTrack,
    Quit,
    Restart,   // StartLevel(false)
    TakeBack,  // TakeBackMove
    Help,
    Redo,            // RedoNextMove
    Records,         // open the records view
    Replay,          // ReplayBest
    StopReplay,      // any key stops a running replay
    RecordsViewKey,  // the records view handles the key itself
    CancelHint,      // Esc while a hint is looked for
    Hint,            // H: look for the next push
    Paste,           // Ctrl+V: levels or a move line from the clipboard
    CopyLevel,       // Ctrl+C: the level in play, as it stood at its start, as text
    CopyMoves,       // Ctrl+Shift+C: the best line of the level, or the moves made so far
    OpenEditor,      // F4: the level editor on the level in play as it started
    FreshPuzzle,     // F5: a freshly generated puzzle
    CancelGenerate,  // Esc while a puzzle is being generated
    LeaveSetless,    // Esc in a test play (back to the editor) or a fresh puzzle (back to the game)
    SaveSetless,     // Ctrl+S on a fresh puzzle: into the player's own set
    EditorCursor,    // an arrow: the cursor moves in `direction`
    EditorGrow,      // Ctrl+arrow: one more row or column on that side
    EditorShrink,    // Ctrl+Shift+arrow: one less on that side
    EditorUndo,
    EditorRedo,
    EditorSave,         // Ctrl+S
    EditorGenerate,     // Ctrl+G: fill the room with a generated puzzle
    EditorBalls,        // a digit 2 to 8: the balls Ctrl+G places (`number`)
    EditorTestPlay,     // Enter
    EditorLeave,        // Esc: leave, asking first when something changed
    EditorDiscard,      // Enter on the question: leave without saving
    EditorKeepEditing,  // Esc on the question
};

struct KeyDecision {
    KeyAction action = KeyAction::None;
    std::optional<Direction> direction;
    bool consume = false;     // the key reaches no control
    std::int32_t number = 0;  // EditorBalls: how many

    friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};

KeyDecision MapKey(std::uint16_t key, KeyModifiers modifiers, const KeyContext& context);

// Whether the key is one of the game's additions to the original keys (H, F2, F3, F4, F5, Ctrl+Z,
// Ctrl+Y, Ctrl+Shift+Z, Ctrl+V, Ctrl+C, Ctrl+Shift+C), whatever it would do now.
bool IsAddedKey(std::uint16_t key, KeyModifiers modifiers);

}  // namespace bp::core
