// Play beyond the arrow keys through the window: dragging a ball with the mouse, the hint key with its
// worker thread, its messages and its cancel, answers that come too late or never arrive, and the warning
// marks over dead balls.
#include <atomic>
#include <new>
#include <stdexcept>

#include "ShellFixture.h"
#include "render/DeadBallMark.h"
#include "shell/ShownText.h"

namespace bp::shell::testing {
namespace {

const std::vector<std::string> kOneBall{"########", "#      #", "# @$ . #", "#      #", "########"};
const std::vector<std::string> kHoleInCorner{"########", "#.     #", "# @$   #", "#      #", "########"};
const std::vector<std::string> kTwoBalls{"########", "#      #", "# @$ . #",
                                         "#  $ . #", "#      #", "########"};
// Pushing the ball left puts it against a wall with no hole: it is dead.
const std::vector<std::string> kDeadLeft{"#######", "#     #", "# $@  #", "#   . #", "#######"};
// Two balls that can reach holes alone, but the keeper never gets behind the lower one.
const std::vector<std::string> kStuck{"#######", "#.   .#", "#  $  #", "###$###", "# @   #", "#######"};

class PlayAssistTest : public ShellTest {
  protected:
    void StartWith(const std::vector<std::vector<std::string>>& levels) {
        WriteSet("Tervasol1-1", levels);
        Start();
        EnterNewPlayer("Ola");
        // The real solver, without the game's two seconds: on a busy machine, or under a sanitizer, the
        // clock must not decide what these small levels get.
        window->Assistant().SetHintFinder(
            [](const kernel::Board& board, double, const std::atomic<bool>* cancel) {
                return assist::FindHint(board, kPatientSeconds, cancel);
            });
    }
    static constexpr double kPatientSeconds = 600;
    void Drag(kernel::CellPos from, kernel::CellPos to) {
        const ui::Point a = CellPoint(from, 5, 5);
        const ui::Point b = CellPoint(to, 5, 5);
        backend->MouseDown(Main(), a.x, a.y);
        backend->MouseMove(Main(), b.x, b.y);
        backend->MouseUp(Main(), b.x, b.y);
        app->ProcessMessages();
    }
    // Waits for the worker's answer (the solver runs on its own thread) and handles its event.
    void AwaitHint() {
        window->Assistant().AwaitAnswer();
        app->ProcessMessages();
        EXPECT_FALSE(window->Assistant().HintRunning());
    }
    void Hint() {
        Key(ui::vk::Letter('H'));
        AwaitHint();
    }
    ui::Color CentreOf(kernel::CellPos cell) {
        const int t = Game().placement.tileSize;
        return Shown(CellPoint(cell, t / 2, t / 2));
    }
};

TEST_F(PlayAssistTest, DragPushesTheBallAlongTheRouteAndEachStepUndoes) {
    StartWith({kHoleInCorner, kOneBall});
    const kernel::Board start = Game().board;
    Drag({4, 3}, {6, 4});
    EXPECT_EQ(Game().board.Code({6, 4}), kernel::CellCode::Ball);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{6, 3}));
    EXPECT_EQ(Game().state.moveCount, 5);
    EXPECT_EQ(Game().state.pushCount, 3);
    for (int i = 0; i < 5; ++i) {
        Key(ui::vk::kBack);
    }
    EXPECT_EQ(Game().board, start);

    // A release on the ball itself, or a drag nowhere it can go, changes nothing; the latter is refused.
    sound.cues.clear();
    Drag({4, 3}, {4, 3});
    Drag({4, 3}, {1, 1});
    Drag({4, 3}, {12, 3});  // let go off the level: dropped without a sound
    EXPECT_EQ(Game().board, start);
    EXPECT_EQ(sound.cues, std::vector<core::Cue>{core::Cue::Blond});

    // A press beside the ball still walks.
    Drag({3, 4}, {3, 4});
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 4}));

    Drag({4, 3}, {2, 2});  // into the hole: the level is solved
    EXPECT_EQ(Game().state.currentLevel, 2);
}

TEST_F(PlayAssistTest, HintsSolveTheLevelPushByPushAndAreCounted) {
    StartWith({kTwoBalls, kOneBall});
    // The hourglass shows from the question until the answer is handled.
    window->Assistant().StartHint();
    EXPECT_EQ(backend->Cursor(), ui::CursorKind::Hourglass);
    AwaitHint();
    EXPECT_EQ(backend->Cursor(), ui::CursorKind::Default);
    EXPECT_EQ(Game().state.pushCount, 1);
    for (int pushes = 2; pushes <= 4; ++pushes) {
        Hint();
        EXPECT_EQ(Game().state.pushCount, pushes);
        if (pushes < 4) {
            EXPECT_EQ(Game().state.hintsUsed, pushes);
        }
    }
    EXPECT_EQ(Game().state.currentLevel, 2);
    EXPECT_EQ(Game().state.hintsUsed, 0);  // a new level starts without hints
    EXPECT_TRUE(backend->MessageBoxes().empty());
    EXPECT_EQ(backend->Cursor(), ui::CursorKind::Default);
}

// Keys typed in the pause after a solved level: the added ones (H, F2, Ctrl+Z) must not reach the next
// level, the arrows still do.
TEST_F(PlayAssistTest, KeysOfThePauseAfterASolveActOnTheNextLevelOnlyWhenTheyAreArrows) {
    StartWith({kOneBall, kOneBall});
    backend->onSleep = [&](int ms) {
        if (ms == 1500) {
            backend->KeyDown(Main(), ui::vk::Letter('H'), {});
            backend->KeyDown(Main(), ui::vk::kF2, {});
            backend->KeyDown(Main(), ui::vk::Letter('Z'), ui::Shift::Ctrl);
            backend->KeyDown(Main(), ui::vk::kDown, {});
        }
    };
    Keys("RR");
    backend->onSleep = nullptr;
    app->ProcessMessages();
    EXPECT_EQ(Game().state.currentLevel, 2);
    EXPECT_FALSE(window->Assistant().HintRunning());
    EXPECT_EQ(Game().state.hintsUsed, 0);
    EXPECT_FALSE(Named("PRekordy").Visible());
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 4}));  // the arrow moved the keeper down
    EXPECT_EQ(Game().state.journalCount, 1);                  // and Ctrl+Z did not take it back
}

// At the level's start (nothing made, or everything taken back) the level itself has no solution, and
// taking back moves cannot help; after a move only the position is lost.
TEST_F(PlayAssistTest, UnsolvablePositionsAreToldInTheInterfaceLanguage) {
    StartWith({kStuck, kDeadLeft});
    const auto said = [](text::TextId row, std::int32_t language) {
        return ShownText(text::TextId::HintTitle, language) + ": " + ShownText(row, language);
    };
    Hint();  // the solver proves it
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{said(text::TextId::HintLevelHasNoSolution, 1)});
    EXPECT_EQ(Game().state.pushCount, 0);
    EXPECT_EQ(Game().state.hintsUsed, 0);

    Game().settings.Language = 0;
    Key(ui::vk::kRight);
    Hint();
    ASSERT_EQ(MessageTexts().size(), 2u);
    EXPECT_EQ(MessageTexts()[1], said(text::TextId::HintNoLongerSolvable, 0));

    Key(ui::vk::kBack);
    Hint();
    ASSERT_EQ(MessageTexts().size(), 3u);
    EXPECT_EQ(MessageTexts()[2], said(text::TextId::HintLevelHasNoSolution, 0));
}

TEST_F(PlayAssistTest, EscCancelsAndPanelsOrModifiersKeepHFromAsking) {
    StartWith({kTwoBalls, kOneBall});
    const kernel::Board start = Game().board;
    // Both keys are queued before either is handled, so the answer always comes after the cancel.
    backend->KeyDown(Main(), ui::vk::Letter('H'));
    backend->KeyDown(Main(), ui::vk::kEscape);
    app->ProcessMessages();
    AwaitHint();
    EXPECT_EQ(Game().board, start);
    EXPECT_TRUE(backend->MessageBoxes().empty());
    EXPECT_EQ(backend->Cursor(), ui::CursorKind::Default);

    Key(ui::vk::Letter('H'), ui::Shift::Ctrl);
    OpenMenu();
    Key(ui::vk::Letter('H'));
    EXPECT_FALSE(window->Assistant().HintRunning());
    AwaitHint();
    EXPECT_EQ(Game().board, start);
}

TEST_F(PlayAssistTest, DeadBallsAreMarkedUntilUndoAndHintSaysSo) {
    StartWith({kDeadLeft, kOneBall});
    const ui::Color ballCentre = CentreOf({3, 3});
    EXPECT_NE(ballCentre, render::kDeadMarkColour);
    backend->ClearPresents();
    Key(ui::vk::kLeft);
    ASSERT_EQ(Game().board.Code({2, 3}), kernel::CellCode::Ball);
    EXPECT_EQ(window->Assistant().MarkedBalls(), (std::vector<kernel::CellPos>{{2, 3}}));
    EXPECT_EQ(CentreOf({2, 3}), render::kDeadMarkColour);
    // The mark stays inside the ball's cell: the step presents no more than the cells it changed.
    ui::Rect changed;
    for (const auto& present : backend->WindowOf(Main()).presents) {
        for (const ui::Rect& r : present) {
            changed = changed.Union(r);
        }
    }
    const int t = Game().placement.tileSize;
    const ui::Point first = CellPoint({2, 3}, 0, 0);
    EXPECT_TRUE((ui::Rect{first.x, first.y, 3 * t, t}.Contains({changed.left, changed.top})));
    EXPECT_LE(changed.width, 3 * t);
    EXPECT_LE(changed.height, t);

    Hint();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], ShownText(text::TextId::HintTitle, 1) + ": " +
                                     ShownText(text::TextId::HintNoLongerSolvable, 1));

    Key(ui::vk::kBack);
    EXPECT_TRUE(window->Assistant().MarkedBalls().empty());
    EXPECT_NE(CentreOf({2, 3}), render::kDeadMarkColour);
    EXPECT_NE(CentreOf({3, 3}), render::kDeadMarkColour);
}

// A worker that fails, whatever it throws, gives no hint: the player is told none was found and plays on.
TEST_F(PlayAssistTest, AFailingSolverGivesNoHintAndPlayGoesOn) {
    const std::function<void()> failures[] = {
        [] { throw std::bad_alloc(); },
        [] { throw std::runtime_error("the tables are broken"); },
        [] { throw 7; },
    };
    StartWith({kOneBall, kOneBall});
    const kernel::Board start = Game().board;
    std::size_t shown = 0;
    for (const auto& fail : failures) {
        window->Assistant().SetHintFinder([&fail](const kernel::Board&, double, const std::atomic<bool>*) {
            fail();
            return assist::Hint{};
        });
        Hint();
        EXPECT_EQ(Game().board, start);
        EXPECT_EQ(Game().state.hintsUsed, 0);
        EXPECT_EQ(backend->Cursor(), ui::CursorKind::Default);
        ASSERT_EQ(MessageTexts().size(), ++shown);
        EXPECT_EQ(MessageTexts().back(), ShownText(text::TextId::HintTitle, 1) + ": " +
                                             ShownText(text::TextId::HintNotFoundInTime, 1));
    }
    Keys("RR");
    EXPECT_EQ(Game().state.currentLevel, 2);
}

// The answer's event can be lost on its way (a full event queue): the window still takes the answer, the
// hourglass goes and H answers again.
TEST_F(PlayAssistTest, AnAnswerWhoseEventIsLostIsStillTaken) {
    StartWith({kTwoBalls, kOneBall});
    backend->losePosts = true;
    for (int pushes = 1; pushes <= 2; ++pushes) {
        Key(ui::vk::Letter('H'));
        window->Assistant().AwaitAnswer();
        app->ProcessMessages();
        EXPECT_EQ(backend->Cursor(), ui::CursorKind::Hourglass);
        backend->Advance(1000);
        app->ProcessMessages();
        EXPECT_FALSE(window->Assistant().HintRunning());
        EXPECT_EQ(backend->Cursor(), ui::CursorKind::Default);
        EXPECT_EQ(Game().state.pushCount, pushes);
    }
}

// An answer for a position the player has left while it was looked for is dropped: it would push from
// the wrong place.
TEST_F(PlayAssistTest, AnAnswerForALeftPositionIsDropped) {
    struct Case {
        const char* what;
        std::function<void()> before;  // played before H
        std::function<void()> during;  // played while the hint runs
    };
    const Case cases[] = {
        {"a step", [] {}, [this] { Key(ui::vk::kDown); }},
        {"an undo", [this] { Key(ui::vk::kDown); }, [this] { Key(ui::vk::kBack); }},
        {"a restart", [this] { Key(ui::vk::kDown); }, [this] { Key(ui::vk::Letter('R'), ui::Shift::Alt); }},
    };
    StartWith({kTwoBalls, kOneBall});
    std::atomic<bool> gate{false};
    window->Assistant().SetHintFinder(
        [&gate](const kernel::Board& board, double seconds, const std::atomic<bool>* cancel) {
            gate.wait(false);
            return assist::FindHint(board, seconds, cancel);
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Key(ui::vk::Letter('R'), ui::Shift::Alt);
        c.before();
        gate.store(false);
        Key(ui::vk::Letter('H'));
        ASSERT_TRUE(window->Assistant().HintRunning());
        c.during();
        const kernel::Board left = Game().board;
        const std::int32_t moves = Game().state.moveCount;
        gate.store(true);
        gate.notify_all();
        AwaitHint();
        EXPECT_EQ(Game().board, left);
        EXPECT_EQ(Game().state.moveCount, moves);
        EXPECT_EQ(Game().state.hintsUsed, 0);
        EXPECT_TRUE(backend->MessageBoxes().empty());
    }
}

// Closing the window while the solver works cancels it and waits for its thread; nothing is left running.
TEST_F(PlayAssistTest, ClosingTheWindowWhileAHintRunsCancelsIt) {
    StartWith({kTwoBalls, kOneBall});
    std::atomic<bool> sawCancel{false};
    window->Assistant().SetHintFinder(
        [&sawCancel](const kernel::Board&, double, const std::atomic<bool>* cancel) {
            cancel->wait(false);
            sawCancel.store(true);
            assist::Hint hint;
            hint.cancelled = true;
            return hint;
        });
    Key(ui::vk::Letter('H'));
    ASSERT_TRUE(window->Assistant().HintRunning());
    backend->RequestClose();
    app->ProcessMessages();
    EXPECT_FALSE(Main().Visible());
    window.reset();
    EXPECT_TRUE(sawCancel.load());
}

}  // namespace
}  // namespace bp::shell::testing
