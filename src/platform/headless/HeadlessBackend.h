// A back end without a screen, for tests and benchmarks. Tests inject input events; Sleep and waits
// advance a fake clock instead of blocking; message boxes, opened documents and presented rectangles are
// recorded; each window's last presented picture can be read back.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ui/Backend.h"

namespace bp::ui {
class Form;
}

namespace bp::platform::headless {

using ui::Bitmap;
using ui::CursorKind;
using ui::Event;
using ui::MouseButton;
using ui::Rect;
using ui::ShiftState;
using ui::WindowId;

class HeadlessBackend : public ui::Backend {
  public:
    struct Window {
        std::string title;
        Rect bounds;
        bool modal = false;
        bool visible = false;
        bool minimized = false;
        bool destroyed = false;
        Bitmap screen;                            // what was presented so far
        std::vector<std::vector<Rect>> presents;  // the rectangles of every Present, in order
    };
    struct MessageRecord {
        WindowId owner = ui::kNoWindow;
        std::string text;  // UTF-8
        std::string caption;
    };

    HeadlessBackend() = default;

    // ---- Backend ---------------------------------------------------------------------------------
    WindowId CreateWindow(std::string_view title, const Rect& bounds, bool modal) override;
    void DestroyWindow(WindowId window) override;
    void ShowWindow(WindowId window, bool visible) override;
    void MoveWindow(WindowId window, const Rect& bounds) override;
    void FocusWindow(WindowId window) override { focusedWindow_ = window; }
    void MinimizeWindow(WindowId window) override;
    void Present(WindowId window, const Bitmap& framebuffer, std::span<const Rect> rects) override;
    bool PollEvent(Event& event) override;
    // With nothing queued the clock moves on by the timeout. Waiting without limit on an empty queue
    // first runs OnIdle (which may queue input); if the queue is still empty it raises ui::Error, as a
    // test would otherwise hang.
    bool WaitEvent(Event& event, int timeoutMs) override;
    void PostUserEvent(int code) override;
    std::uint64_t TicksMs() override { return now_; }
    void Sleep(int ms) override;
    void StartTextInput() override { textInput_ = true; }
    void StopTextInput() override { textInput_ = false; }
    Rect WorkArea() override { return workArea_; }
    void SetCursor(CursorKind cursor) override { cursor_ = cursor; }
    void MessageBox(WindowId owner, std::string_view text, std::string_view caption) override;
    void OpenDocument(std::string_view path) override { openedDocuments_.emplace_back(path); }
    // A clipboard of its own: tests fill it with SetClipboardText and read what the game put there.
    std::optional<std::string> ClipboardText() override { return clipboard_; }
    bool SetClipboardText(std::string_view utf8) override {
        clipboard_ = std::string(utf8);
        return true;
    }

    // ---- input for tests (x, y in the form's client pixels) -------------------------------------
    void Queue(Event event);
    void MouseDown(const ui::Form& form, int x, int y, MouseButton button = MouseButton::Left,
                   ShiftState keys = {});
    void MouseUp(const ui::Form& form, int x, int y, MouseButton button = MouseButton::Left,
                 ShiftState keys = {});
    void MouseMove(const ui::Form& form, int x, int y, ShiftState keys = {});
    // A left press and release at the same point.
    void Click(const ui::Form& form, int x, int y, ShiftState keys = {});
    void KeyDown(const ui::Form& form, std::uint16_t key, ShiftState shift = {});
    // Typed text; dropped when it is taken while text input is stopped, as a real keyboard's would be.
    void Type(const ui::Form& form, std::string utf8);
    void RequestClose(WindowId window = ui::kNoWindow);
    // A file dropped onto the form's window.
    void DropFile(const ui::Form& form, std::string utf8Path);
    // Empties the clipboard, as a desktop holding no text has it.
    void ClearClipboard() { clipboard_.reset(); }
    std::size_t QueuedEvents();

    std::function<void()> OnIdle;
    // Runs inside MessageBox, where a person would read the box (the box is recorded first).
    std::function<void(const MessageRecord&)> OnMessageBox;

    // ---- what tests read -------------------------------------------------------------------------
    void Advance(int ms) { now_ += static_cast<std::uint64_t>(ms); }
    std::uint64_t SleptMs() const { return slept_; }
    void SetWorkArea(const Rect& area) { workArea_ = area; }
    CursorKind Cursor() const { return cursor_; }
    bool TextInputActive() const { return textInput_; }
    WindowId FocusedWindow() const { return focusedWindow_; }
    const std::vector<MessageRecord>& MessageBoxes() const { return messageBoxes_; }
    const std::vector<std::string>& OpenedDocuments() const { return openedDocuments_; }
    // Raises ui::Error for an unknown window.
    const Window& WindowState(WindowId window) const;
    const Window& WindowOf(const ui::Form& form) const;
    const Bitmap& Screen(const ui::Form& form) const { return WindowOf(form).screen; }
    void ClearPresents();

  private:
    Window& Find(WindowId window);
    void Mouse(ui::EventType type, const ui::Form& form, int x, int y, MouseButton button, ShiftState shift);

    std::mutex mutex_;  // guards queue_ (PostUserEvent may come from another thread)
    std::deque<Event> queue_;
    std::map<WindowId, Window> windows_;
    WindowId nextWindow_ = 1;
    WindowId focusedWindow_ = ui::kNoWindow;
    std::uint64_t now_ = 0;
    std::uint64_t slept_ = 0;
    bool textInput_ = false;
    Rect workArea_{0, 0, 1024, 768};
    CursorKind cursor_ = CursorKind::Default;
    std::vector<MessageRecord> messageBoxes_;
    std::vector<std::string> openedDocuments_;
    std::optional<std::string> clipboard_;
};

}  // namespace bp::platform::headless
