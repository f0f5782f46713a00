// A top-level window: the root of a control tree with its own framebuffer. It routes input to its
// controls (key preview first, then the focused control), tracks focus, mouse capture and hover, runs a
// nested loop when shown modally, and repaints only dirty rectangles before handing them to the back end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Backend.h"
#include "ui/Bitmap.h"
#include "ui/Control.h"

namespace bp::ui {

class Application;

// Values of ModalResult; any other non-zero value also ends a modal loop.
inline constexpr int kModalNone = 0;
inline constexpr int kModalOk = 1;
inline constexpr int kModalCancel = 2;

class Form : public Control {
  public:
    // Hidden at first. The first form made for an application is its main form.
    Form(Application& app, std::string name);
    ~Form() override;

    Form* AsForm() override { return this; }
    Application& App() const;

    // Left and Top are screen positions; Width and Height the framebuffer's size.
    void SetBounds(int left, int top, int width, int height) override;
    void SetVisible(bool visible) override;
    // The window manager's name for the window (Windows-1250).
    void SetCaption(std::string cp1250) { caption_ = std::move(cp1250); }
    const std::string& Caption() const { return caption_; }

    // ---- keys and focus ------------------------------------------------------------------------
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool on) { keyPreview_ = on; }
    // Sees a key before the focused control when KeyPreview is on (and always when nothing has the
    // focus); setting key to 0 consumes it.
    std::function<void(std::uint16_t& key, ShiftState shift)> OnKeyDown;
    std::function<void()> OnShow;
    // Runs when the form is closed with Close (not when the application terminates).
    std::function<void()> OnClose;
    // A file dropped onto the form's window, its path as the desktop gave it (UTF-8).
    std::function<void(const std::string& path)> OnFileDrop;

    Control* FocusedControl() const { return focused_; }
    // nullptr takes the focus from every control. A control that cannot take the focus is refused.
    void FocusControl(Control* control);

    // ---- modal use -----------------------------------------------------------------------------
    // Shows the form above the others and handles events until ModalResult is set, the form is
    // closed or hidden, or the application terminates; meanwhile other forms take no input.
    int ShowModal();
    bool IsModal() const { return modal_; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int result) { modalResult_ = result; }
    // Runs OnClose and hides the form; ends a modal loop; closing the main form ends the application.
    void Close();

    // ---- painting ------------------------------------------------------------------------------
    const Bitmap& Framebuffer() const { return framebuffer_; }
    WindowId Window() const { return window_; }
    void InvalidateRect(const Rect& formRect);
    const std::vector<Rect>& DirtyRects() const { return dirty_; }
    // Paints the dirty rectangles into the framebuffer and presents exactly those.
    void PaintDirty();

    // ---- called by the application and the controls ---------------------------------------------
    void HandleMouseDown(MouseButton button, ShiftState shift, int x, int y);
    void HandleMouseUp(MouseButton button, ShiftState shift, int x, int y);
    void HandleMouseMove(ShiftState shift, int x, int y);
    void HandleMouseLeave();
    void HandleKeyDown(std::uint16_t key, ShiftState shift);
    void HandleTextInput(std::string_view utf8);
    void ControlGone(Control& control);
    void ControlHidden(Control& control);
    void Detach() { app_ = nullptr; }
    // Whether the focused control takes typed text now.
    bool WantsTextInput() const override;

  protected:
    void Paint(Canvas& canvas) override;

  private:
    void EnsureWindow();
    void SetHovered(Control* control);
    bool Usable(const Control* control) const;

    Application* app_;
    std::string caption_;
    Bitmap framebuffer_;
    bool framebufferFresh_ = false;  // new memory, not painted yet
    WindowId window_ = kNoWindow;
    bool windowModal_ = false;
    std::vector<Rect> dirty_;
    bool keyPreview_ = false;
    Control* focused_ = nullptr;
    Control* captured_ = nullptr;
    MouseButton captureButton_ = MouseButton::None;
    bool captureClicks_ = false;
    Control* hovered_ = nullptr;
    bool modal_ = false;
    int modalResult_ = kModalNone;
};

}  // namespace bp::ui
