// Forms: input routing (capture, click, hover, key preview, focus), modal loops and dirty painting.
#include "ui/Form.h"

#include <utility>

#include "ui/Application.h"
#include "ui/Canvas.h"
#include "ui/Win1250.h"

namespace bp::ui {
namespace {

// Past this many separate rectangles a repaint of their union is cheaper than the bookkeeping.
constexpr std::size_t kMaxDirtyRects = 24;

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersect(b).Empty();
}

// Counts c itself as within, and a null c gives false, so callers can pass an empty capture or
// hover pointer.
bool IsWithin(const Control* c, const Control* ancestor) {
    for (; c != nullptr; c = c->Parent()) {
        if (c == ancestor)
            return true;
    }
    return false;
}

// Disabling a panel does not touch its children's own flags; this walk is what makes them inert.
bool EnabledWithAncestors(const Control* c) {
    for (; c != nullptr; c = c->Parent()) {
        if (!c->Enabled())
            return false;
    }
    return true;
}

// Compares addresses only and never follows c, so it may be asked about a control that has already
// been destroyed.
bool InTree(const Control& root, const Control* c) {
    if (&root == c)
        return true;
    for (const auto& child : root.Children()) {
        if (InTree(*child, c))
            return true;
    }
    return false;
}

}  // namespace

// The caption starts as the name, read back through Name() because the parameter has been moved
// from.
Form::Form(Application& app, std::string name) : Control(std::move(name)), app_(&app), caption_(Name()) {
    StartHidden();
    SetColor(kButtonFace);
    app.AddForm(*this);
}

Form::~Form() {
    if (app_ == nullptr)
        return;
    app_->RemoveForm(*this);
    if (window_ != kNoWindow)
        app_->GetBackend().DestroyWindow(window_);
}

Application& Form::App() const {
    if (app_ == nullptr)
        throw Error("form \"" + Name() + "\" outlived its application");
    return *app_;
}

void Form::SetBounds(int left, int top, int width, int height) {
    // Compared before the base call, which overwrites the bounds.
    const bool resized = width != Width() || height != Height();
    Control::SetBounds(left, top, width, height);
    if (resized) {
        framebuffer_.Resize(Width(), Height());
        framebufferFresh_ = true;
        // These rectangles were gathered for the old framebuffer size; the whole area is marked
        // instead. On a hidden form Invalidate does nothing, and showing it marks everything.
        dirty_.clear();
        Invalidate();
    }
    if (window_ != kNoWindow && app_ != nullptr)
        app_->GetBackend().MoveWindow(window_, BoundsRect());
}

void Form::EnsureWindow() {
    if (window_ != kNoWindow)
        return;
    // The modal flag is read when the window is created, so ShowModal sets it before calling Show.
    windowModal_ = modal_;
    window_ = App().GetBackend().CreateWindow(Cp1250ToUtf8(caption_), BoundsRect(), windowModal_);
}

void Form::SetVisible(bool visible) {
    if (visible == Visible())
        return;
    if (visible) {
        // Comes first because it throws when the application is gone, leaving the form hidden.
        EnsureWindow();
        Control::SetVisible(true);
        App().GetBackend().ShowWindow(window_, true);
        if (OnShow)
            OnShow();
        return;
    }
    Control::SetVisible(false);
    // Hiding has just marked the whole form. That is dropped, as the next show marks it again.
    dirty_.clear();
    captured_ = nullptr;
    SetHovered(nullptr);
    if (window_ != kNoWindow && app_ != nullptr)
        app_->GetBackend().ShowWindow(window_, false);
}

void Form::Paint(Canvas& canvas) {
    canvas.FillRect(ClientRect(), BackColor());
}

// ---- painting ------------------------------------------------------------------------------------

void Form::InvalidateRect(const Rect& formRect) {
    Rect r = formRect.Intersect(ClientRect());
    if (r.Empty())
        return;
    // Overlapping rectangles are merged so that every pixel is painted and presented once.
    for (std::size_t i = 0; i < dirty_.size();) {
        if (Overlap(dirty_[i], r)) {
            r = r.Union(dirty_[i]);
            dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach entries already passed, so the scan restarts. With
            // {0, 0, 10, 10} and {20, 0, 10, 15} listed, adding {5, 12, 20, 10} misses the first,
            // merges with the second into {5, 0, 25, 22}, and then takes in the first as {0, 0,
            // 30, 22}.
            i = 0;
        } else {
            ++i;
        }
    }
    dirty_.push_back(r);
    if (dirty_.size() > kMaxDirtyRects) {
        Rect all;
        for (const Rect& d : dirty_)
            all = all.Union(d);
        dirty_.assign(1, all);
    }
}

void Form::PaintDirty() {
    if (!Visible() || dirty_.empty() || app_ == nullptr)
        return;
    EnsureWindow();
    // Taken first: painting may not add to the list it walks, and a failed paint is not retried forever.
    std::vector<Rect> rects;
    rects.swap(dirty_);
    if (framebufferFresh_) {
        framebuffer_.PrefaultRows(0, framebuffer_.Height());  // a resize repaints it whole
        framebufferFresh_ = false;
    }
    for (const Rect& r : rects) {
        Canvas canvas(framebuffer_, {0, 0}, r);
        // The form is painted directly rather than through PaintTree, which would shift the
        // drawing by the form's position on the screen. The tree is walked once per rectangle,
        // with the clip confining each pass.
        Paint(canvas);
        for (const auto& child : Children())
            child->PaintTree(canvas);
    }
    app_->GetBackend().Present(window_, framebuffer_, rects);
}

// ---- focus ---------------------------------------------------------------------------------------

void Form::FocusControl(Control* control) {
    if (control == focused_)
        return;
    // Null is allowed and clears the focus.
    if (control != nullptr && (!control->CanFocus() || control->GetForm() != this))
        return;
    Control* old = focused_;
    // Set before the notifications, so that Focused() already gives the new answer inside
    // FocusChanged.
    focused_ = control;
    if (old != nullptr)
        old->FocusChanged(false);
    if (focused_ != nullptr)
        focused_->FocusChanged(true);
    if (app_ != nullptr)
        app_->UpdateTextInput();
}

bool Form::Usable(const Control* control) const {
    // Focus can stay on a control that is hidden or disabled; it gets no keys until it is usable
    // again.
    return control != nullptr && control->Showing() && EnabledWithAncestors(control);
}

bool Form::WantsTextInput() const {
    return Usable(focused_) && focused_->WantsTextInput();
}

void Form::ControlGone(Control& control) {
    // The pointers are cleared without callbacks, because the control is already in its base
    // destructor and must not get MouseLeave or FocusChanged.
    if (focused_ == &control)
        focused_ = nullptr;
    if (captured_ == &control)
        captured_ = nullptr;
    if (hovered_ == &control)
        hovered_ = nullptr;
}

void Form::ControlHidden(Control& control) {
    // Hiding a control hides its whole subtree, so a captured or hovered descendant is released as
    // well.
    if (IsWithin(captured_, &control))
        captured_ = nullptr;
    if (IsWithin(hovered_, &control))
        SetHovered(nullptr);
    if (app_ != nullptr)
        app_->UpdateTextInput();
}

// ---- mouse ---------------------------------------------------------------------------------------

void Form::SetHovered(Control* control) {
    if (control == hovered_)
        return;
    Control* old = hovered_;
    hovered_ = control;
    if (old != nullptr)
        old->MouseLeave();
    if (hovered_ != nullptr)
        hovered_->MouseEnter();
    if (app_ != nullptr)
        app_->SetControlCursor(hovered_ != nullptr ? hovered_->Cursor() : CursorKind::Default);
}

void Form::HandleMouseDown(MouseButton button, ShiftState shift, int x, int y) {
    // While a button is held every mouse event belongs to the control it was pressed on.
    Control* target = captured_ != nullptr ? captured_ : ControlAt({x, y});
    // A disabled control takes the press without reacting, so nothing behind it reacts either.
    if (!EnabledWithAncestors(target))
        return;
    // Only the press that starts the capture sets its button; a second button pressed meanwhile
    // goes to the same control but cannot end the capture.
    if (captured_ == nullptr) {
        captured_ = target;
        captureButton_ = button;
        // On a double press, a control whose ClickOnDoublePress is false gets the mouse events but
        // no second click.
        captureClicks_ = !shift.Has(Shift::Double) || target->ClickOnDoublePress();
    }
    if (target->CanFocus())
        FocusControl(target);
    const Point o = target->FormOrigin();
    target->MouseDown(button, shift, x - o.x, y - o.y);
}

void Form::HandleMouseUp(MouseButton button, ShiftState shift, int x, int y) {
    Control* target = captured_ != nullptr ? captured_ : ControlAt({x, y});
    const bool endsCapture = captured_ != nullptr && button == captureButton_;
    const bool clicks = endsCapture && captureClicks_ && button == MouseButton::Left;
    // Released before any handler runs, so a Click that opens a modal form does not leave this one
    // holding the mouse. It also happens when the target has since been disabled.
    if (endsCapture)
        captured_ = nullptr;
    if (!EnabledWithAncestors(target))
        return;
    const Point o = target->FormOrigin();
    const Point local{x - o.x, y - o.y};
    // A click is a press and a release on the same control; it comes before the release handler.
    if (clicks && target->ClientRect().Contains(local) && target->Showing()) {
        target->Click();
        // The click handler may have destroyed the control, so it is looked up by address before
        // being used again.
        if (!InTree(*this, target))
            return;
    }
    target->MouseUp(button, shift, local.x, local.y);
}

void Form::HandleMouseMove(ShiftState shift, int x, int y) {
    Control* target = captured_;
    if (target == nullptr) {
        target = ControlAt({x, y});
        SetHovered(target);
    } else {
        const Point o = captured_->FormOrigin();
        // During a capture the hover is either the captured control or nothing, so other controls
        // do not react as the pointer passes over them.
        SetHovered(captured_->ClientRect().Contains({x - o.x, y - o.y}) ? captured_ : nullptr);
    }
    if (!EnabledWithAncestors(target))
        return;
    const Point o = target->FormOrigin();
    target->MouseMove(shift, x - o.x, y - o.y);
}

void Form::HandleMouseLeave() {
    if (captured_ == nullptr)
        SetHovered(nullptr);
}

// ---- keys ----------------------------------------------------------------------------------------

void Form::HandleKeyDown(std::uint16_t key, ShiftState shift) {
    // Remembered so that the handler's effects can be detected. If the control is destroyed,
    // ControlGone clears focused_, and the comparison below fails before the old pointer is
    // followed.
    Control* focus = Usable(focused_) ? focused_ : nullptr;
    if ((keyPreview_ || focus == nullptr) && OnKeyDown)
        OnKeyDown(key, shift);
    // The handler may have moved the focus or removed the control.
    if (key != 0 && focus != nullptr && focus == focused_ && Usable(focus))
        focus->KeyDown(key, shift);
}

void Form::HandleTextInput(std::string_view utf8) {
    // Also guarantees that focused_ is not null below.
    if (!WantsTextInput())
        return;
    const std::string text = Utf8ToCp1250(utf8);
    if (!text.empty())
        focused_->TextInput(text);
}

// ---- modal use -----------------------------------------------------------------------------------

int Form::ShowModal() {
    Application& app = App();
    if (modal_)
        throw Error("form \"" + Name() + "\" is already shown modally");
    // Otherwise Show would return early on a visible form and OnShow would not run.
    if (Visible())
        Hide();
    modal_ = true;
    modalResult_ = kModalNone;
    app.PushModal(*this);
    // Undoes the modal state on every way out, including an exception from a handler. It is
    // created after PushModal, so PopModal runs only once the push has succeeded.
    struct Restore {
        Form& form;
        Application& app;
        ~Restore() {
            form.modal_ = false;
            form.Hide();
            app.PopModal(form);
        }
    } restore{*this, app};
    Show();
    app.GetBackend().FocusWindow(window_);
    const auto running = [&] { return modalResult_ == kModalNone && Visible() && !app.Terminated(); };
    while (running()) {
        app.ProcessMessages();
        // The messages just processed may have closed the form; without this check the loop would
        // handle one more.
        if (!running())
            break;
        app.HandleMessage();
    }
    // Read before Restore hides the form. It is still kModalNone if the form was hidden or the
    // application terminated without a result.
    return modalResult_;
}

void Form::Close() {
    if (OnClose)
        OnClose();
    if (modal_) {
        // A result chosen earlier, for instance in OnClose, is kept. Hiding is left to ShowModal,
        // whose loop ends once the result is set.
        if (modalResult_ == kModalNone)
            modalResult_ = kModalCancel;
        return;
    }
    Hide();
    if (app_ != nullptr && app_->MainForm() == this)
        app_->Terminate();
}

}  // namespace bp::ui
