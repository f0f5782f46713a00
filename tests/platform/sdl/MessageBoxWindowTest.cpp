// The game's message box: text wraps inside the box, OK sits below it, and the modal loop closes on
// the right input while keeping the program's own events and quit requests for afterwards.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>

#include "platform/sdl/MessageBoxWindow.h"
#include "ui/Win1250.h"

namespace bp::platform::sdl {
namespace {

// Every character 6 pixels wide, lines 13 high: widths are known without a font file.
class FixedFont final : public ui::Font {
  public:
    static constexpr int kCharWidth = 6;
    ui::Size Measure(std::string_view text, bool) override {
        return {static_cast<int>(text.size()) * kCharWidth, 13};
    }
    int LineHeight(bool) override { return 13; }
    void Draw(ui::Bitmap&, int, int, std::string_view, ui::Color, bool, const ui::Rect&) override {}
};

struct WrapCase {
    const char* what;
    std::string text;
    int maxWidth;
    std::vector<std::string> expected;
};

TEST(MessageBoxWindowTest, WrapsAtBreaksThenWordsThenInsideLongWords) {
    const std::vector<WrapCase> cases = {
        {"fits on one line", "Brak pliku", 120, {"Brak pliku"}},
        {"line breaks, Windows style too", "one\r\ntwo\nthree", 120, {"one", "two", "three"}},
        {"empty line kept", "a\n\nb", 120, {"a", "", "b"}},
        {"CR alone breaks too, as the game's own messages join lines",
         "Brak pliku\rBy\xB3 to plik X\rGracz\r\nkoniec\r\rpo",
         120,
         {"Brak pliku", "By\xB3 to plik X", "Gracz", "koniec", "", "po"}},
        {"nothing at all", "", 120, {""}},
        {"words move to the next line", "aaa bbb ccc ddd", 42, {"aaa bbb", "ccc ddd"}},
        {"runs of spaces collapse", "aaa    bbb", 120, {"aaa bbb"}},
        {"a word wider than the box is cut", "xx abcdefghij yy", 24, {"xx", "abcd", "efgh", "ij", "yy"}},
        {"the rest of a cut word takes more words", "abcdefgh i", 36, {"abcdef", "gh i"}},
    };
    FixedFont font;
    for (const WrapCase& c : cases) {
        const std::vector<std::string> lines = WrapText(font, c.text, c.maxWidth);
        EXPECT_EQ(lines, c.expected) << c.what;
        for (const std::string& line : lines) {
            EXPECT_LE(font.Measure(line, false).width, c.maxWidth) << c.what << ": " << line;
        }
    }
}

TEST(MessageBoxWindowTest, LayoutHoldsTheTextAndPutsOkBelowIt) {
    FixedFont font;
    const std::string longText(300, 'w');
    for (const std::string& text : {std::string("Krótko"), longText, std::string("a\nb\nc\nd")}) {
        const MessageBoxLayout layout = LayOutMessageBox(font, "Błąd", text);
        const int textBottom =
            layout.textOrigin.y + static_cast<int>(layout.lines.size()) * layout.lineHeight;
        EXPECT_GE(layout.button.top, textBottom) << text;
        EXPECT_LE(layout.button.Bottom(), layout.size.height) << text;
        EXPECT_GE(layout.textOrigin.y, layout.titleBar.Bottom()) << text;
        for (const std::string& line : layout.lines) {
            EXPECT_LE(layout.textOrigin.x + font.Measure(line, false).width, layout.size.width) << text;
        }
        // OK centred.
        EXPECT_LE(std::abs(layout.button.left - (layout.size.width - layout.button.Right())), 1) << text;
    }
}

// The modal loop on SDL's dummy video driver, driven by events queued in advance or pushed as soon as
// the box's window appears.
class MessageBoxRunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    void TearDown() override { SDL_Quit(); }

    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Key(SDL_Keycode sym) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        return e;
    }
    static constexpr const char* kCaption = "Błąd";
    static constexpr const char* kText = "Coś poszło nie tak.";
    static void Run() { RunMessageBox(nullptr, {0, 0, 800, 600}, kCaption, kText); }
};

TEST_F(MessageBoxRunTest, EnterClosesAndKeepsProgramEventsAndQuitForLater) {
    const std::uint32_t programEvent = SDL_RegisterEvents(1);
    SDL_Event user{};
    user.type = programEvent;
    user.user.code = 7;
    Push(user);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    Push(Key(SDLK_a));  // not a closing key
    Push(Key(SDLK_RETURN));

    Run();

    SDL_Event after[4];
    const int n = SDL_PeepEvents(after, 4, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    bool sawUser = false;
    bool sawQuit = false;
    for (int i = 0; i < n; ++i) {
        sawUser = sawUser || (after[i].type == programEvent && after[i].user.code == 7);
        sawQuit = sawQuit || after[i].type == SDL_QUIT;
    }
    EXPECT_TRUE(sawUser);
    EXPECT_TRUE(sawQuit);
}

TEST_F(MessageBoxRunTest, CloseRequestClosesTheBoxAndIsKeptForTheGame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);

    Run();  // returns, or the test hangs and times out

    SDL_Event after{};
    ASSERT_EQ(SDL_PeepEvents(&after, 1, SDL_GETEVENT, SDL_QUIT, SDL_QUIT), 1);
}

TEST_F(MessageBoxRunTest, EscapeAndKeypadEnterClose) {
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_KP_ENTER, SDLK_SPACE}) {
        Push(Key(SDLK_b));  // taken by the box and dropped
        Push(Key(key));
        Push(Key(SDLK_c));  // after the box: left for the game
        Run();              // returns, or the test hangs and times out
        SDL_Event left[4];
        const int n = SDL_PeepEvents(left, 4, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN);
        ASSERT_EQ(n, 1) << "closing key " << key;
        EXPECT_EQ(left[0].key.keysym.sym, SDLK_c) << "closing key " << key;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
}

// Clicks go to the box's window, whose id is known only once it is shown.
struct ClickPlan {
    SDL_Point outside;
    SDL_Point onOk;
};

void PushButton(std::uint32_t window, std::uint32_t type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = window;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = p.x;
    e.button.y = p.y;
    SDL_PushEvent(&e);
}

int ClickWhenShown(void* data, SDL_Event* e) {
    auto* plan = static_cast<ClickPlan*>(data);
    if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) {
        const std::uint32_t box = e->window.windowID;
        // A click beside the button, a press beside it released on it, a press on it released beside
        // it: none of these closes.
        PushButton(box, SDL_MOUSEBUTTONDOWN, plan->outside);
        PushButton(box, SDL_MOUSEBUTTONUP, plan->outside);
        PushButton(box, SDL_MOUSEBUTTONDOWN, plan->outside);
        PushButton(box, SDL_MOUSEBUTTONUP, plan->onOk);
        PushButton(box, SDL_MOUSEBUTTONDOWN, plan->onOk);
        PushButton(box, SDL_MOUSEBUTTONUP, plan->outside);
        PushButton(box, SDL_MOUSEBUTTONDOWN, plan->onOk);
        PushButton(box, SDL_MOUSEBUTTONUP, plan->onOk);
        // Should the clicks not close the box, this does, and is used up: no clock decides.
        SDL_Event escape{};
        escape.type = SDL_KEYDOWN;
        escape.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&escape);
    }
    return 0;
}

TEST_F(MessageBoxRunTest, OnlyAClickOnOkCloses) {
    // The layout the real font gives, to aim at the button.
    const MessageBoxLayout layout =
        LayOutMessageBox(ui::Font::Window(), ui::Utf8ToCp1250(kCaption), ui::Utf8ToCp1250(kText));
    ClickPlan plan;
    plan.outside = {2, layout.size.height - 2};
    plan.onOk = {layout.button.left + layout.button.width / 2, layout.button.top + layout.button.height / 2};
    SDL_AddEventWatch(&ClickWhenShown, &plan);

    Run();

    SDL_DelEventWatch(&ClickWhenShown, &plan);
    // Closed by the last release, not earlier: no press or release is left over, and the Escape queued
    // after them was never needed.
    SDL_PumpEvents();
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP), 0);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1);
}

}  // namespace
}  // namespace bp::platform::sdl
