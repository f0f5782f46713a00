// The main window's key table: what each key means with the menu, the panels and the play flags.
#include <gtest/gtest.h>

#include "core/KeyMap.h"

namespace bp::core {
namespace {

// One row of the key table: a key press and the state it meets, with the full decision expected.
// To cover a new rule, add a row to one of the suites below; the test body stays the same.
struct KeyCase {
    // Becomes the last part of the generated test's name, so it must be unique within its suite
    // and use only letters, digits or underscores, as GoogleTest requires.
    const char* name;
    // A virtual key code, not a typed character: 37 to 40 are Left, Up, Right and Down, 112 to 116
    // are F1 to F5, and letters are given as capitals whether or not Shift is held.
    std::uint16_t key;
    // Positional values run Shift, Alt, Ctrl. Super comes after them and is set by name in the one
    // row that needs it.
    KeyModifiers modifiers;
    // Rows name only the flags that matter and leave the rest at their defaults. Designated
    // initializers must follow the order in which the struct declares its fields.
    KeyContext context;
    // Action, direction, whether the key is consumed, and for the editor's digits a ball count.
    // Plain {} means the key has no meaning here and is left alone, which differs from {None,
    // nullopt, true}, where nothing happens but the key is still swallowed.
    KeyDecision expected;
};

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kAlt{false, true, false};

// The baseline for play: a level is open, nothing lies over it and no move is running. An empty
// context is not the same, since play is closed there and arrows are swallowed instead of moving.
KeyContext Playing() {
    return {.playAllowed = true};
}
// Play stays allowed, so where a key works under Playing() and not here, the running move is the
// reason.
KeyContext Busy() {
    return {.playAllowed = true, .moveInProgress = true};
}
// Play stays allowed here as well, which shows that the menu itself takes the arrows away from the
// keeper: Left gives a move under Playing() but {} here.
KeyContext MenuOpen() {
    return {.menuVisible = true, .playAllowed = true};
}

// Carries no state of its own. The suites below all run through this one fixture, and their
// prefixes keep equal row names in different suites apart.
class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, Decides) {
    const KeyCase& c = GetParam();
    // Compares the whole decision, so a right action with the wrong consumed flag or direction
    // fails too. The mapping gets all it needs as arguments, and no window has to exist.
    EXPECT_EQ(MapKey(c.key, c.modifiers, c.context), c.expected);
}

// Rows that differ in one thing pin down the rules. Arrows ignore modifiers, and are swallowed
// while play is closed or busy but left alone under the menu. Enter prefers continuing a player to
// applying settings when both are visible. Alt+E, Alt+M and Alt+X work without a level, Alt+N
// needs music, and Alt+R needs open play with no move running. Alt+Shift+R does nothing, so an
// extra modifier spoils a letter shortcut, while Backspace still takes back with Alt held.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        KeyCase{"ArrowMoves", 37, kNone, Playing(), {KeyAction::Move, Direction::Left, true}},
        KeyCase{"ArrowWithModifiersMoves",
                40,
                {true, true, true},
                Playing(),
                {KeyAction::Move, Direction::Down, true}},
        KeyCase{"ArrowWhileBusyIsSwallowed", 39, kNone, Busy(), {KeyAction::None, std::nullopt, true}},
        KeyCase{"ArrowWhilePlayClosedIsSwallowed", 38, kNone, {}, {KeyAction::None, std::nullopt, true}},
        KeyCase{"UpWithMenuGoesToTheList", 38, kNone, MenuOpen(), {}},
        KeyCase{"LeftWithMenuDoesNothing", 37, kNone, MenuOpen(), {}},
        KeyCase{"EnterContinuesBeforeApplying",
                13,
                kNone,
                {.continueVisible = true, .settingsVisible = true},
                {KeyAction::ContinuePlayer, std::nullopt, true}},
        KeyCase{"EnterAppliesSettings",
                13,
                kNone,
                {.settingsVisible = true},
                {KeyAction::ApplySettings, std::nullopt, true}},
        KeyCase{"EnterConfirmsNewPlayer",
                13,
                kNone,
                {.newPlayerVisible = true},
                {KeyAction::ConfirmNewPlayer, std::nullopt, true}},
        KeyCase{"EnterWithNothingOpen", 13, kNone, Playing(), {}},
        KeyCase{
            "EscClosesTheMenu", 27, kNone, MenuOpen(), {KeyAction::CloseMenuAndPanels, std::nullopt, true}},
        KeyCase{"EscWithNothingOpen", 27, kNone, Playing(), {}},
        KeyCase{"AltE", 'E', kAlt, {}, {KeyAction::ToggleEffects, std::nullopt, false}},
        KeyCase{"AltM", 'M', kAlt, {}, {KeyAction::ToggleMusic, std::nullopt, false}},
        KeyCase{"AltNWithMusic", 'N', kAlt, {.musicOn = true}, {KeyAction::NextTrack, std::nullopt, false}},
        KeyCase{"AltNWithoutMusic", 'N', kAlt, {}, {}},
        KeyCase{"AltX", 'X', kAlt, {}, {KeyAction::Quit, std::nullopt, false}},
        KeyCase{"AltR", 'R', kAlt, Playing(), {KeyAction::Restart, std::nullopt, false}},
        KeyCase{"AltRWhileBusy", 'R', kAlt, Busy(), {}},
        KeyCase{"CtrlR", 'R', {false, false, true}, Playing(), {}},
        KeyCase{"AltShiftR", 'R', {true, true, false}, Playing(), {}},
        KeyCase{"CtrlE", 'E', {false, false, true}, Playing(), {}},
        KeyCase{"Backspace", 8, kNone, Playing(), {KeyAction::TakeBack, std::nullopt, false}},
        KeyCase{"AltBackspace", 8, kAlt, Playing(), {KeyAction::TakeBack, std::nullopt, false}},
        KeyCase{"BackspaceWhileBusy", 8, kNone, Busy(), {}},
        KeyCase{"AltF1", 112, kAlt, {}, {KeyAction::Help, std::nullopt, false}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The keys the game added: none is consumed, none acts under the menu or a panel, and the combinations
// next to them stay without meaning.
constexpr KeyModifiers kCtrl{false, false, true};
// Shift and Ctrl together are a combination of their own, not Ctrl with something to ignore: with
// Z they redo where Ctrl alone takes back, and with Y they mean nothing.
constexpr KeyModifiers kCtrlShift{true, false, true};
// Taking back, redoing and replaying need open play, while the records on F2 also open with no
// level; a running move blocks F2 and Ctrl+Z alike. The panel rows set playAllowed on purpose:
// with play closed, Ctrl+Z and F3 would be refused anyway and the rows would say nothing about the
// panel.
INSTANTIATE_TEST_SUITE_P(
    AddedKeys, KeyTable,
    ::testing::Values(
        KeyCase{"CtrlZ", 'Z', kCtrl, Playing(), {KeyAction::TakeBack, std::nullopt, false}},
        KeyCase{"CtrlZWhileBusy", 'Z', kCtrl, Busy(), {}},
        KeyCase{"CtrlY", 'Y', kCtrl, Playing(), {KeyAction::Redo, std::nullopt, false}},
        KeyCase{"CtrlShiftZ", 'Z', kCtrlShift, Playing(), {KeyAction::Redo, std::nullopt, false}},
        KeyCase{"CtrlShiftY", 'Y', kCtrlShift, Playing(), {}},
        KeyCase{"CtrlAltZ", 'Z', {false, true, true}, Playing(), {}},
        KeyCase{"PlainZ", 'Z', kNone, Playing(), {}}, KeyCase{"CtrlYWithPlayClosed", 'Y', kCtrl, {}, {}},
        KeyCase{"CtrlZUnderThePanel", 'Z', kCtrl, {.newPlayerVisible = true, .playAllowed = true}, {}},
        KeyCase{"F2", 113, kNone, {}, {KeyAction::Records, std::nullopt, false}},
        KeyCase{"F2WhileBusy", 113, kNone, Busy(), {}}, KeyCase{"F2UnderTheMenu", 113, kNone, MenuOpen(), {}},
        KeyCase{"F3", 114, kNone, Playing(), {KeyAction::Replay, std::nullopt, false}},
        KeyCase{"F3WithPlayClosed", 114, kNone, {}, {}},
        KeyCase{"F3UnderTheSettings", 114, kNone, {.settingsVisible = true, .playAllowed = true}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The clipboard keys: like the other added keys none acts under the menu or a panel; a paste waits for a
// running move, copying never has to.
INSTANTIATE_TEST_SUITE_P(
    ClipboardKeys, KeyTable,
    ::testing::Values(
        KeyCase{"CtrlV", 'V', kCtrl, Playing(), {KeyAction::Paste, std::nullopt, false}},
        KeyCase{"CtrlVWithPlayClosed", 'V', kCtrl, {}, {KeyAction::Paste, std::nullopt, false}},
        KeyCase{"CtrlVWhileBusy", 'V', kCtrl, Busy(), {}},
        KeyCase{"CtrlVUnderTheMenu", 'V', kCtrl, MenuOpen(), {}},
        KeyCase{"CtrlShiftV", 'V', kCtrlShift, Playing(), {}},
        KeyCase{"CtrlC", 'C', kCtrl, Playing(), {KeyAction::CopyLevel, std::nullopt, false}},
        KeyCase{"CtrlCWhileBusy", 'C', kCtrl, Busy(), {KeyAction::CopyLevel, std::nullopt, false}},
        KeyCase{"CtrlShiftC", 'C', kCtrlShift, Playing(), {KeyAction::CopyMoves, std::nullopt, false}},
        KeyCase{"CtrlAltC", 'C', {false, true, true}, Playing(), {}},
        KeyCase{"PlainC", 'C', kNone, Playing(), {}},
        KeyCase{"CtrlCUnderTheSettings", 'C', kCtrl, {.settingsVisible = true, .playAllowed = true}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// What runs over the board takes the keys first: a replay stops at any key, the records view takes every
// key unless the menu lies over it, Esc cancels a running hint, H alone asks for one, and Backspace
// belongs to a focused edit box.
INSTANTIATE_TEST_SUITE_P(
    Overlays, KeyTable,
    ::testing::Values(KeyCase{"AnyKeyStopsAReplay",
                              'Q',
                              kNone,
                              {.playAllowed = true, .replayRunning = true},
                              {KeyAction::StopReplay, std::nullopt, true}},
                      KeyCase{"AltXDuringAReplayQuits",
                              'X',
                              kAlt,
                              {.playAllowed = true, .replayRunning = true},
                              {KeyAction::Quit, std::nullopt, true}},
                      KeyCase{"ArrowStopsAReplay",
                              37,
                              kNone,
                              {.playAllowed = true, .replayRunning = true},
                              {KeyAction::StopReplay, std::nullopt, true}},
                      KeyCase{"TheRecordsViewTakesArrows",
                              37,
                              kNone,
                              {.playAllowed = true, .recordsViewOpen = true},
                              {KeyAction::RecordsViewKey, std::nullopt, true}},
                      KeyCase{"TheMenuOverTheRecordsViewTakesEsc",
                              27,
                              kNone,
                              {.menuVisible = true, .recordsViewOpen = true},
                              {KeyAction::CloseMenuAndPanels, std::nullopt, true}},
                      KeyCase{"EscCancelsAHint",
                              27,
                              kNone,
                              {.playAllowed = true, .hintRunning = true},
                              {KeyAction::CancelHint, std::nullopt, true}},
                      KeyCase{"EscCancelsAHintBeforeClosingTheMenu",
                              27,
                              kNone,
                              {.menuVisible = true, .hintRunning = true},
                              {KeyAction::CancelHint, std::nullopt, true}},
                      KeyCase{"HAsksForAHint", 'H', kNone, Playing(), {KeyAction::Hint, std::nullopt, true}},
                      KeyCase{"ShiftHIsNoHint", 'H', {true, false, false}, Playing(), {}},
                      KeyCase{"CtrlHIsNoHint", 'H', kCtrl, Playing(), {}},
                      KeyCase{"SuperHIsNoHint", 'H', {.super = true}, Playing(), {}},
                      KeyCase{"HUnderTheMenuIsNoHint", 'H', kNone, MenuOpen(), {}},
                      KeyCase{
                          "BackspaceInAnEditBox", 8, kNone, {.playAllowed = true, .editingText = true}, {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// Play is left closed, so what a key does here comes from the editor and not from the board. The
// same key 37 that moves the keeper under Playing() moves the cursor here, and Ctrl+Z becomes the
// editor's own undo, which is consumed while the one in play is not. Rows for the discard question
// or a running fill add their flag to editorOpen, because each changes what Esc means.
KeyContext Editing() {
    return {.editorOpen = true};
}
// Open play on a level that belongs to no set. F2 and F3 lose their meaning although play is
// allowed, while Esc and Ctrl+S gain one. Esc goes to a running hint first: with both flags set
// the answer is CancelHint, and LeaveSetless comes only once no hint is running.
KeyContext FreshPuzzle() {
    return {.playAllowed = true, .setlessPlay = true};
}
// Sets testPlay on top of setlessPlay, so Esc leaves it just as it leaves a fresh puzzle and
// arrows still move the keeper. The extra flag takes away Ctrl+S and F5, which both do nothing
// here.
KeyContext TestPlay() {
    return {.playAllowed = true, .setlessPlay = true, .testPlay = true};
}

// The level editor takes every key while it draws; F4 and F5 open it and a fresh puzzle from play; Esc
// leaves a level played outside a set, and Ctrl+S keeps a fresh puzzle.
INSTANTIATE_TEST_SUITE_P(
    Editor, KeyTable,
    ::testing::Values(
        KeyCase{
            "ArrowMovesTheCursor", 37, kNone, Editing(), {KeyAction::EditorCursor, Direction::Left, true}},
        KeyCase{"CtrlArrowGrows", 39, kCtrl, Editing(), {KeyAction::EditorGrow, Direction::Right, true}},
        KeyCase{"CtrlShiftArrowShrinks",
                40,
                kCtrlShift,
                Editing(),
                {KeyAction::EditorShrink, Direction::Down, true}},
        KeyCase{"CtrlZUndoesAnEdit", 'Z', kCtrl, Editing(), {KeyAction::EditorUndo, std::nullopt, true}},
        KeyCase{"CtrlYRedoesAnEdit", 'Y', kCtrl, Editing(), {KeyAction::EditorRedo, std::nullopt, true}},
        KeyCase{"CtrlShiftZRedoesAnEdit",
                'Z',
                kCtrlShift,
                Editing(),
                {KeyAction::EditorRedo, std::nullopt, true}},
        KeyCase{"CtrlSSaves", 'S', kCtrl, Editing(), {KeyAction::EditorSave, std::nullopt, true}},
        KeyCase{"CtrlGGenerates", 'G', kCtrl, Editing(), {KeyAction::EditorGenerate, std::nullopt, true}},
        KeyCase{
            "DigitChoosesTheBalls", '5', kNone, Editing(), {KeyAction::EditorBalls, std::nullopt, true, 5}},
        KeyCase{"NineIsNoBallCount", '9', kNone, Editing(), {}},
        KeyCase{"ShiftDigitIsATypedPiece", '4', {true, false, false}, Editing(), {}},
        KeyCase{"HIsATypedCharacterNotAHint", 'H', kNone, Editing(), {}},
        KeyCase{"EnterTestPlays", 13, kNone, Editing(), {KeyAction::EditorTestPlay, std::nullopt, true}},
        KeyCase{"EscLeaves", 27, kNone, Editing(), {KeyAction::EditorLeave, std::nullopt, true}},
        KeyCase{"EnterDiscardsOnTheQuestion",
                13,
                kNone,
                {.editorOpen = true, .editorQuestion = true},
                {KeyAction::EditorDiscard, std::nullopt, true}},
        KeyCase{"EscKeepsEditingOnTheQuestion",
                27,
                kNone,
                {.editorOpen = true, .editorQuestion = true},
                {KeyAction::EditorKeepEditing, std::nullopt, true}},
        KeyCase{"EscStopsAFill",
                27,
                kNone,
                {.editorOpen = true, .generating = true},
                {KeyAction::CancelGenerate, std::nullopt, true}},
        KeyCase{"AltXQuitsFromTheEditor", 'X', kAlt, Editing(), {KeyAction::Quit, std::nullopt, false}},
        KeyCase{"F4OpensTheEditor", 115, kNone, Playing(), {KeyAction::OpenEditor, std::nullopt, true}},
        KeyCase{"F4WithNoLevel", 115, kNone, {}, {KeyAction::OpenEditor, std::nullopt, true}},
        KeyCase{"F4UnderTheMenu", 115, kNone, MenuOpen(), {}}, KeyCase{"F4WhileBusy", 115, kNone, Busy(), {}},
        KeyCase{"F5GivesAFreshPuzzle", 116, kNone, Playing(), {KeyAction::FreshPuzzle, std::nullopt, true}},
        KeyCase{"F5InATestPlay", 116, kNone, TestPlay(), {}},
        KeyCase{"EscStopsTheFreshPuzzleBeingMade",
                27,
                kNone,
                {.playAllowed = true, .generating = true},
                {KeyAction::CancelGenerate, std::nullopt, true}},
        KeyCase{"EscLeavesATestPlay", 27, kNone, TestPlay(), {KeyAction::LeaveSetless, std::nullopt, true}},
        KeyCase{
            "EscLeavesAFreshPuzzle", 27, kNone, FreshPuzzle(), {KeyAction::LeaveSetless, std::nullopt, true}},
        KeyCase{"EscInAFreshPuzzleCancelsAHintFirst",
                27,
                kNone,
                {.playAllowed = true, .hintRunning = true, .setlessPlay = true},
                {KeyAction::CancelHint, std::nullopt, true}},
        KeyCase{"CtrlSKeepsAFreshPuzzle",
                'S',
                kCtrl,
                FreshPuzzle(),
                {KeyAction::SaveSetless, std::nullopt, true}},
        KeyCase{"CtrlSInATestPlayDoesNothing", 'S', kCtrl, TestPlay(), {}},
        KeyCase{"ArrowsPlayATestPlay", 38, kNone, TestPlay(), {KeyAction::Move, Direction::Up, true}},
        KeyCase{"NoReplayOutsideASet", 114, kNone, FreshPuzzle(), {}},
        KeyCase{"NoRecordsOutsideASet", 113, kNone, FreshPuzzle(), {}}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace bp::core
