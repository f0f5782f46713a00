// The back end on SDL's dummy video driver: SDL input arrives as the toolkit's events, the framebuffer
// reaches the window surface, and waits, wake-ups and signals behave as the message loop relies on.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdl/SdlBackend.h"
#include "ui/Error.h"

namespace bp::platform::sdl {
namespace {

class SdlBackendTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // No display is needed for these tests.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        backend_ = std::make_unique<SdlBackend>();
        window_ = backend_->CreateWindow("ballpush", {0, 0, 8, 6}, false);
        backend_->ShowWindow(window_, true);
        Drain();
    }

    void Drain() {
        ui::Event e;
        while (backend_->PollEvent(e)) {
        }
    }

    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    SDL_Event KeyDown(SDL_Keycode sym, std::uint16_t mod) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = window_;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        return e;
    }

    SDL_Event Button(bool down, std::uint8_t button, int x, int y, std::uint8_t clicks = 1) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window_;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.clicks = clicks;
        return e;
    }

    ui::Event Next() {
        ui::Event e;
        EXPECT_TRUE(backend_->PollEvent(e));
        return e;
    }

    std::unique_ptr<SdlBackend> backend_;
    ui::WindowId window_ = ui::kNoWindow;
};

TEST_F(SdlBackendTest, KeysArriveWithTheirCodeWindowAndModifiers) {
    Push(KeyDown(SDLK_r, KMOD_LALT));
    Push(KeyDown(SDLK_CAPSLOCK, KMOD_NONE));  // no code: not passed on
    Push(KeyDown(SDLK_KP_ENTER, KMOD_NONE));

    const ui::Event altR = Next();
    EXPECT_EQ(altR.type, ui::EventType::KeyDown);
    EXPECT_EQ(altR.window, window_);
    EXPECT_EQ(altR.key, 'R');
    EXPECT_EQ(altR.shift, ui::ShiftState(ui::Shift::Alt));
    EXPECT_EQ(Next().key, 13);
    ui::Event none;
    EXPECT_FALSE(backend_->PollEvent(none));
}

TEST_F(SdlBackendTest, PressCarriesItsButtonAndReleaseDoesNot) {
    Push(Button(true, SDL_BUTTON_LEFT, 3, 4));
    Push(Button(true, SDL_BUTTON_RIGHT, 3, 4));
    Push(Button(false, SDL_BUTTON_LEFT, 5, 2));
    Push(Button(true, SDL_BUTTON_LEFT, 5, 2, 2));

    const ui::Event down = Next();
    EXPECT_EQ(down.type, ui::EventType::MouseDown);
    EXPECT_EQ(down.button, ui::MouseButton::Left);
    EXPECT_EQ(down.x, 3);
    EXPECT_EQ(down.y, 4);
    EXPECT_EQ(down.shift, ui::ShiftState(ui::Shift::Left));
    EXPECT_EQ(Next().shift, ui::Shift::Left | ui::Shift::Right);
    const ui::Event up = Next();
    EXPECT_EQ(up.type, ui::EventType::MouseUp);
    EXPECT_EQ(up.button, ui::MouseButton::Left);
    EXPECT_EQ(up.shift, ui::ShiftState(ui::Shift::Right));
    const ui::Event doubleClick = Next();
    EXPECT_EQ(doubleClick.shift, ui::Shift::Left | ui::Shift::Right | ui::Shift::Double);
}

TEST_F(SdlBackendTest, EventsOfUnknownWindowsAreDropped) {
    SDL_Event stray = KeyDown(SDLK_a, KMOD_NONE);
    stray.key.windowID = window_ + 100;
    Push(stray);
    ui::Event e;
    EXPECT_FALSE(backend_->PollEvent(e));
}

TEST_F(SdlBackendTest, CloseRequestFromTheWindow) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = window_;
    Push(close);
    const ui::Event fromWindow = Next();
    EXPECT_EQ(fromWindow.type, ui::EventType::CloseRequest);
    EXPECT_EQ(fromWindow.window, window_);
}

// A polite kill must reach the program as a close request, so progress can be saved; that holds even
// when the signal was ignored by whoever started the program (a shell's background job).
class SignalCloseTest : public ::testing::TestWithParam<int> {};

TEST_P(SignalCloseTest, SignalBecomesACloseRequest) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::signal(GetParam(), SIG_IGN);
    SdlBackend backend;
    std::raise(GetParam());
    // SDL ends a round of polling at its own marker; the signal shows up within a few rounds.
    ui::Event e;
    bool got = false;
    for (int round = 0; round < 3 && !got; ++round)
        got = backend.PollEvent(e);
    ASSERT_TRUE(got);
    EXPECT_EQ(e.type, ui::EventType::CloseRequest);
    EXPECT_EQ(e.window, ui::kNoWindow);
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalCloseTest, ::testing::Values(SIGTERM, SIGINT));

TEST_F(SdlBackendTest, TextInputOnlyWhileAskedFor) {
    EXPECT_FALSE(SDL_IsTextInputActive());
    backend_->StartTextInput();
    EXPECT_TRUE(SDL_IsTextInputActive());
    backend_->StopTextInput();
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlBackendTest, WaitEndsAtItsTimeoutOrWhenAnotherThreadPosts) {
    ui::Event e;
    const std::uint64_t start = backend_->TicksMs();
    EXPECT_FALSE(backend_->WaitEvent(e, 30));
    EXPECT_GE(backend_->TicksMs() - start, 30U);

    std::thread poster([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        backend_->PostUserEvent(42);
    });
    const bool got = backend_->WaitEvent(e, -1);
    poster.join();
    ASSERT_TRUE(got);
    EXPECT_EQ(e.type, ui::EventType::User);
    EXPECT_EQ(e.code, 42);
}

TEST_F(SdlBackendTest, PresentShowsTheWholeFrameFirstThenOnlyTheDirtyRectangles) {
    SDL_Window* handle = SDL_GetWindowFromID(window_);
    ASSERT_NE(handle, nullptr);
    ui::Bitmap frame(8, 6);
    frame.Fill({200, 10, 10});
    // The first present fills the new surface whole whatever rectangles are named.
    const ui::Rect corner{0, 0, 1, 1};
    backend_->Present(window_, frame, {&corner, 1});
    SDL_Surface* surface = SDL_GetWindowSurface(handle);
    ASSERT_NE(surface, nullptr);
    auto pixel = [&](int x, int y) {
        std::uint32_t v = 0;
        std::memcpy(&v, static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
        ui::Color c;
        SDL_GetRGB(v, surface->format, &c.r, &c.g, &c.b);
        return c;
    };
    EXPECT_EQ(pixel(7, 5), (ui::Color{200, 10, 10}));

    frame.Fill({0, 0, 250});
    const ui::Rect dirty{2, 1, 3, 2};
    backend_->Present(window_, frame, {&dirty, 1});
    EXPECT_EQ(pixel(2, 1), (ui::Color{0, 0, 250}));
    EXPECT_EQ(pixel(4, 2), (ui::Color{0, 0, 250}));
    EXPECT_EQ(pixel(5, 2), (ui::Color{200, 10, 10}));

    // After an expose the next present is whole again.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = window_;
    Push(exposed);
    EXPECT_EQ(Next().type, ui::EventType::Expose);
    backend_->Present(window_, frame, {&dirty, 1});
    EXPECT_EQ(pixel(7, 5), (ui::Color{0, 0, 250}));
}

// At scale 2 the toolkit keeps its own pixels: the window is twice its bounds, a present fills 2 x 2
// squares, mouse positions come back halved and the work area is the screen's halved.
TEST_F(SdlBackendTest, ScaledWindowsShowEnlargedPixelsAndHalveMousePositions) {
    backend_->SetScale(2);
    const ui::WindowId scaled = backend_->CreateWindow("scaled", {0, 0, 4, 3}, true);
    backend_->ShowWindow(scaled, true);
    SDL_Window* handle = SDL_GetWindowFromID(scaled);
    ASSERT_NE(handle, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(handle, &width, &height);
    EXPECT_EQ(width, 8);
    EXPECT_EQ(height, 6);

    ui::Bitmap frame(4, 3);
    frame.Fill({10, 20, 30});
    frame.SetPixel(1, 2, {250, 0, 0});
    backend_->Present(scaled, frame, {});
    SDL_Surface* surface = SDL_GetWindowSurface(handle);
    ASSERT_NE(surface, nullptr);
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 8; ++x) {
            std::uint32_t v = 0;
            std::memcpy(&v, static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4, 4);
            ui::Color c;
            SDL_GetRGB(v, surface->format, &c.r, &c.g, &c.b);
            const bool red = x / 2 == 1 && y / 2 == 2;
            const ui::Color expected = red ? ui::Color{250, 0, 0} : ui::Color{10, 20, 30};
            EXPECT_EQ(c, expected) << x << "," << y;
        }
    }

    Drain();
    SDL_Event press = Button(true, SDL_BUTTON_LEFT, 7, 5);
    press.button.windowID = scaled;
    Push(press);
    const ui::Event down = Next();
    EXPECT_EQ(down.x, 3);
    EXPECT_EQ(down.y, 2);

    const ui::Rect screen = backend_->ScreenWorkArea();
    const ui::Rect area = backend_->WorkArea();
    EXPECT_EQ(area.width, screen.width / 2);
    EXPECT_EQ(area.height, screen.height / 2);
}

// Without a display SDL would settle for a driver that shows nothing, and the game would run unseen.
TEST(SdlBackendStartTest, NoDisplayIsAClearErrorNotAnInvisibleWindow) {
    struct SavedVariable {
        const char* name;
        std::optional<std::string> value;
    };
    std::vector<SavedVariable> saved;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* v = std::getenv(name);
        saved.push_back({name, v != nullptr ? std::optional<std::string>(v) : std::nullopt});
        unsetenv(name);
    }
    try {
        SdlBackend backend;
        // Only a machine with a real console display gets here.
        const std::string driver = SDL_GetCurrentVideoDriver();
        EXPECT_NE(driver, "offscreen");
        EXPECT_NE(driver, "dummy");
    } catch (const ui::Error& e) {
        EXPECT_NE(std::string(e.what()).find("display"), std::string::npos) << e.what();
    }
    for (const SavedVariable& v : saved) {
        if (v.value)
            setenv(v.name, v.value->c_str(), 1);
    }
}

TEST(ProgramFolderTest, IsTheFolderOfTheRunningExecutable) {
    const std::string folder = ProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::exists(folder + "bp_platform_sdl_tests"));
}

}  // namespace
}  // namespace bp::platform::sdl
