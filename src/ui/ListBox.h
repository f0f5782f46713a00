// A list of text items (Windows-1250), 13 pixels each, with one selected item. A sorted list keeps its
// items in ascending order by itself. Moving the selection, by code or by the user, scrolls it into view.
// A left press selects the item under the pointer before OnMouseDown runs; other buttons leave the
// selection. OnClick reports a selection made by the user (press or Up/Down keys).
#pragma once

#include <string>
#include <vector>

#include "ui/Control.h"

namespace bp::ui {

class ListBox : public Control {
  public:
    static constexpr int kItemHeight = 13;

    explicit ListBox(std::string name);

    bool Sorted() const { return sorted_; }
    // Turning sorting on sorts the items present.
    void SetSorted(bool on);

    int Count() const { return static_cast<int>(items_.size()); }
    const std::vector<std::string>& Items() const { return items_; }
    // Raises ui::Error outside 0..Count()-1.
    const std::string& Item(int index) const;
    // Returns where the item went (its sorted place in a sorted list).
    int Add(std::string cp1250);
    // Replaces all items at once (sorted in one go in a sorted list, equal items in the given order, as
    // adding them one by one would place them) and selects nothing.
    void SetItems(std::vector<std::string> cp1250);
    void Clear();
    // The first item equal to text, or -1.
    int IndexOf(std::string_view cp1250) const;

    // -1 when nothing is selected.
    int ItemIndex() const { return itemIndex_; }
    // A value outside the items selects nothing. Scrolls the selection into view.
    void SetItemIndex(int index);
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    // Items that fit whole into the height (at least one).
    int VisibleItems() const;

    // The item at a point of the control, or -1 below the last one.
    int ItemAt(int y) const;

    bool CanFocus() const override { return true; }
    void KeyDown(std::uint16_t& key, ShiftState shift) override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    // The user's selection was reported at the press; a release makes no second click.
    void Click() override {}

  protected:
    void Paint(Canvas& canvas) override;
    void BoundsChanged() override { ScrollIntoView(); }

  private:
    void ScrollIntoView();
    void SelectByUser(int index);

    std::vector<std::string> items_;
    bool sorted_ = false;
    int itemIndex_ = -1;
    int topIndex_ = 0;
};

// The order of a sorted list: letters without regard to case, each Polish letter right after its base
// letter, then byte order to break ties.
bool ListOrderLess(std::string_view a, std::string_view b);

}  // namespace bp::ui
