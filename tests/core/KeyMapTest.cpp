// The main window's key table: what each key means with the menu, the panels and the play flags.
#include <gtest/gtest.h>

#include "core/KeyMap.h"

namespace bp::core {
namespace {

struct KeyCase {
    const char* name;
    std::uint16_t key;
    KeyModifiers modifiers;
    KeyContext context;
    KeyDecision expected;
};

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kAlt{false, true, false};

KeyContext Playing() {
    return {.playAllowed = true};
}
KeyContext Busy() {
    return {.playAllowed = true, .moveInProgress = true};
}
KeyContext MenuOpen() {
    return {.menuVisible = true, .playAllowed = true};
}

class KeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, Decides) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(MapKey(c.key, c.modifiers, c.context), c.expected);
}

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
constexpr KeyModifiers kCtrlShift{true, false, true};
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

}  // namespace
}  // namespace bp::core
