// The X I/O error handler that gives the game its last words. Xlib is reached through dlopen, as the
// X error guard does, so the game does not link against it.
#include "platform/sdl/DisplayLoss.h"

#include <X11/Xlib.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <utility>

namespace bp::platform::sdl {

namespace {

using IoErrorHandler = int (*)(Display*);
using SetIoErrorHandler = IoErrorHandler (*)(IoErrorHandler);

// The process's exit code when the last words themselves fail.
constexpr int kExitLastWordsFailed = 1;

std::function<int()>& LastWords() {
    static std::function<int()> words;
    return words;
}

// Xlib calls it once the connection is unusable and ends the process if it returns, so it never does.
// Destructors and atexit handlers would reach for the dead connection again: the end is _exit.
int EndOnLostDisplay(Display*) {
    static bool ending = false;  // a second loss found by the last words themselves
    int code = kExitLastWordsFailed;
    if (!ending) {
        ending = true;
        std::cerr << "ballpush: the connection to the display was lost; the game ends" << std::endl;
        try {
            if (LastWords()) {
                code = LastWords()();
            }
        } catch (const std::exception& e) {
            std::cerr << "ballpush: " << e.what() << std::endl;
        } catch (...) {
            std::cerr << "ballpush: the game's last words failed" << std::endl;
        }
    }
    std::cerr.flush();
    _exit(code);
}

}  // namespace

void HandleDisplayLoss(std::function<int()> lastWords) {
    LastWords() = std::move(lastWords);
    // The same library SDL's X11 driver loaded (one copy per process); the handle stays for the life of
    // the process.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr) {
        return;
    }
    auto set = reinterpret_cast<SetIoErrorHandler>(dlsym(xlib, "XSetIOErrorHandler"));
    if (set != nullptr) {
        set(&EndOnLostDisplay);
    }
}

}  // namespace bp::platform::sdl
