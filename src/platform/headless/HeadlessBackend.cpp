// The headless back end: an event queue fed by tests, a clock that only moves when asked, and records of
// everything a person would have seen.
#include "platform/headless/HeadlessBackend.h"

#include <cstring>

#include "ui/Error.h"
#include "ui/Form.h"

namespace bp::platform::headless {

using ui::EventType;

// Stands in for a desktop: window calls change plain records in windows_, and input calls build an
// Event that Queue puts into queue_, from where PollEvent and WaitEvent take it in order. Time is
// the counter now_, which Sleep and a timed wait move on through Advance. Calls that show, move,
// minimize, destroy or present look the window up with Find, which throws for an id that
// CreateWindow never gave.
WindowId HeadlessBackend::CreateWindow(std::string_view title, const Rect& bounds, bool modal) {
    // Ids count up from 1 and are not handed out again, so an id kept after DestroyWindow still
    // names the same record.
    const WindowId id = nextWindow_++;
    Window& w = windows_[id];
    w.title = std::string(title);
    w.bounds = bounds;
    w.modal = modal;
    return id;
}

HeadlessBackend::Window& HeadlessBackend::Find(WindowId window) {
    const auto it = windows_.find(window);
    if (it == windows_.end())
        throw ui::Error("headless: no window " + std::to_string(window));
    return it->second;
}

const HeadlessBackend::Window& HeadlessBackend::WindowState(WindowId window) const {
    const auto it = windows_.find(window);
    if (it == windows_.end())
        throw ui::Error("headless: no window " + std::to_string(window));
    return it->second;
}

const HeadlessBackend::Window& HeadlessBackend::WindowOf(const ui::Form& form) const {
    return WindowState(form.Window());
}

void HeadlessBackend::DestroyWindow(WindowId window) {
    Window& w = Find(window);
    // The record is marked, not erased: Find goes on accepting the id, and its last picture stays
    // readable.
    w.destroyed = true;
    w.visible = false;
}

void HeadlessBackend::ShowWindow(WindowId window, bool visible) {
    Window& w = Find(window);
    w.visible = visible;
    // Showing a window also restores it from the minimized state; hiding it leaves that flag as it
    // was.
    if (visible)
        w.minimized = false;
}

void HeadlessBackend::MoveWindow(WindowId window, const Rect& bounds) {
    Find(window).bounds = bounds;
}

void HeadlessBackend::MinimizeWindow(WindowId window) {
    Find(window).minimized = true;
}

void HeadlessBackend::Present(WindowId window, const Bitmap& framebuffer, std::span<const Rect> rects) {
    Window& w = Find(window);
    // The picture is replaced only when the size changes. The copy below touches just the given
    // rectangles, so the rest must keep what earlier calls presented.
    if (w.screen.Width() != framebuffer.Width() || w.screen.Height() != framebuffer.Height()) {
        w.screen = Bitmap(framebuffer.Width(), framebuffer.Height());
    }
    std::vector<Rect> shown;
    for (const Rect& given : rects) {
        // Clipping keeps the row copies inside both bitmaps, which have the same size by now.
        const Rect r = given.Intersect(framebuffer.Bounds());
        if (r.Empty())
            continue;
        for (int y = r.top; y < r.Bottom(); ++y) {
            // A pixel takes three bytes: with left 10 and width 4, 12 bytes are copied from byte
            // 30 of the row.
            std::memcpy(w.screen.Row(y) + r.left * 3, framebuffer.Row(y) + r.left * 3,
                        static_cast<std::size_t>(r.width) * 3);
        }
        shown.push_back(r);
    }
    // An entry is added even when clipping left nothing, so the number of entries is the number of
    // calls since the last ClearPresents.
    w.presents.push_back(std::move(shown));
}

void HeadlessBackend::ClearPresents() {
    for (auto& [id, w] : windows_)
        w.presents.clear();
}

bool HeadlessBackend::PollEvent(Event& event) {
    std::lock_guard lock(mutex_);
    while (!queue_.empty()) {
        event = std::move(queue_.front());
        queue_.pop_front();
        // Text input is judged when the event is taken, not when it was queued. A dropped event is
        // used up and the loop looks at the next one.
        if (event.type == EventType::TextInput && !textInput_)
            continue;
        return true;
    }
    return false;
}

bool HeadlessBackend::WaitEvent(Event& event, int timeoutMs) {
    if (PollEvent(event))
        return true;
    // A timeout of 0 also ends here and leaves the clock alone; only a negative one means waiting
    // without limit.
    if (timeoutMs >= 0) {
        Advance(timeoutMs);
        return false;
    }
    // Runs with mutex_ free, since PollEvent has released it; otherwise a Queue call from OnIdle
    // would lock the same mutex twice.
    if (OnIdle)
        OnIdle();
    if (PollEvent(event))
        return true;
    throw ui::Error("headless: waiting for input that no test will send");
}

void HeadlessBackend::PostUserEvent(int code) {
    Event event;
    event.type = EventType::User;
    event.code = code;
    Queue(std::move(event));
}

void HeadlessBackend::Sleep(int ms) {
    // A negative time, converted to unsigned, would wrap the sum and turn the clock back.
    if (ms <= 0)
        return;
    Advance(ms);
    // Counts Sleep alone; timeouts that pass in WaitEvent move now_ but not this.
    slept_ += static_cast<std::uint64_t>(ms);
}

void HeadlessBackend::MessageBox(WindowId owner, std::string_view text, std::string_view caption) {
    messageBoxes_.push_back({owner, std::string(text), std::string(caption)});
    if (OnMessageBox)
        OnMessageBox(messageBoxes_.back());
}

void HeadlessBackend::Queue(Event event) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(event));
}

std::size_t HeadlessBackend::QueuedEvents() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void HeadlessBackend::Mouse(EventType type, const ui::Form& form, int x, int y, MouseButton button,
                            ShiftState shift) {
    Event event;
    event.type = type;
    event.window = form.Window();
    event.button = button;
    event.x = x;
    event.y = y;
    event.shift = shift;
    Queue(std::move(event));
}

void HeadlessBackend::MouseDown(const ui::Form& form, int x, int y, MouseButton button, ShiftState keys) {
    // A press carries its own button in the shift set and a release does not: a left click with
    // Ctrl sends Ctrl and Left, then Ctrl.
    Mouse(EventType::MouseDown, form, x, y, button, keys | ui::ButtonShift(button));
}

void HeadlessBackend::MouseUp(const ui::Form& form, int x, int y, MouseButton button, ShiftState keys) {
    Mouse(EventType::MouseUp, form, x, y, button, keys.Without(ui::ButtonShift(button)));
}

void HeadlessBackend::MouseMove(const ui::Form& form, int x, int y, ShiftState keys) {
    // A move names no button, so a test that drags passes the held one in keys.
    Mouse(EventType::MouseMove, form, x, y, MouseButton::None, keys);
}

void HeadlessBackend::Click(const ui::Form& form, int x, int y, ShiftState keys) {
    MouseDown(form, x, y, MouseButton::Left, keys);
    MouseUp(form, x, y, MouseButton::Left, keys);
}

void HeadlessBackend::KeyDown(const ui::Form& form, std::uint16_t key, ShiftState shift) {
    Event event;
    event.type = EventType::KeyDown;
    event.window = form.Window();
    event.key = key;
    event.shift = shift;
    Queue(std::move(event));
}

void HeadlessBackend::Type(const ui::Form& form, std::string utf8) {
    Event event;
    event.type = EventType::TextInput;
    event.window = form.Window();
    event.text = std::move(utf8);
    Queue(std::move(event));
}

void HeadlessBackend::RequestClose(WindowId window) {
    Event event;
    event.type = EventType::CloseRequest;
    event.window = window;
    Queue(std::move(event));
}

void HeadlessBackend::DropFile(const ui::Form& form, std::string utf8Path) {
    Event event;
    event.type = EventType::FileDrop;
    event.window = form.Window();
    event.text = std::move(utf8Path);
    Queue(std::move(event));
}

}  // namespace bp::platform::headless
