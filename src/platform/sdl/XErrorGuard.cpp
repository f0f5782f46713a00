// The X error guard: Xlib is reached through the library SDL has already loaded, so the game does not
// link against it.
#include "platform/sdl/XErrorGuard.h"

#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

#include <string_view>

namespace bp::platform::sdl {

namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

ErrorHandler previousHandler = nullptr;

int IgnoreEventsToVanishedWindows(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent)
        return 0;
    return previousHandler != nullptr ? previousHandler(display, error) : 0;
}

}  // namespace

void GuardAgainstVanishedWindowErrors() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || std::string_view(driver) != "x11")
        return;
    // Already loaded by SDL: only a handle to it is taken, and kept for the life of the process.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (xlib == nullptr)
        return;
    auto set = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
    if (set == nullptr)
        return;
    const ErrorHandler before = set(&IgnoreEventsToVanishedWindows);
    if (before != &IgnoreEventsToVanishedWindows)
        previousHandler = before;
}

}  // namespace bp::platform::sdl
