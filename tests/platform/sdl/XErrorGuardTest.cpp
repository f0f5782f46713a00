// On a real X display of its own (Xvfb, skipped when it is not installed): an event sent to a window
// that is already gone must not end the program, as Xlib's default error handler would.
// clang-format off
#include <gtest/gtest.h>

#include "platform/sdl/SdlBackend.h"
#include "PrivateDisplay.h"
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
// clang-format on
#include <dlfcn.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

// Xlib's macros of these names collide with GoogleTest's own.
#undef None
#undef Bool

namespace bp::platform::sdl {
namespace {

// Sends two events to a window just destroyed, the second one unanswered while SDL shuts down.
void RunAgainstAVanishedWindow() {
    auto backend = std::make_unique<SdlBackend>();
    const ui::WindowId id = backend->CreateWindow("ballpush", {0, 0, 40, 30}, false);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(SDL_GetWindowFromID(id), &info) != SDL_TRUE)
        ::_exit(3);
    Display* x = info.info.x11.display;
    const ::Window gone = info.info.x11.window;
    backend->DestroyWindow(id);
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    auto send = reinterpret_cast<int (*)(Display*, ::Window, int, long, XEvent*)>(dlsym(xlib, "XSendEvent"));
    auto sync = reinterpret_cast<int (*)(Display*, int)>(dlsym(xlib, "XSync"));
    if (send == nullptr || sync == nullptr)
        ::_exit(4);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    send(x, gone, False, NoEventMask, &event);
    sync(x, False);  // the error arrives here
    // Once more without waiting for the answer: it then arrives while SDL shuts down and closes
    // its connection to the display.
    send(x, gone, False, NoEventMask, &event);
    backend.reset();
}

TEST(XErrorGuardTest, AnEventSentToAVanishedWindowDoesNotEndTheProgram) {
    PrivateDisplay display;
    if (display.Name().empty())
        GTEST_SKIP() << "Xvfb is not available";
    ::setenv("DISPLAY", display.Name().c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "x11", 1);
    // The program's exit is what would fail: the check runs in a child process.
    const pid_t child = ::fork();
    if (child == 0) {
        // The child must never return into the test runner: any exception is an exit code of its own.
        try {
            RunAgainstAVanishedWindow();
        } catch (...) {
            ::_exit(5);
        }
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the X error ended the program";
}

}  // namespace
}  // namespace bp::platform::sdl
