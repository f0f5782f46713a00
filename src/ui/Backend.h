// The one interface between the toolkit and whatever shows its windows: the SDL back end for the real
// game and the headless one for tests. Forms paint into their own framebuffers; a back end only shows
// rectangles of them, reports input as events, keeps the clock and does the few desktop services the
// game needs. All calls come from the window thread except PostUserEvent.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "ui/Bitmap.h"
#include "ui/Geometry.h"
#include "ui/Keys.h"

namespace bp::ui {

// Names a window made by CreateWindow. Zero is never a window.
using WindowId = std::uint32_t;
inline constexpr WindowId kNoWindow = 0;

enum class CursorKind : std::uint8_t { Default, Hand, Hourglass };

enum class EventType : std::uint8_t {
    MouseDown,     // button, x, y, shift (shift holds the pressed button too, and Double for a second
                   // press within the double-click time and 4 pixels of the first: such a press
                   // makes no click on pictures and labels, so keep the distance small)
    MouseUp,       // button, x, y, shift (shift without the released button)
    MouseMove,     // x, y, shift
    MouseLeave,    // the pointer left the window
    KeyDown,       // key (a virtual-key code of Keys.h), shift; auto-repeat sends more key downs
    TextInput,     // text (UTF-8), only while text input is started
    CloseRequest,  // the window manager's close, or SIGTERM/SIGINT (window may be kNoWindow)
    FocusGained,   // the window got the keyboard focus
    FocusLost,
    Expose,    // the window's contents were lost and must be presented again whole
    FileDrop,  // a file was dropped onto the window; text holds its path (UTF-8)
    User,      // posted by PostUserEvent; code carries its number
};

// One input event. Coordinates are in the window's client pixels.
struct Event {
    EventType type = EventType::User;
    WindowId window = kNoWindow;
    MouseButton button = MouseButton::None;
    int x = 0;
    int y = 0;
    ShiftState shift;
    std::uint16_t key = 0;
    std::string text;
    int code = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // ---- windows -------------------------------------------------------------------------------
    // A borderless window at bounds (screen pixels), hidden until ShowWindow. A modal window is a
    // second window above its owner (the main window); title is UTF-8 and names the window to the
    // window manager.
    virtual WindowId CreateWindow(std::string_view title, const Rect& bounds, bool modal) = 0;
    virtual void DestroyWindow(WindowId window) = 0;
    virtual void ShowWindow(WindowId window, bool visible) = 0;
    // Moves and resizes; the owner presents the whole framebuffer again after a resize.
    virtual void MoveWindow(WindowId window, const Rect& bounds) = 0;
    // Gives the window the keyboard focus (needed after a second window closes).
    virtual void FocusWindow(WindowId window) = 0;
    virtual void MinimizeWindow(WindowId window) = 0;
    // Shows the given rectangles of framebuffer (the window's size) on the window. Rectangles lie
    // inside the framebuffer and do not overlap.
    virtual void Present(WindowId window, const Bitmap& framebuffer, std::span<const Rect> rects) = 0;

    // ---- events and time -----------------------------------------------------------------------
    // Takes the next queued event without waiting; false when none is queued.
    virtual bool PollEvent(Event& event) = 0;
    // Waits at most timeoutMs (negative: without limit) for an event; false when the time ran out.
    virtual bool WaitEvent(Event& event, int timeoutMs) = 0;
    // Thread-safe: queues an event of type User with the given code, waking a WaitEvent.
    virtual void PostUserEvent(int code) = 0;
    // Monotonic milliseconds from an arbitrary start; timers are due by this clock.
    virtual std::uint64_t TicksMs() = 0;
    // Blocks the thread; no event is handled meanwhile.
    virtual void Sleep(int ms) = 0;

    // ---- text input ----------------------------------------------------------------------------
    // TextInput events arrive only between these calls (while an edit box has the focus).
    virtual void StartTextInput() = 0;
    virtual void StopTextInput() = 0;

    // ---- desktop services ----------------------------------------------------------------------
    // The desktop area not covered by panels, in screen pixels.
    virtual Rect WorkArea() = 0;
    virtual void SetCursor(CursorKind cursor) = 0;
    // A modal box with one OK button; returns when it is closed. Texts are UTF-8.
    virtual void MessageBox(WindowId owner, std::string_view text, std::string_view caption) = 0;
    // Opens a file with the desktop's handler for it (no shell is involved); path is UTF-8.
    // Failures are silent, as the game cannot do better than not show the page.
    virtual void OpenDocument(std::string_view path) = 0;

    // ---- the end of the display ----------------------------------------------------------------
    // Runs `lastWords` when the connection to the display is lost (the display server ended or went
    // away); nothing can be drawn or asked after that, so it returns the process's exit code and the
    // back end ends the process with it at once. A back end that cannot lose its display ignores it.
    virtual void OnDisplayLost(std::function<int()> lastWords) { static_cast<void>(lastWords); }
    // The desktop's clipboard as UTF-8 text: nothing when it holds no text or cannot be read.
    virtual std::optional<std::string> ClipboardText() = 0;
    // Puts UTF-8 text on the clipboard; false when the desktop refused it.
    virtual bool SetClipboardText(std::string_view utf8) = 0;
};

}  // namespace bp::ui
