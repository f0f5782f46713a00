// The base of every on-screen element: a named node in an owned tree with a place inside its parent,
// visibility, enabled state, colours, a mouse cursor and mouse events. Controls paint into their form's
// framebuffer through a canvas clipped to themselves and their ancestors, and report what changed as
// dirty rectangles of that form.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Backend.h"
#include "ui/Canvas.h"
#include "ui/Color.h"
#include "ui/Error.h"
#include "ui/Geometry.h"
#include "ui/Keys.h"

namespace bp::ui {

class Form;

// The face colour of buttons and panels when a skin sets nothing else.
inline constexpr Color kButtonFace{212, 208, 200};
// Text of disabled controls.
inline constexpr Color kGrayText{128, 128, 128};
// Background and text of a selected list item or edit selection.
inline constexpr Color kHighlight{10, 36, 106};
inline constexpr Color kHighlightText{255, 255, 255};

using MouseHandler = std::function<void(MouseButton button, ShiftState shift, int x, int y)>;

class Control {
  public:
    explicit Control(std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }

    // ---- the tree ------------------------------------------------------------------------------
    Control* Parent() const { return parent_; }
    // Takes ownership; the child is topmost among its siblings.
    Control& AddChild(std::unique_ptr<Control> child);
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }
    const std::vector<std::unique_ptr<Control>>& Children() const { return children_; }
    // Searches the whole subtree (not this control itself); nullptr when no control has that name.
    Control* FindChild(std::string_view name) const;
    // As FindChild, but a missing name or another type raises ui::Error.
    template <class T>
    T& Find(std::string_view name) const {
        T* found = dynamic_cast<T*>(FindChild(name));
        if (found == nullptr) {
            throw Error("no control \"" + std::string(name) + "\" of the expected type in \"" + name_ + "\"");
        }
        return *found;
    }
    // The form at the root of the tree, or nullptr while the control is not on a form.
    Form* GetForm();
    virtual Form* AsForm() { return nullptr; }

    // ---- place and state -----------------------------------------------------------------------
    int Left() const { return bounds_.left; }
    int Top() const { return bounds_.top; }
    int Width() const { return bounds_.width; }
    int Height() const { return bounds_.height; }
    Rect BoundsRect() const { return bounds_; }  // in the parent's coordinates
    Rect ClientRect() const { return {0, 0, bounds_.width, bounds_.height}; }
    virtual void SetBounds(int left, int top, int width, int height);
    void SetLeft(int v) { SetBounds(v, bounds_.top, bounds_.width, bounds_.height); }
    void SetTop(int v) { SetBounds(bounds_.left, v, bounds_.width, bounds_.height); }
    void SetWidth(int v) { SetBounds(bounds_.left, bounds_.top, v, bounds_.height); }
    void SetHeight(int v) { SetBounds(bounds_.left, bounds_.top, bounds_.width, v); }

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible together with every ancestor, up to a shown form.
    bool Showing() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    CursorKind Cursor() const { return cursor_; }
    void SetCursor(CursorKind cursor) { cursor_ = cursor; }

    Color BackColor() const { return color_; }
    void SetColor(Color c);
    Color FontColor() const { return fontColor_; }
    void SetFontColor(Color c);

    // ---- coordinates and painting --------------------------------------------------------------
    // The top-left corner in the coordinates of the form's framebuffer.
    Point FormOrigin() const;
    // The part of the control that its ancestors let show, in form coordinates.
    Rect VisibleFormRect() const;
    // Marks the whole control, or a rectangle of it (in its own coordinates), to be painted again.
    void Invalidate();
    void Invalidate(const Rect& local);
    // Paints this control and its visible children onto parentCanvas (the parent's coordinates).
    void PaintTree(const Canvas& parentCanvas);
    // The deepest visible control under p (in this control's coordinates); this when no child is.
    Control* ControlAt(Point p);

    // ---- input ---------------------------------------------------------------------------------
    std::function<void()> OnClick;
    MouseHandler OnMouseDown;
    MouseHandler OnMouseUp;

    // Called by the form; the defaults run the matching handler. x and y are the control's own.
    virtual void MouseDown(MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseUp(MouseButton button, ShiftState shift, int x, int y);
    virtual void MouseMove(ShiftState, int, int) {}
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void Click();
    // Whether a release after a double-click press still counts as a click (push buttons and check
    // boxes take a double click as two clicks; pictures and labels take it as one).
    virtual bool ClickOnDoublePress() const { return false; }

    // Keyboard focus: only controls that take keys can have it.
    virtual bool CanFocus() const { return false; }
    virtual bool WantsTextInput() const { return false; }
    bool Focused() const;
    void SetFocus();
    virtual void KeyDown(std::uint16_t& /*key*/, ShiftState /*shift*/) {}
    virtual void TextInput(std::string_view /*cp1250*/) {}
    virtual void FocusChanged(bool /*focused*/) { Invalidate(); }

  protected:
    // Paints the control itself (children come after) onto a canvas in its own coordinates.
    virtual void Paint(Canvas&) {}
    virtual void BoundsChanged() {}
    // For controls that start hidden (forms): sets the flag without reporting anything.
    void StartHidden() { visible_ = false; }

  private:
    void ForgetFromForm();

    std::string name_;
    Control* parent_ = nullptr;
    std::vector<std::unique_ptr<Control>> children_;
    Rect bounds_;
    bool visible_ = true;
    bool enabled_ = true;
    CursorKind cursor_ = CursorKind::Default;
    Color color_ = kButtonFace;
    Color fontColor_ = colors::kBlack;
};

}  // namespace bp::ui
