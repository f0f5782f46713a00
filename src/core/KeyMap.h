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
};

struct KeyDecision {
    KeyAction action = KeyAction::None;
    std::optional<Direction> direction;
    bool consume = false;  // the key reaches no control

    friend bool operator==(const KeyDecision&, const KeyDecision&) = default;
};

KeyDecision MapKey(std::uint16_t key, KeyModifiers modifiers, const KeyContext& context);

// Whether the key is one of the game's additions to the original keys (H, F2, F3, Ctrl+Z, Ctrl+Y,
// Ctrl+Shift+Z, Ctrl+V, Ctrl+C, Ctrl+Shift+C), whatever it would do now.
bool IsAddedKey(std::uint16_t key, KeyModifiers modifiers);

}  // namespace bp::core
