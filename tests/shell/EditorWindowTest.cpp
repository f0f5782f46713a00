// The level editor through the window: F4 on the level in play as it started, typing pieces and reading
// the proof, test play and back, saving into "My levels", leaving with the question, and the game given
// back untouched.
#include <chrono>
#include <thread>

#include "ShellFixture.h"
#include "editor/MyLevels.h"
#include "levels/ParFile.h"

namespace bp::shell::testing {
namespace {

constexpr std::uint16_t kF4 = 115;
constexpr std::uint16_t kEnter = 13;
constexpr std::uint16_t kEscape = 27;
const ui::ShiftState kCtrl = ui::Shift::Ctrl;

class EditorWindowTest : public ShellTest {
  protected:
    LevelEditor& Editor() { return window->Editor(); }
    // Waits in real time for the proof worker, handling its message.
    void AwaitProof() {
        for (int i = 0; i < 2000 && !Editor().Proof(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            app->ProcessMessages();
        }
        ASSERT_TRUE(Editor().Proof().has_value());
    }
    std::string SidebarText() {
        std::string all;
        for (const std::string& line : Editor().Sidebar().Lines()) {
            all += line + "\n";
        }
        return all;
    }
    void Arrow(kernel::Direction d, ui::ShiftState shift = {}) { Key(static_cast<std::uint16_t>(d), shift); }
};

TEST_F(EditorWindowTest, OpensOnTheLevelAsItStartedAndGivesTheGameBackAsItWas) {
    Start();
    EnterNewPlayer("Ola");
    Keys("r");  // the keeper has moved: the editor still shows the start
    const core::Board inPlay = Game().board;
    const core::GameState state = Game().state;
    Key(kF4);
    ASSERT_TRUE(Editor().Drawing());
    EXPECT_EQ(Editor().Model()->board().keeper, (kernel::CellPos{2, 2}));
    EXPECT_EQ(Editor().Model()->cursor(), (kernel::CellPos{1, 1}));
    EXPECT_TRUE(Named("PEdytor").Visible());
    AwaitProof();
    EXPECT_NE(SidebarText().find("1 keeper, 1 ball, 1 hole, room closed"), std::string::npos)
        << SidebarText();
    EXPECT_NE(SidebarText().find("Proven: fewest pushes 2"), std::string::npos) << SidebarText();

    Keys("r");  // arrows move the cursor, not the keeper
    EXPECT_EQ(Editor().Model()->cursor(), (kernel::CellPos{2, 1}));
    Key(kEscape);  // nothing changed: no question
    EXPECT_FALSE(Editor().Drawing());
    EXPECT_FALSE(Named("PEdytor").Visible());
    EXPECT_EQ(Game().board, inPlay);
    EXPECT_EQ(Game().state.moveCount, state.moveCount);
    EXPECT_FALSE(Game().state.anonymousMode);
    Keys("rr");  // play goes on where it stopped: the level is solved
    EXPECT_EQ(Game().state.currentLevel, 2);
}

TEST_F(EditorWindowTest, TypedLevelIsProvenTestPlayedAndSaved) {
    Start();
    Key(kF4);  // no level in play: a walled 10 x 8 room
    ASSERT_TRUE(Editor().Drawing());
    EXPECT_EQ(Editor().Model()->board().width, 10);
    Arrow(kernel::Direction::Right);
    Arrow(kernel::Direction::Down);
    Type("@");
    Arrow(kernel::Direction::Right);
    Type("$");
    Arrow(kernel::Direction::Right);
    Type(".");
    AwaitProof();
    EXPECT_NE(SidebarText().find("Proven: fewest pushes 1"), std::string::npos) << SidebarText();

    Key(kEnter);  // test play: normal play of the drawing
    EXPECT_TRUE(Editor().TestPlaying());
    EXPECT_FALSE(Named("PEdytor").Visible());
    Keys("l");
    Key(kEscape);  // back to the editor as it was
    EXPECT_TRUE(Editor().Drawing());
    EXPECT_EQ(Editor().Model()->board().keeper, (kernel::CellPos{2, 2}));

    Key('S', kCtrl);
    const std::string set = editor::MyLevelsPath(Game().folders);
    const levels::LevelSetContents saved = levels::ReadLevelSet(set);
    ASSERT_EQ(saved.levels.size(), 1U);
    EXPECT_EQ(levels::PlaceLevelRows(saved.levels[0], "My levels", 1).keeper, (kernel::CellPos{2, 2}));
    EXPECT_EQ(levels::ReadParFile(levels::ParPathFor(set)).at(1), (levels::Par{1, true}));
    EXPECT_EQ(MessageTexts().back(), "Saved: The level was saved as level 1 of \"My levels\" (par 1).");
    const auto& list = Named<ui::ListBox>("MUstawieniaZestawy");
    bool listed = false;
    for (int i = 0; i < list.Count(); ++i) {
        listed = listed || list.Item(i) == "My levels";
    }
    EXPECT_TRUE(listed);

    // A second save replaces the level it made; leaving after a save asks nothing.
    Arrow(kernel::Direction::Right);
    Type("#");
    Key('S', kCtrl);
    EXPECT_EQ(levels::ReadLevelSet(set).levels.size(), 1U);
    Key(kEscape);
    EXPECT_FALSE(Editor().Drawing());
}

TEST_F(EditorWindowTest, LeavingAChangedLevelAsksAndUndoTakesItBack) {
    Start();
    EnterNewPlayer("Ola");
    const core::Board inPlay = Game().board;
    Key(kF4);
    Arrow(kernel::Direction::Down);
    Type("-");
    EXPECT_TRUE(Editor().Model()->Changed());
    Key(kEscape);
    EXPECT_TRUE(Editor().Asking());
    Key(kEscape);  // go back to editing
    EXPECT_FALSE(Editor().Asking());
    EXPECT_TRUE(Editor().Drawing());
    Key('Z', kCtrl);
    EXPECT_FALSE(Editor().Model()->Changed());
    Key('Y', kCtrl);
    Arrow(kernel::Direction::Right, kCtrl);  // one column more
    EXPECT_EQ(Editor().Model()->board().width, 8);
    Key(kEscape);
    ASSERT_TRUE(Editor().Asking());
    Key(kEnter);  // discard
    EXPECT_FALSE(Editor().Drawing());
    EXPECT_EQ(Game().board, inPlay);
    EXPECT_TRUE(Game().state.playAllowed);
}

}  // namespace
}  // namespace bp::shell::testing
