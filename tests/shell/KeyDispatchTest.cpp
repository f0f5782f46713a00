// The window's key handling runs from the game's one key table: keys pressed on the real window, with a
// level in play, do what the table says they mean.
#include <optional>

#include "ShellFixture.h"

namespace bp::shell::testing {
namespace {

// Plays lists of key presses on the real window and compares what can be seen afterwards: the
// keeper's cell, the effects setting, the records view and whether the application has ended. Each
// case is one row of data run by the same test body on a freshly started level, so a new key needs
// only a new row.
struct Press {
    std::uint16_t key;
    ui::ShiftState shift;
};

struct DispatchCase {
    const char* name;
    std::vector<Press> presses;
    kernel::CellPos keeper;  // where the keeper stands afterwards (it starts on 2,2)
    // These defaults are the state when no key has changed anything, so a row names only what
    // differs, up to the last field it needs.
    bool effectsOn = true;
    bool recordsShown = false;
    bool terminated = false;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const DispatchCase& c, std::ostream* os) {
    *os << c.name;
}

class KeyDispatch : public ShellTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(KeyDispatch, KeysOnTheWindowDoWhatTheTableSays) {
    const DispatchCase& c = GetParam();
    Start();
    EnterNewPlayer("Ola");
    // The expected cells only mean something from this start, so a different level stops the test
    // before any key is sent.
    ASSERT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    for (const Press& press : c.presses) {
        Key(press.key, press.shift);
    }
    EXPECT_EQ(Game().board.keeper, c.keeper);
    EXPECT_EQ(Game().settings.EffectsOn, c.effectsOn);
    EXPECT_EQ(Named("PRekordy").Visible(), c.recordsShown);
    EXPECT_EQ(app->Terminated(), c.terminated);
}

const Press kRight{ui::vk::kRight, {}};
const Press kCtrlZ{ui::vk::Letter('Z'), ui::Shift::Ctrl};
const Press kF2{ui::vk::kF2, {}};

// A case often needs a first step right, from 2,2 to 3,2, to make its effect visible: undo and
// restart return to 2,2, while plain Z leaves the keeper on 3,2. In the records view the same
// arrow leaves him on 2,2. The last argument turns each case's name into the test's name, so names
// must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Window, KeyDispatch,
    ::testing::Values(
        DispatchCase{"ArrowMoves", {kRight}, {3, 2}},
        DispatchCase{"CtrlZTakesBack", {kRight, kCtrlZ}, {2, 2}},
        DispatchCase{"CtrlYRedoes", {kRight, kCtrlZ, {ui::vk::Letter('Y'), ui::Shift::Ctrl}}, {3, 2}},
        DispatchCase{"CtrlShiftZRedoes",
                     {kRight, kCtrlZ, {ui::vk::Letter('Z'), ui::Shift::Ctrl | ui::Shift::Shift}},
                     {3, 2}},
        DispatchCase{"PlainZDoesNothing", {kRight, {ui::vk::Letter('Z'), {}}}, {3, 2}},
        DispatchCase{"AltRRestarts", {kRight, {ui::vk::Letter('R'), ui::Shift::Alt}}, {2, 2}},
        DispatchCase{"AltETogglesEffects", {{ui::vk::Letter('E'), ui::Shift::Alt}}, {2, 2}, false},
        DispatchCase{"F2OpensTheRecordsView", {kF2}, {2, 2}, true, true},
        DispatchCase{"TheRecordsViewTakesEveryKeyEscClosesIt", {kF2, kRight, {ui::vk::kEscape, {}}}, {2, 2}},
        DispatchCase{"AltXQuits", {{ui::vk::Letter('X'), ui::Shift::Alt}}, {2, 2}, true, false, true}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

}  // namespace
}  // namespace bp::shell::testing
