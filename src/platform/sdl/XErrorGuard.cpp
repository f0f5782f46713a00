// The X error guard: Xlib is reached through dlopen, the way SDL reaches it, so the game does not link
// against it.
#include "platform/sdl/XErrorGuard.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>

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
    // The same library SDL loads for its X11 driver (one copy per process); the handle is kept for the
    // life of the process. Without Xlib there is nothing to guard.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW);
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
