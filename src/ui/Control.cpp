// The control tree: ownership, placement, dirty-rectangle reporting, painting and hit testing.
#include "ui/Control.h"

#include <utility>

#include "ui/Form.h"

namespace bp::ui {

// Keeps a tree of controls in which parents own their children and each child points back at its
// parent. Changes travel up: a setter calls Invalidate, which clips the area to what the ancestors
// show and hands it to the form at the root. Painting and hit testing travel down, shifting
// coordinates by each control's bounds. The form also holds plain pointers to controls, so
// destruction and hiding are reported to it.
Control::Control(std::string name) : name_(std::move(name)) {}

Control::~Control() {
    // Children go first, while this control can still lead them to the form.
    while (!children_.empty())
        children_.pop_back();
    ForgetFromForm();
}

void Control::ForgetFromForm() {
    // While a form itself is being destroyed, its base destructor is already running, so AsForm
    // yields nullptr and neither the form nor its children call ControlGone.
    if (Form* form = GetForm(); form != nullptr && form != this)
        form->ControlGone(*this);
}

Control& Control::AddChild(std::unique_ptr<Control> child) {
    if (!child)
        throw Error("AddChild: no control given to \"" + name_ + "\"");
    if (child->parent_ != nullptr)
        throw Error("AddChild: \"" + child->name_ + "\" already has a parent");
    child->parent_ = this;
    children_.push_back(std::move(child));
    Control& added = *children_.back();
    // Needs the parent link set above; without it Showing finds no form and nothing is marked.
    added.Invalidate();
    return added;
}

Control* Control::FindChild(std::string_view name) const {
    // Depth first in child order, so with duplicate names the first one met wins.
    for (const auto& child : children_) {
        if (child->name_ == name)
            return child.get();
        if (Control* found = child->FindChild(name))
            return found;
    }
    return nullptr;
}

Form* Control::GetForm() {
    Control* c = this;
    while (c->parent_ != nullptr)
        c = c->parent_;
    return c->AsForm();
}

void Control::SetBounds(int left, int top, int width, int height) {
    const Rect next{left, top, std::max(0, width), std::max(0, height)};
    if (next == bounds_)
        return;
    // Marks the old place, then the new one after the move, so the area left behind is repainted
    // too.
    Invalidate();
    bounds_ = next;
    Invalidate();
    BoundsChanged();
}

void Control::SetVisible(bool visible) {
    if (visible == visible_)
        return;
    if (visible_)
        Invalidate();  // the area it covered must be painted without it
    visible_ = visible;
    if (visible_)
        Invalidate();
    // Reported after the flag is cleared, because the form's check for text input relies on
    // Showing being false by now.
    if (!visible_) {
        if (Form* form = GetForm(); form != nullptr && form != this)
            form->ControlHidden(*this);
    }
}

bool Control::Showing() const {
    const Control* c = this;
    while (c != nullptr) {
        if (!c->visible_)
            return false;
        if (c->parent_ == nullptr)
            return const_cast<Control*>(c)->AsForm() != nullptr;
        c = c->parent_;
    }
    return false;
}

void Control::SetEnabled(bool enabled) {
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    Invalidate();
}

void Control::SetColor(Color c) {
    if (c == color_)
        return;
    color_ = c;
    Invalidate();
}

void Control::SetFontColor(Color c) {
    if (c == fontColor_)
        return;
    fontColor_ = c;
    Invalidate();
}

Point Control::FormOrigin() const {
    Point p;
    // Stops before the root, whose bounds are its place on the screen. A control at (5, 6) in a
    // panel at (10, 20) on the form gives (15, 26).
    for (const Control* c = this; c->parent_ != nullptr; c = c->parent_) {
        p.x += c->bounds_.left;
        p.y += c->bounds_.top;
    }
    return p;
}

Rect Control::VisibleFormRect() const {
    const Point origin = FormOrigin();
    Rect r{origin.x, origin.y, bounds_.width, bounds_.height};
    Point parentOrigin = origin;
    for (const Control* c = this; c->parent_ != nullptr; c = c->parent_) {
        // Stepping back by the control's own offset gives the parent's origin. A child at left 90,
        // 30 wide, in a panel at left 10, 100 wide, spans 100 to 130 and is cut at 110.
        parentOrigin.x -= c->bounds_.left;
        parentOrigin.y -= c->bounds_.top;
        const Control* p = c->parent_;
        r = r.Intersect({parentOrigin.x, parentOrigin.y, p->bounds_.width, p->bounds_.height});
    }
    return r;
}

void Control::Invalidate() {
    Invalidate(ClientRect());
}

void Control::Invalidate(const Rect& local) {
    // Only what can be seen needs painting; a hidden control reports its area when it is shown.
    if (!Showing())
        return;
    Form* form = GetForm();
    const Point origin = FormOrigin();
    const Rect r = local.Offset(origin.x, origin.y).Intersect(VisibleFormRect());
    if (!r.Empty())
        form->InvalidateRect(r);
}

void Control::PaintTree(const Canvas& parentCanvas) {
    if (!visible_)
        return;
    Canvas canvas = parentCanvas.Sub(bounds_);
    if (canvas.Clip().Empty())
        return;
    Paint(canvas);
    for (const auto& child : children_)
        child->PaintTree(canvas);
}

Control* Control::ControlAt(Point p) {
    // Runs backwards because later children are painted over earlier ones. Disabled children are
    // found as well; the form decides what they receive.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Control& child = **it;
        if (child.visible_ && child.bounds_.Contains(p)) {
            return child.ControlAt({p.x - child.bounds_.left, p.y - child.bounds_.top});
        }
    }
    return this;
}

void Control::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseDown)
        OnMouseDown(button, shift, x, y);
}

void Control::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (OnMouseUp)
        OnMouseUp(button, shift, x, y);
}

void Control::Click() {
    if (OnClick)
        OnClick();
}

bool Control::Focused() const {
    const Form* form = const_cast<Control*>(this)->GetForm();
    return form != nullptr && form->FocusedControl() == this;
}

void Control::SetFocus() {
    Form* form = GetForm();
    if (form == nullptr)
        throw Error("SetFocus: \"" + name_ + "\" is not on a form");
    // The form ignores the request when CanFocus is false.
    form->FocusControl(this);
}

}  // namespace bp::ui
