// The message loop: timers, re-entrant pumps, modal forms, errors leaving handlers, close requests and
// notifications posted from other threads.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Fixture.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Timer.h"

namespace bp::ui::testing {
namespace {

// Drives the application's message loop through a simulated back end whose clock moves only when a
// test, a sleep or a wait moves it, so timer results are exact. Clicks, keys and close requests
// are queued first, and handlers run when ProcessMessages, Run or ShowModal pumps the queue.
// Handlers may pump again, which is how nested and modal loops arise. Most tests record what ran
// in counters or a log captured by reference and compare it after the pump returns.
class LoopTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        button = &form->Add<Button>("BMain");
        button->SetBounds(10, 10, 60, 20);
        other = &form->Add<Button>("BOther");
        other->SetBounds(100, 10, 60, 20);
    }
    // The point lies inside BMain, which spans x 10 to 69 and y 10 to 29. It only queues input, so
    // OnClick runs at the next pump.
    void ClickButton() { backend->Click(*form, 20, 20); }
    void ClickOther() { backend->Click(*form, 110, 20); }

    Button* button = nullptr;
    Button* other = nullptr;
};

TEST_F(LoopTest, TimerFiresInsideProcessMessagesWhenDueButNeverDuringSleep) {
    Timer timer(*app, "TDown");
    timer.SetInterval(50);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetEnabled(true);

    app->ProcessMessages();
    // 49 of the 50 ms have passed, so the timer must stay silent; the one further millisecond
    // below makes it due.
    backend->Advance(49);
    app->ProcessMessages();
    EXPECT_EQ(ticks, 0);
    backend->Advance(1);
    app->ProcessMessages();
    EXPECT_EQ(ticks, 1);

    // The sleep spans ten 50 ms periods, yet the count rises only from 1 to 2: missed periods are
    // not made up one by one.
    button->OnClick = [&] { app->Sleep(500); };
    ClickButton();
    app->ProcessMessages();
    EXPECT_EQ(backend->SleptMs(), 500u);
    EXPECT_EQ(ticks, 2) << "late ticks come as one, after the sleep";

    timer.SetEnabled(false);
    backend->Advance(1000);
    app->ProcessMessages();
    EXPECT_EQ(ticks, 2);
}

TEST_F(LoopTest, RunWaitsForTimersByTheBackEndClock) {
    Timer timer(*app, "TTop");
    timer.SetInterval(50);
    int ticks = 0;
    timer.OnTimer = [&] {
        if (++ticks == 19)
            app->Terminate();
    };
    timer.SetEnabled(true);
    // Nothing here advances the clock by hand; waiting inside Run does it. The 19th tick ends the
    // run, so the clock must read 19 * 50 = 950 ms.
    app->Run();
    EXPECT_EQ(ticks, 19);
    EXPECT_EQ(backend->TicksMs(), 950u);
}

TEST_F(LoopTest, TimerHandlerMayPumpAndMayStopItself) {
    Timer timer(*app, "TTop");
    timer.SetInterval(50);
    std::vector<std::string> log;
    timer.OnTimer = [&] {
        log.push_back("tick");
        // The timer is switched off before the nested pump, so that pump cannot start this handler
        // again.
        timer.SetEnabled(false);
        app->ProcessMessages();  // the click queued meanwhile runs inside the tick
        log.push_back("tick done");
    };
    button->OnClick = [&] { log.push_back("click"); };
    timer.SetEnabled(true);
    backend->Advance(50);
    ClickButton();
    app->ProcessMessages();  // the click first, then the due tick
    // The timer is off by now, so another 50 ms brings no tick and only the click is logged.
    backend->Advance(50);
    ClickButton();
    app->ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"click", "tick", "tick done", "click"}));

    log.clear();
    timer.SetEnabled(true);
    backend->Advance(50);
    app->ProcessMessages();
    // Queued after the last pump, so the log must not contain it: a click alone runs no handler.
    ClickButton();
    EXPECT_EQ(log, (std::vector<std::string>{"tick", "tick done"}));
}

TEST_F(LoopTest, HandlerIsEnteredAgainFromAPump) {
    std::vector<std::string> log;
    int depth = 0;
    button->OnClick = [&] {
        ++depth;
        log.push_back("enter " + std::to_string(depth));
        // Only the outer call pumps. That pump takes the second queued click, so the second call
        // begins and ends before the first one leaves.
        if (depth == 1)
            app->ProcessMessages();
        log.push_back("leave " + std::to_string(depth));
        --depth;
    };
    ClickButton();
    ClickButton();
    app->ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"enter 1", "enter 2", "leave 2", "leave 1"}));
}

TEST_F(LoopTest, ModalFormBlocksInputToTheMainFormUntilItCloses) {
    Form stats(*app, "FStatystyka");
    stats.SetBounds(300, 200, 120, 80);
    auto& close = stats.Add<Button>("BStatystykaClose");
    close.SetBounds(10, 50, 100, 20);
    close.OnClick = [&] { stats.SetModalResult(kModalOk); };

    int mainClicks = 0;
    int mainKeys = 0;
    // Starts at a value set before the dialog runs, so the kModalOk check also proves that
    // ShowModal returned.
    int result = -1;
    bool mainShownDuring = false;
    form->OnKeyDown = [&](std::uint16_t&, ShiftState) { ++mainKeys; };
    button->OnClick = [&] {
        ++mainClicks;
        // Only the first click opens the dialog; the click at the end of the test must count
        // without starting another modal loop.
        if (mainClicks == 1)
            result = stats.ShowModal();
    };
    // OnShow runs inside ShowModal, which makes it the place to queue input for the modal loop.
    // The last click, at (20, 60), hits the close button, whose modal result ends that loop.
    stats.OnShow = [&] {
        mainShownDuring = form->Visible();
        ClickButton();  // dropped: the main window takes no input now
        backend->KeyDown(*form, vk::kEscape);
        backend->Click(stats, 20, 60);
    };
    ClickButton();
    app->ProcessMessages();

    EXPECT_EQ(result, kModalOk);
    EXPECT_EQ(mainClicks, 1);
    EXPECT_EQ(mainKeys, 0);
    EXPECT_TRUE(mainShownDuring);
    EXPECT_FALSE(stats.Visible());
    EXPECT_TRUE(backend->WindowOf(stats).modal);
    EXPECT_EQ(backend->FocusedWindow(), form->Window()) << "the main window did not get the keyboard back";

    // Afterwards the main form takes input again.
    ClickButton();
    app->ProcessMessages();
    EXPECT_EQ(mainClicks, 2);
}

TEST_F(LoopTest, CloseRequestEndsAModalLoopWithCancel) {
    Form stats(*app, "FStatystyka");
    stats.SetBounds(0, 0, 50, 50);
    stats.OnShow = [&] { backend->RequestClose(stats.Window()); };
    // ShowModal pumps on its own, so no ProcessMessages call is needed. Closing the dialog's
    // window ends only the modal loop, and the application is not terminated.
    EXPECT_EQ(stats.ShowModal(), kModalCancel);
    EXPECT_FALSE(app->Terminated());
}

TEST_F(LoopTest, ExceptionLeavingAHandlerIsShownAndTheLoopGoesOn) {
    app->SetTitle("ballpush");
    int otherClicks = 0;
    button->OnClick = [] { throw std::runtime_error("Level file missing"); };
    other->OnClick = [&] { ++otherClicks; };
    // Windows-1250 text from the game is shown as UTF-8.
    Timer timer(*app, "TTop");
    timer.SetInterval(10);
    timer.OnTimer = [&] {
        // Switched off before the throw, since nothing after it in the handler would run and a
        // timer left on could raise the error again.
        timer.SetEnabled(false);
        // The literal is split because "d" is a hex digit and would otherwise be read as part of
        // the \xB9 escape.
        throw Error(
            "B\xB3\xB9"
            "d odczytu");
    };
    timer.SetEnabled(true);

    ClickButton();
    ClickOther();
    backend->Advance(10);
    app->ProcessMessages();

    // This click was queued behind the failing one, so a count of 1 shows that the same pump
    // carried on after the error.
    EXPECT_EQ(otherClicks, 1);
    ASSERT_EQ(backend->MessageBoxes().size(), 2u);
    EXPECT_EQ(backend->MessageBoxes()[0].text, "Level file missing");
    EXPECT_EQ(backend->MessageBoxes()[0].caption, "ballpush");
    EXPECT_EQ(backend->MessageBoxes()[0].owner, form->Window());
    // Each Windows-1250 byte became two UTF-8 bytes: \xB3 is \xC5\x82 and \xB9 is \xC4\x85.
    EXPECT_EQ(backend->MessageBoxes()[1].text,
              "B\xC5\x82\xC4\x85"
              "d odczytu");
}

TEST_F(LoopTest, ExceptionInsideANestedPumpSkipsOnlyTheInnerHandler) {
    std::vector<std::string> log;
    button->OnClick = [&] {
        log.push_back("outer");
        // The inner exception is caught and shown by this nested pump, so it does not unwind
        // through the outer handler and the line below still runs.
        app->ProcessMessages();
        log.push_back("outer goes on");
    };
    other->OnClick = [&] {
        log.push_back("inner");
        throw std::runtime_error("inner failed");
    };
    ClickButton();
    ClickOther();
    app->ProcessMessages();
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "outer goes on"}));
    EXPECT_EQ(backend->MessageBoxes().size(), 1u);
}

TEST_F(LoopTest, CloseRequestGoesToTheHandlerOrClosesTheMainForm) {
    int requests = 0;
    // With a handler set, a close request is only reported and the main form stays open, whether
    // or not the request names a window. Without one, the request closes the main form and
    // terminates the application.
    app->OnCloseRequest = [&] { ++requests; };
    backend->RequestClose(form->Window());
    backend->RequestClose();  // a signal
    app->ProcessMessages();
    EXPECT_EQ(requests, 2);
    EXPECT_FALSE(app->Terminated());

    app->OnCloseRequest = nullptr;
    bool closed = false;
    form->OnClose = [&] { closed = true; };
    backend->RequestClose(form->Window());
    app->ProcessMessages();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(app->Terminated());
}

TEST_F(LoopTest, NotificationPostedFromAnotherThreadRunsOnTheLoop) {
    const std::thread::id loopThread = std::this_thread::get_id();
    std::thread::id ranOn;
    int runs = 0;
    const int code = app->RegisterNotification([&] {
        ranOn = std::this_thread::get_id();
        ++runs;
    });
    std::thread poster([&] { app->PostNotification(code); });
    // Joining first means the post is complete, so a count still at 0 shows that posting only
    // queues the callback and does not run it on the posting thread.
    poster.join();
    EXPECT_EQ(runs, 0);
    app->ProcessMessages();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ranOn, loopThread);
}

TEST_F(LoopTest, DesktopServicesReachTheBackEnd) {
    app->MessageBox("Gracz o takim imieniu ju\xBF jest",
                    "B\xB3\xB9"
                    "d");
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(backend->MessageBoxes()[0].text, "Gracz o takim imieniu ju\xC5\xBC jest");
    EXPECT_EQ(backend->MessageBoxes()[0].caption,
              "B\xC5\x82\xC4\x85"
              "d");

    app->OpenDocument("/game/Help/Help.htm");
    EXPECT_EQ(backend->OpenedDocuments(), std::vector<std::string>{"/game/Help/Help.htm"});

    app->Minimize();
    EXPECT_TRUE(backend->WindowOf(*form).minimized);

    backend->SetWorkArea({0, 24, 1280, 976});
    EXPECT_EQ(app->WorkArea(), (Rect{0, 24, 1280, 976}));

    // Measured as a difference, so the check does not depend on what the clock read before.
    const std::uint64_t before = backend->TicksMs();
    app->Sleep(1500);
    EXPECT_EQ(backend->TicksMs() - before, 1500u);
}

TEST_F(LoopTest, SleepShowsWhatWasDrawnButHandlesNothing) {
    auto& label = form->Add<Label>("LStatus1");
    label.SetBounds(0, 100, 200, 20);
    // A transparent label would let the form show through, and the pixel check below relies on the
    // label's own colour being painted.
    label.SetTransparent(false);
    label.SetColor(Color{250, 250, 0});
    int clicks = 0;
    other->OnClick = [&] { ++clicks; };
    ClickOther();
    // The click is already queued, so a count of 0 shows that Sleep dispatches no input, although
    // it does paint the pending label.
    app->Sleep(100);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Shown(5, 105), (Color{250, 250, 0}));
}

TEST(ApplicationObject, OnlyOneExistsAtATime) {
    Application first(std::make_unique<HeadlessBackend>());
    EXPECT_EQ(Application::Current(), &first);
    EXPECT_THROW(Application second(std::make_unique<HeadlessBackend>()), Error);
    EXPECT_THROW(Application none(nullptr), Error);
}

TEST(ApplicationObject, HeadlessWaitWithNothingToWaitForFailsInsteadOfHanging) {
    auto owned = std::make_unique<HeadlessBackend>();
    // Taken before the pointer is moved. Moving a unique_ptr leaves the object where it is, so the
    // reference stays valid while the application owns the back end.
    HeadlessBackend& backend = *owned;
    Application app(std::move(owned));
    Form main(app, "FGlowny");
    main.SetBounds(0, 0, 10, 10);
    // With no timer and no queued event the wait could never end, so Run throws. The application
    // stays usable, and the second Run ends through the close request made by the idle hook.
    EXPECT_THROW(app.Run(), Error);
    // The idle hook may end the run instead.
    backend.OnIdle = [&] { backend.RequestClose(); };
    app.Run();
    EXPECT_TRUE(app.Terminated());
}

}  // namespace
}  // namespace bp::ui::testing
