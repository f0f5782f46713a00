// SDL2 implementation of the toolkit's back end.
#include "platform/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdl/DisplayLoss.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/MessageBoxWindow.h"
#include "platform/sdl/SurfaceCopy.h"
#include "platform/sdl/VideoStart.h"
#include "platform/sdl/XErrorGuard.h"
#include "ui/Error.h"
#include "ui/Prefault.h"

namespace bp::platform::sdl {

namespace {

std::string SdlFailure(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

SDL_Rect ToSdl(const ui::Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

// Default leaves the switch by break instead of returning, so a value outside the three named
// kinds also ends up with the arrow.
SDL_SystemCursor SystemCursorFor(ui::CursorKind kind) {
    switch (kind) {
        case ui::CursorKind::Hand:
            return SDL_SYSTEM_CURSOR_HAND;
        case ui::CursorKind::Hourglass:
            return SDL_SYSTEM_CURSOR_WAIT;
        case ui::CursorKind::Default:
            break;
    }
    return SDL_SYSTEM_CURSOR_ARROW;
}

// A document path starting with '-' would be read by the opener as an option.
std::string SafeDocumentArgument(std::string_view path) {
    std::string argument(path);
    // The empty test comes first because front() on an empty string is undefined. As an example,
    // "-page.html" becomes "./-page.html", which names the same file but no longer begins with a
    // dash.
    if (!argument.empty() && argument.front() == '-')
        argument.insert(0, "./");
    return argument;
}

}  // namespace

SdlBackend::SdlBackend() {
    GuardAgainstVanishedWindowErrors();
    StartVideo();
    HandleDisplayLoss(nullptr);  // until the game has last words: a quick end, as Xlib's own
    // SDL starts with text input on; the toolkit turns it on only while an edit box has the focus.
    SDL_StopTextInput();
    userEventType_ = SDL_RegisterEvents(1);
    // SDL reports that it has no event numbers left by returning the largest 32-bit value, not
    // zero or a negative int, hence the cast.
    if (userEventType_ == static_cast<std::uint32_t>(-1)) {
        SDL_Quit();
        throw ui::Error(SdlFailure("Cannot register the program's event"));
    }
}

// Windows and cursors belong to SDL's video subsystem, so they are released while it still runs
// and SDL_Quit comes last.
SdlBackend::~SdlBackend() {
    for (auto& [id, window] : windows_)
        SDL_DestroyWindow(window.handle);
    windows_.clear();
    for (auto& [kind, cursor] : cursors_)
        SDL_FreeCursor(cursor);
    SDL_Quit();
}

// Replaces the null handler the constructor installed, so from here on a lost display runs
// lastWords first.
void SdlBackend::OnDisplayLost(std::function<int()> lastWords) {
    HandleDisplayLoss(std::move(lastWords));
}

// Null means the id is not one of this object's windows, either because it was destroyed or
// because it was never made here. Callers use that as their validity check. The pointer goes into
// a std::map node, so adding other windows leaves it valid, but erasing this one does not.
SdlBackend::Window* SdlBackend::Find(ui::WindowId id) {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : &it->second;
}

// ---- windows -----------------------------------------------------------------------------------

void SdlBackend::SetScale(int scale) {
    // The lower bound matters most: scale_ is a divisor in ToToolkit and WorkArea, so 0 must never
    // be stored. A request for 0 becomes 1 and one for 9 becomes 4.
    scale_ = std::clamp(scale, 1, 4);
}

int SdlBackend::ToToolkit(int real) const {
    // C++ division rounds towards zero, so negative values are turned positive, rounded up and
    // negated again. With scale 2, real -1 gives -((1 + 1) / 2) = -1; plain division would give 0,
    // a position inside the window. Real 3 gives 1.
    return real >= 0 ? real / scale_ : -((-real + scale_ - 1) / scale_);
}

// The window is made hidden and appears only through ShowWindow. The first non-modal window made
// while there is no main window becomes the main one, and modal windows made after that are tied
// to it. A modal window made before there is a main window stays without an owner.
ui::WindowId SdlBackend::CreateWindow(std::string_view title, const ui::Rect& bounds, bool modal) {
    const std::string name(title);
    SDL_Window* handle = SDL_CreateWindow(
        name.c_str(), bounds.left * scale_, bounds.top * scale_, std::max(bounds.width, 1) * scale_,
        std::max(bounds.height, 1) * scale_, SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
    if (handle == nullptr)
        throw ui::Error(SdlFailure("Cannot create a window"));
    // SDL puts this same number into the windowID of its events, so Translate can look windows up
    // in windows_ without another table.
    const ui::WindowId id = SDL_GetWindowID(handle);
    windows_[id] = Window{handle};

    Window* owner = Find(mainWindow_);
    if (modal && owner != nullptr) {
        SDL_SetWindowModalFor(handle, owner->handle);
    } else if (!modal && owner == nullptr) {
        mainWindow_ = id;
    }
    return id;
}

// w points into the map entry and must not be used once the entry is erased. Destroying the main
// window frees its role for the next non-modal window; destroying another one hands the focus back
// to the main window.
void SdlBackend::DestroyWindow(ui::WindowId window) {
    Window* w = Find(window);
    if (w == nullptr)
        return;
    SDL_DestroyWindow(w->handle);
    windows_.erase(window);
    if (window == mainWindow_) {
        mainWindow_ = ui::kNoWindow;
    } else {
        FocusWindow(mainWindow_);
    }
}

void SdlBackend::ShowWindow(ui::WindowId window, bool visible) {
    Window* w = Find(window);
    if (w == nullptr)
        return;
    if (visible) {
        SDL_ShowWindow(w->handle);
        // What the window showed before it was hidden is not relied on, so the next Present copies
        // the whole framebuffer whatever rectangles it is given.
        w->needsWholeFrame = true;
        FocusWindow(window);
    } else {
        SDL_HideWindow(w->handle);
        if (window != mainWindow_)
            FocusWindow(mainWindow_);
    }
}

void SdlBackend::MoveWindow(ui::WindowId window, const ui::Rect& bounds) {
    Window* w = Find(window);
    if (w == nullptr)
        return;
    SDL_SetWindowPosition(w->handle, bounds.left * scale_, bounds.top * scale_);
    int width = 0;
    int height = 0;
    // SDL answers in real pixels, so the wanted size is scaled before the two are compared. A move
    // that keeps the size skips the resize and does not force a whole redraw.
    SDL_GetWindowSize(w->handle, &width, &height);
    const int wantedWidth = std::max(bounds.width, 1) * scale_;
    const int wantedHeight = std::max(bounds.height, 1) * scale_;
    if (width != wantedWidth || height != wantedHeight) {
        SDL_SetWindowSize(w->handle, wantedWidth, wantedHeight);
        w->needsWholeFrame = true;
    }
}

void SdlBackend::FocusWindow(ui::WindowId window) {
    Window* w = Find(window);
    if (w == nullptr)
        return;
    SDL_RaiseWindow(w->handle);
    // Without a window manager (Xvfb) raising alone leaves the keyboard focus where it was.
    SDL_SetWindowInputFocus(w->handle);
}

void SdlBackend::MinimizeWindow(ui::WindowId window) {
    if (Window* w = Find(window))
        SDL_MinimizeWindow(w->handle);
}

// The rectangles are in toolkit pixels. CopyToSurface clips and enlarges each one and returns the
// real-pixel area it wrote, which is what SDL is then told to show. With scale 2, an area at 10,5
// of 20 by 8 comes back as 20,10 of 40 by 16.
void SdlBackend::Present(ui::WindowId window, const ui::Bitmap& framebuffer,
                         std::span<const ui::Rect> rects) {
    Window* w = Find(window);
    if (w == nullptr)
        return;
    // Fetched each time: SDL replaces the surface after a resize.
    SDL_Surface* surface = SDL_GetWindowSurface(w->handle);
    if (surface == nullptr)
        return;
    // The stored pointer starts as null, so a window's first successful Present takes this path
    // too.
    if (surface != w->surface) {
        w->needsWholeFrame = true;
        // New memory, about to be written whole.
        if (surface->pixels != nullptr)
            ui::PrefaultForWriting(surface->pixels, static_cast<std::size_t>(surface->pitch) *
                                                        static_cast<std::size_t>(surface->h));
    }
    w->surface = surface;

    std::vector<SDL_Rect> shown;
    if (w->needsWholeFrame) {
        const ui::Rect copied = CopyToSurface(framebuffer, framebuffer.Bounds(), *surface, scale_);
        // An empty result means nothing was written, either because the area was clipped away or
        // because the surface could not be locked.
        if (!copied.Empty())
            shown.push_back(ToSdl(copied));
        w->needsWholeFrame = false;
    } else {
        shown.reserve(rects.size());
        for (const ui::Rect& r : rects) {
            const ui::Rect copied = CopyToSurface(framebuffer, r, *surface, scale_);
            if (!copied.Empty())
                shown.push_back(ToSdl(copied));
        }
    }
    // When every rectangle was clipped away there is nothing new to show, and SDL is not called.
    if (!shown.empty()) {
        SDL_UpdateWindowSurfaceRects(w->handle, shown.data(), static_cast<int>(shown.size()));
    }
}

// ---- events and time ---------------------------------------------------------------------------

bool SdlBackend::TranslateWindowEvent(const SDL_Event& in, ui::Event& out) {
    Window* w = Find(in.window.windowID);
    if (w == nullptr)
        return false;
    out.window = in.window.windowID;
    switch (in.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            out.type = ui::EventType::CloseRequest;
            return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            out.type = ui::EventType::FocusGained;
            return true;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            out.type = ui::EventType::FocusLost;
            return true;
        case SDL_WINDOWEVENT_LEAVE:
            out.type = ui::EventType::MouseLeave;
            return true;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED:
            // The toolkit may answer an Expose with a few small rectangles. The flag makes the
            // next Present ignore them and restore everything the window lost.
            w->needsWholeFrame = true;
            out.type = ui::EventType::Expose;
            return true;
        default:
            return false;
    }
}

bool SdlBackend::Translate(const SDL_Event& in, ui::Event& out) {
    // Callers reuse one event object, so it is reset to keep fields of an earlier event from
    // showing through. Some branches fill in a field before they return false, so out has meaning
    // only when the result is true.
    out = ui::Event{};
    switch (in.type) {
        case SDL_QUIT:
            // A quit request concerns the whole program, so out.window keeps its default value,
            // unlike the close request of a single window.
            out.type = ui::EventType::CloseRequest;
            return true;
        case SDL_WINDOWEVENT:
            return TranslateWindowEvent(in, out);
        case SDL_KEYDOWN: {
            out.key = VirtualKeyFromSdl(in.key.keysym);
            // Key 0 stands for a key without a virtual key code. Such keys are dropped here,
            // though the text they type can still arrive as SDL_TEXTINPUT.
            if (out.key == 0 || Find(in.key.windowID) == nullptr)
                return false;
            out.type = ui::EventType::KeyDown;
            out.window = in.key.windowID;
            out.shift = ShiftFromSdl(in.key.keysym.mod, buttonsHeld_);
            return true;
        }
        case SDL_TEXTINPUT: {
            if (Find(in.text.windowID) == nullptr)
                return false;
            out.type = ui::EventType::TextInput;
            out.window = in.text.windowID;
            out.text = in.text.text;
            return true;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = in.button;
            out.button = MouseButtonFromSdl(b.button);
            if (out.button == ui::MouseButton::None || Find(b.windowID) == nullptr)
                return false;
            const bool down = in.type == SDL_MOUSEBUTTONDOWN;
            // The mask is updated before the shift state is computed, so a press counts its own
            // button as held and a release no longer does. SDL_BUTTON turns a button number into a
            // bit: left (1) gives 1 and right (3) gives 4, so both held make 5.
            if (down) {
                buttonsHeld_ |= SDL_BUTTON(b.button);
            } else {
                buttonsHeld_ &= ~SDL_BUTTON(b.button);
            }
            out.type = down ? ui::EventType::MouseDown : ui::EventType::MouseUp;
            out.window = b.windowID;
            out.x = ToToolkit(b.x);
            out.y = ToToolkit(b.y);
            out.shift = ShiftFromSdl(static_cast<std::uint16_t>(SDL_GetModState()), buttonsHeld_);
            // The second press of a double click carries the double-click mark, as desktop toolkits do.
            if (down && b.clicks == 2)
                out.shift = out.shift | ui::Shift::Double;
            return true;
        }
        case SDL_DROPFILE: {
            // SDL hands the path over in memory of its own, which is ours to free whatever happens.
            std::unique_ptr<char, decltype(&SDL_free)> path(in.drop.file, &SDL_free);
            if (path == nullptr || Find(in.drop.windowID) == nullptr)
                return false;
            out.type = ui::EventType::FileDrop;
            out.window = in.drop.windowID;
            out.text = path.get();
            return true;
        }
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = in.motion;
            if (Find(m.windowID) == nullptr)
                return false;
            out.type = ui::EventType::MouseMove;
            out.window = m.windowID;
            out.x = ToToolkit(m.x);
            out.y = ToToolkit(m.y);
            // Motion events carry their own button mask, so buttonsHeld_ is not needed here.
            out.shift = ShiftFromSdl(static_cast<std::uint16_t>(SDL_GetModState()), m.state);
            return true;
        }
        default:
            // The number was handed out by SDL_RegisterEvents at run time, so it cannot be a case
            // label.
            if (in.type == userEventType_) {
                out.type = ui::EventType::User;
                out.code = in.user.code;
                return true;
            }
            return false;
    }
}

bool SdlBackend::PollEvent(ui::Event& event) {
    children_.Reap();
    SDL_Event raw;
    // Events the toolkit does not hear about are used up here, so false means the queue was
    // emptied, not that the first event was unsuitable.
    while (SDL_PollEvent(&raw) != 0) {
        if (Translate(raw, event))
            return true;
    }
    return false;
}

// A negative timeout waits without limit, 0 only polls, and a positive one is a limit in
// milliseconds. The first step goes through PollEvent, so waiting callers get the child processes
// reaped as well.
bool SdlBackend::WaitEvent(ui::Event& event, int timeoutMs) {
    if (PollEvent(event))
        return true;
    if (timeoutMs == 0)
        return false;
    // For a negative timeout the deadline is never read; max only keeps the cast from producing a
    // huge number.
    const std::uint64_t deadline = TicksMs() + static_cast<std::uint64_t>(std::max(timeoutMs, 0));
    for (;;) {
        SDL_Event raw;
        int got = 0;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&raw);
            if (got == 0)
                return false;  // SDL's queue is broken; waiting again would spin
        } else {
            // The remaining time is worked out anew in each round, so ignored events cannot
            // stretch the wait. With a limit of 100 ms and an ignored event after 40, the next
            // wait is 60. The comparison must precede the subtraction, which is unsigned and would
            // wrap once the deadline has passed.
            const std::uint64_t now = TicksMs();
            if (now >= deadline)
                return false;
            got = SDL_WaitEventTimeout(&raw, static_cast<int>(deadline - now));
        }
        if (got != 0 && Translate(raw, event))
            return true;
    }
}

void SdlBackend::PostUserEvent(int code) {
    SDL_Event raw;
    SDL_zero(raw);
    raw.type = userEventType_;
    raw.user.code = code;
    // SDL copies the event into its queue, so a local variable is enough. Translate later
    // recognises it by its type and passes the code on.
    SDL_PushEvent(&raw);
}

std::uint64_t SdlBackend::TicksMs() {
    return SDL_GetTicks64();
}

void SdlBackend::Sleep(int ms) {
    // A negative value cast to Uint32 would become a delay of weeks, so it is ignored together
    // with 0.
    if (ms > 0)
        SDL_Delay(static_cast<Uint32>(ms));
}

// ---- text input --------------------------------------------------------------------------------

void SdlBackend::StartTextInput() {
    SDL_StartTextInput();
}

void SdlBackend::StopTextInput() {
    SDL_StopTextInput();
}

// ---- desktop services --------------------------------------------------------------------------

ui::Rect SdlBackend::ScreenWorkArea() {
    SDL_Rect r{};
    // Both calls return 0 on success. The usable bounds leave out panels and docks; if they cannot
    // be read, the full display is taken, and only the failure of both raises the error.
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) {
        throw ui::Error(SdlFailure("Cannot read the desktop size"));
    }
    return {r.x, r.y, r.w, r.h};
}

ui::Rect SdlBackend::WorkArea() {
    const ui::Rect screen = ScreenWorkArea();
    // The corner rounds up and the size down, so the scaled area never reaches outside the real one.
    const int left = -ToToolkit(-screen.left);
    const int top = -ToToolkit(-screen.top);
    // The far edges are rounded down before the corner is subtracted. With scale 2, a left edge of
    // 5 and a width of 1000, left is 3 and the right edge 1005 / 2 = 502, so the width is 499.
    // Scaled back, that covers 6 to 1004, inside the real 5 to 1005.
    return {left, top, (screen.left + screen.width) / scale_ - left,
            (screen.top + screen.height) / scale_ - top};
}

void SdlBackend::SetCursor(ui::CursorKind cursor) {
    // The reference is to the map's own slot, so a cursor is made once per kind and kept until the
    // destructor frees it. If SDL cannot make it, the slot stays null, the current cursor remains
    // and the next call tries again.
    SDL_Cursor*& made = cursors_[cursor];
    if (made == nullptr)
        made = SDL_CreateSystemCursor(SystemCursorFor(cursor));
    if (made != nullptr)
        SDL_SetCursor(made);
}

void SdlBackend::MessageBox(ui::WindowId owner, std::string_view text, std::string_view caption) {
    Window* w = Find(owner);
    SDL_Window* parent = w != nullptr ? w->handle : nullptr;
    try {
        // The box is a window of its own, drawn at the screen's own pixels.
        RunMessageBox(parent, ScreenWorkArea(), caption, text);
    } catch (const std::exception&) {
        // Our own box needs a window and the window font; without them SDL's plain box is the next best,
        // and standard error the last place the text can still reach someone.
        const std::string body(text);
        const std::string title(caption);
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), body.c_str(), parent) != 0) {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%s: %s", title.c_str(), body.c_str());
        }
    }
    // The box was modal: clicks and keys that came with or after its closing are not replayed.
    SDL_PumpEvents();
    // The range goes by SDL's event numbers and takes in text input and mouse motion as well as
    // keys and buttons. Quit and window events have lower numbers and program events higher ones,
    // so those stay queued. Pumping first brings waiting input into the queue, where it can be
    // discarded.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_MOUSEWHEEL);
    // The release of a button held when the box opened may never reach Translate, and without this
    // reset the button would seem held in later events.
    buttonsHeld_ = 0;
    if (parent != nullptr)
        FocusWindow(owner);
}

void SdlBackend::OpenDocument(std::string_view path) {
    try {
        children_.Start("xdg-open", {SafeDocumentArgument(path)});
    } catch (const ui::Error&) {
        // Without an opener the page simply does not appear; the game goes on.
    }
}

std::optional<std::string> SdlBackend::ClipboardText() {
    // No text on the clipboard gives nullopt, while a failed read after this check gives an empty
    // string.
    if (SDL_HasClipboardText() != SDL_TRUE)
        return std::nullopt;
    // SDL answers an empty text when it fails; the memory is ours to free either way.
    std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (text == nullptr)
        return std::nullopt;
    return std::string(text.get());
}

bool SdlBackend::SetClipboardText(std::string_view utf8) {
    const std::string copy(utf8);  // SDL wants a terminated string
    return SDL_SetClipboardText(copy.c_str()) == 0;
}

std::string ProgramFolder() {
    char* base = SDL_GetBasePath();
    if (base == nullptr)
        throw ui::Error(SdlFailure("Cannot find the program's folder"));
    std::string folder(base);
    SDL_free(base);
    // The empty test protects back(), which is undefined on an empty string. "/opt/game" becomes
    // "/opt/game/", and a folder that already ends in a slash is left alone, so callers can append
    // a file name directly.
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

}  // namespace bp::platform::sdl
