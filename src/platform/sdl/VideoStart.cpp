// Starting SDL's video: the hints and signal handling set before SDL_Init, the refusal of drivers that
// show nothing, and the second try on X11.
//
// Why a second try: an X server started without -noreset (Xvfb as test harnesses start it, a bare X
// session) resets when its last client leaves. A client whose connection is let in during the first
// moment of that reset is dropped with all the others before the server has greeted it: XOpenDisplay
// fails, and SDL says "x11 not available" (or quietly falls back to its offscreen driver) although the
// display answers a moment later. A game started while another program polls the server, connecting
// and leaving again (xdotool waiting for the window, a desktop's helpers), meets such a moment now and
// then. A connection made once the reset is under way waits for it and is served, so one more try is
// enough.
#include "platform/sdl/VideoStart.h"

#include <SDL2/SDL.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <string_view>

#include "ui/Error.h"

namespace bp::platform::sdl {

namespace {

// Long enough for the server to be inside its reset, where a new connection waits instead of being
// dropped; short enough to go unnoticed when the display is really gone.
constexpr Uint32 kPauseBeforeSecondTryMs = 100;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// Hints are forced over anything in the environment: the game's behaviour must not depend on it.
// SDL_Quit forgets all hints, so they are set again before every start.
void SetHintsBeforeStart() {
    // The window surface is the fastest way to show a software framebuffer, above all under Xvfb.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into a quit event; that is how the game hears a polite kill and
    // gets to save the player's progress.
    SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
    // Closing the last window is the toolkit's decision, not a second quit request.
    SDL_SetHintWithPriority(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0", SDL_HINT_OVERRIDE);
}

// SDL only takes over signals left at their default. A shell starts background jobs with SIGINT ignored,
// and then an interrupt would be silently lost instead of ending the game the polite way.
void LetSdlHearTerminationSignals() {
    for (int sig : {SIGINT, SIGTERM}) {
        struct sigaction current {};
        if (sigaction(sig, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            std::signal(sig, SIG_DFL);
    }
    // A display that drops the connection while the game writes to it (a server resetting as it is
    // reached) must give an error the game can answer, not a SIGPIPE that ends it without a word.
    std::signal(SIGPIPE, SIG_IGN);
}

void PassOnAsTermination(int) {
    kill(getpid(), SIGTERM);  // async-signal-safe; SDL's own handler takes it from there
}

// A hang-up (the terminal that started the game closed, the session ended) asks the game to end as
// SIGTERM does, and the player's progress is stored the same way; but SDL turns only SIGINT and SIGTERM
// into a quit event, so SIGHUP is passed on as SIGTERM. A game started under nohup keeps ignoring it.
void LetSdlHearHangUp() {
    struct sigaction current {};
    if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler == SIG_IGN)
        return;
    struct sigaction action {};
    action.sa_handler = &PassOnAsTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGHUP, &action, nullptr);
}

// The video driver named by SDL_VIDEODRIVER, empty when SDL may choose.
std::string AskedDriver() {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return asked != nullptr ? asked : "";
}

// SDL falls back to drivers that show nothing when no display can be opened; the game would then run
// unseen. Those drivers are accepted only when asked for by name.
bool ShowsNothingUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver() != nullptr ? SDL_GetCurrentVideoDriver() : "";
    const bool invisible = driver == "offscreen" || driver == "dummy";
    return invisible && driver != AskedDriver();
}

// One start, on the given driver or on SDL's choice (nullptr). A start that failed or landed on a
// driver that shows nothing is undone, SDL's error text kept.
bool TryStart(const char* driver) {
    SetHintsBeforeStart();
    if (driver != nullptr)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0 && !ShowsNothingUnasked())
        return true;
    const std::string error = SDL_GetError();
    SDL_Quit();
    SDL_SetError("%s", error.c_str());
    return false;
}

}  // namespace

void StartVideo() {
    LetSdlHearTerminationSignals();
    LetSdlHearHangUp();
    if (TryStart(nullptr))
        return;
    const std::string display = Environment("DISPLAY");
    const std::string asked = AskedDriver();
    if (!asked.empty() && asked != "x11")
        throw ui::Error(std::string("Cannot open the display: ") + SDL_GetError());
    if (display.empty())
        throw ui::Error("Cannot open the display: no X11 or Wayland display is available (is DISPLAY set?)");
    // X11 by name this time, so that SDL's answer is about this display and not about a fallback.
    SDL_Delay(kPauseBeforeSecondTryMs);
    if (TryStart("x11"))
        return;
    throw ui::Error("Cannot open the display " + display + " (tried twice): " + SDL_GetError());
}

}  // namespace bp::platform::sdl
