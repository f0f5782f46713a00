// The main window's key table. The order of the checks matters: a running replay and the records view
// take every key; then the arrows (they belong to the board unless the long menu is open), Esc for a
// running hint and H for a new one, Enter/Esc for the panels, the Alt shortcuts, Backspace and F1, and
// last the game's other additions: Ctrl+Z (a second undo key), Ctrl+Y and Ctrl+Shift+Z (redo), F2 (the
// records view), F3 (the replay of the best line), F4 (the level editor) and F5 (a fresh puzzle), and the
// clipboard: Ctrl+V (paste levels or moves), Ctrl+C (copy the level) and Ctrl+Shift+C (copy moves). The
// level editor has a table of its own, ahead of all of them while it is drawing.
#include "core/KeyMap.h"

namespace bp::core {

namespace {

constexpr std::uint16_t kBackspace = 8;
constexpr std::uint16_t kEnter = 13;
constexpr std::uint16_t kEscape = 27;
constexpr std::uint16_t kUp = 38;
constexpr std::uint16_t kDown = 40;
constexpr std::uint16_t kF1 = 112;
constexpr std::uint16_t kF2 = 113;
constexpr std::uint16_t kF3 = 114;
constexpr std::uint16_t kF4 = 115;
constexpr std::uint16_t kF5 = 116;
constexpr std::uint16_t kLetterH = 'H';

bool NoModifier(KeyModifiers m) {
    return !m.shift && !m.alt && !m.ctrl && !m.super;
}

bool MayPlay(const KeyContext& c) {
    return c.playAllowed && !c.moveInProgress;
}

// Enter, Esc, and Up/Down while the long menu is open: these end the handling whatever they did.
KeyDecision PanelKey(std::uint16_t key, const KeyContext& c) {
    if (key == kEnter) {
        if (c.continueVisible) {
            return {KeyAction::ContinuePlayer, std::nullopt, true};
        }
        if (c.settingsVisible) {
            return {KeyAction::ApplySettings, std::nullopt, true};
        }
        if (c.newPlayerVisible) {
            return {KeyAction::ConfirmNewPlayer, std::nullopt, true};
        }
    }
    if (key == kEscape && (c.newPlayerVisible || c.settingsVisible || c.continueVisible || c.menuVisible)) {
        return {KeyAction::CloseMenuAndPanels, std::nullopt, true};
    }
    return {};  // Up and Down go on to the focused list
}

KeyAction AltShortcut(std::uint16_t key, const KeyContext& c) {
    switch (key) {
        case 'E':
            return KeyAction::ToggleEffects;
        case 'M':
            return KeyAction::ToggleMusic;
        case 'N':
            return c.musicOn ? KeyAction::NextTrack : KeyAction::None;
        case 'X':
            return KeyAction::Quit;
        case 'R':
            return MayPlay(c) ? KeyAction::Restart : KeyAction::None;
        default:
            return KeyAction::None;
    }
}

bool AnythingOverTheBoard(const KeyContext& c) {
    return c.menuVisible || c.newPlayerVisible || c.continueVisible || c.settingsVisible;
}

KeyDecision MapAddedKey(std::uint16_t key, KeyModifiers m, const KeyContext& c) {
    // All of them act on the board or over it, so none acts while the menu or a panel lies over it.
    if (AnythingOverTheBoard(c)) {
        return {};
    }
    const bool onlyCtrl = m.ctrl && !m.alt && !m.shift;
    const bool ctrlShift = m.ctrl && m.shift && !m.alt;
    if (onlyCtrl && key == 'Z') {
        return {MayPlay(c) ? KeyAction::TakeBack : KeyAction::None, std::nullopt, false};
    }
    if ((onlyCtrl && key == 'Y') || (ctrlShift && key == 'Z')) {
        return {MayPlay(c) ? KeyAction::Redo : KeyAction::None, std::nullopt, false};
    }
    if (key == kF2 && !c.moveInProgress && !c.setlessPlay) {
        return {KeyAction::Records, std::nullopt, false};
    }
    if (key == kF3 && MayPlay(c) && !c.setlessPlay) {
        return {KeyAction::Replay, std::nullopt, false};
    }
    if (onlyCtrl && key == 'V') {
        return {c.moveInProgress ? KeyAction::None : KeyAction::Paste, std::nullopt, false};
    }
    if (onlyCtrl && key == 'C') {
        return {KeyAction::CopyLevel, std::nullopt, false};
    }
    if (ctrlShift && key == 'C') {
        return {KeyAction::CopyMoves, std::nullopt, false};
    }
    return {};
}

// The editor while it draws: arrows move the cursor, Ctrl+arrows grow and Ctrl+Shift+arrows shrink the
// room, Ctrl+Z/Ctrl+Y undo and redo, Ctrl+S saves, Ctrl+G generates, digits choose its balls, Enter
// test-plays and Esc leaves. Every other key goes on to the board, whose typed characters set cells.
KeyDecision MapEditorKey(std::uint16_t key, KeyModifiers m, const KeyContext& c) {
    if (c.editorQuestion) {
        if (key == kEnter) {
            return {KeyAction::EditorDiscard, std::nullopt, true};
        }
        return {key == kEscape ? KeyAction::EditorKeepEditing : KeyAction::None, std::nullopt, true};
    }
    if (c.generating) {
        return {key == kEscape ? KeyAction::CancelGenerate : KeyAction::None, std::nullopt, true};
    }
    const bool noModifier = !m.shift && !m.alt && !m.ctrl;
    const bool onlyCtrl = m.ctrl && !m.alt && !m.shift;
    const bool ctrlShift = m.ctrl && m.shift && !m.alt;
    if (const auto direction = DirectionFromKey(key)) {
        if (noModifier || (m.shift && !m.ctrl && !m.alt)) {
            return {KeyAction::EditorCursor, direction, true};
        }
        if (onlyCtrl) {
            return {KeyAction::EditorGrow, direction, true};
        }
        if (ctrlShift) {
            return {KeyAction::EditorShrink, direction, true};
        }
        return {KeyAction::None, std::nullopt, true};
    }
    if (onlyCtrl) {
        switch (key) {
            case 'Z':
                return {KeyAction::EditorUndo, std::nullopt, true};
            case 'Y':
                return {KeyAction::EditorRedo, std::nullopt, true};
            case 'S':
                return {KeyAction::EditorSave, std::nullopt, true};
            case 'G':
                return {KeyAction::EditorGenerate, std::nullopt, true};
            default:
                break;
        }
    }
    if (ctrlShift && key == 'Z') {
        return {KeyAction::EditorRedo, std::nullopt, true};
    }
    if (noModifier && key >= '2' && key <= '8') {
        return {KeyAction::EditorBalls, std::nullopt, true, key - '0'};
    }
    if (noModifier && key == kEnter) {
        return {KeyAction::EditorTestPlay, std::nullopt, true};
    }
    if (noModifier && key == kEscape) {
        return {KeyAction::EditorLeave, std::nullopt, true};
    }
    if (key == 'X' && m.alt && !m.shift && !m.ctrl) {
        return {KeyAction::Quit, std::nullopt, false};
    }
    if (key == kF1) {
        return {KeyAction::Help, std::nullopt, false};
    }
    return {};
}

// F4, F5, and the keys of a level played outside any set: Esc goes back, Ctrl+S keeps a fresh puzzle.
KeyDecision MapEditorEntryKey(std::uint16_t key, KeyModifiers m, const KeyContext& c) {
    if (key == kEscape && c.generating) {
        return {KeyAction::CancelGenerate, std::nullopt, true};
    }
    if (AnythingOverTheBoard(c) || c.moveInProgress || c.generating) {
        return {};
    }
    const bool noModifier = !m.shift && !m.alt && !m.ctrl;
    if (key == kF4 && noModifier && !c.testPlay) {
        return {KeyAction::OpenEditor, std::nullopt, true};
    }
    if (key == kF5 && noModifier && !c.testPlay) {
        return {KeyAction::FreshPuzzle, std::nullopt, true};
    }
    if (c.setlessPlay && key == kEscape && noModifier && !c.hintRunning) {
        return {KeyAction::LeaveSetless, std::nullopt, true};
    }
    if (c.setlessPlay && !c.testPlay && key == 'S' && m.ctrl && !m.alt && !m.shift) {
        return {KeyAction::SaveSetless, std::nullopt, true};
    }
    return {};
}

}  // namespace

KeyDecision MapKey(std::uint16_t key, KeyModifiers modifiers, const KeyContext& context) {
    if (context.replayRunning) {
        // Alt+X ends the game whatever runs; any other key only stops the replay.
        const bool quit = key == 'X' && modifiers.alt && !modifiers.shift && !modifiers.ctrl;
        return {quit ? KeyAction::Quit : KeyAction::StopReplay, std::nullopt, true};
    }
    if (context.recordsViewOpen && !context.menuVisible) {
        return {KeyAction::RecordsViewKey, std::nullopt, true};
    }
    if (context.editorOpen && !context.menuVisible) {
        return MapEditorKey(key, modifiers, context);
    }
    if (const KeyDecision entry = MapEditorEntryKey(key, modifiers, context);
        entry.action != KeyAction::None) {
        return entry;
    }
    if (const auto direction = DirectionFromKey(key); direction && !context.menuVisible) {
        if (MayPlay(context)) {
            return {KeyAction::Move, direction, true};
        }
        return {KeyAction::None, std::nullopt, true};
    }
    if (key == kEscape && context.hintRunning) {
        return {KeyAction::CancelHint, std::nullopt, true};
    }
    if (key == kLetterH && NoModifier(modifiers) && !AnythingOverTheBoard(context)) {
        return {KeyAction::Hint, std::nullopt, true};
    }
    if (key == kEnter || key == kEscape || key == kUp || key == kDown) {
        return PanelKey(key, context);
    }
    if (modifiers.alt && !modifiers.shift && !modifiers.ctrl) {
        if (const KeyAction action = AltShortcut(key, context); action != KeyAction::None) {
            return {action, std::nullopt, false};
        }
    }
    if (key == kBackspace) {
        // Backspace belongs to an edit box that has the focus (the new player's name), not to the game.
        const bool takeBack = MayPlay(context) && !context.editingText;
        return {takeBack ? KeyAction::TakeBack : KeyAction::None, std::nullopt, false};
    }
    if (key == kF1) {
        return {KeyAction::Help, std::nullopt, false};
    }
    return MapAddedKey(key, modifiers, context);
}

bool IsAddedKey(std::uint16_t key, KeyModifiers modifiers) {
    const bool onlyCtrl = modifiers.ctrl && !modifiers.alt && !modifiers.shift;
    const bool ctrlShift = modifiers.ctrl && modifiers.shift && !modifiers.alt;
    return (key == kLetterH && NoModifier(modifiers)) || key == kF2 || key == kF3 || key == kF4 ||
           key == kF5 || (onlyCtrl && (key == 'Z' || key == 'Y' || key == 'V' || key == 'C')) ||
           (ctrlShift && (key == 'Z' || key == 'C'));
}

}  // namespace bp::core
