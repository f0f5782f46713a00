// List box: items, ordering, selection, scrolling, keys and painting.
#include "ui/ListBox.h"

#include <algorithm>
#include <array>

#include "ui/Error.h"

namespace bp::ui {
namespace {

// Collation weight of one Windows-1250 byte: letters fold case and Polish letters sort after their
// base letter; everything else keeps its byte order.
int Weight(unsigned char c) {
    struct Polish {
        unsigned char lower;
        unsigned char upper;
        char base;
        int rank;
    };
    // Multiplying by 4 leaves three free weights after each letter, and the rank fills them: A is
    // 260, its Polish letter 261 and B 264. Z has two followers, 361 and 362. A rank must stay
    // below 4, or it would collide with the next letter.
    static constexpr std::array<Polish, 9> kPolish{{
        {0xB9, 0xA5, 'A', 1},
        {0xE6, 0xC6, 'C', 1},
        {0xEA, 0xCA, 'E', 1},
        {0xB3, 0xA3, 'L', 1},
        {0xF1, 0xD1, 'N', 1},
        {0xF3, 0xD3, 'O', 1},
        {0x9C, 0x8C, 'S', 1},
        {0x9F, 0x8F, 'Z', 1},
        {0xBF, 0xAF, 'Z', 2},
    }};
    if (c >= 'a' && c <= 'z')
        return (c - 'a' + 'A') * 4;
    if (c >= 'A' && c <= 'Z')
        return c * 4;
    for (const Polish& p : kPolish) {
        if (c == p.lower || c == p.upper)
            return p.base * 4 + p.rank;
    }
    // The same factor keeps other bytes on the letters' scale. As letters fold to upper case, '_'
    // (380) sorts after all of them.
    return c * 4;
}

}  // namespace

// The first differing weight decides, then the shorter text, then the raw bytes. "Ala" comes
// before "ala" only through that last step, which leaves just identical strings equal, so the
// sorted order is fully determined.
bool ListOrderLess(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const int wa = Weight(static_cast<unsigned char>(a[i]));
        const int wb = Weight(static_cast<unsigned char>(b[i]));
        if (wa != wb)
            return wa < wb;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

ListBox::ListBox(std::string name) : Control(std::move(name)) {
    SetColor(colors::kWhite);
}

void ListBox::SetSorted(bool on) {
    if (on == sorted_)
        return;
    sorted_ = on;
    if (!sorted_)
        return;
    // A copy, because sorting moves the strings and the old index would then point at another
    // item. Among duplicates the first one ends up selected.
    const std::string selected =
        itemIndex_ >= 0 ? items_[static_cast<std::size_t>(itemIndex_)] : std::string();
    std::stable_sort(items_.begin(), items_.end(), ListOrderLess);
    if (itemIndex_ >= 0)
        itemIndex_ = IndexOf(selected);
    ScrollIntoView();
    Invalidate();
}

const std::string& ListBox::Item(int index) const {
    if (index < 0 || index >= Count()) {
        throw Error("list \"" + Name() + "\" has no item " + std::to_string(index));
    }
    return items_[static_cast<std::size_t>(index)];
}

int ListBox::Add(std::string cp1250) {
    auto where = items_.end();
    // Upper bound puts a new item after those equal to it.
    if (sorted_)
        where = std::upper_bound(items_.begin(), items_.end(), cp1250, ListOrderLess);
    // Taken before the insertion, which invalidates the iterator.
    const int index = static_cast<int>(where - items_.begin());
    items_.insert(where, std::move(cp1250));
    // An item inserted at or before the selected one pushes it down: with 2 selected, inserting at
    // 1 or 2 makes it 3, at 3 changes nothing. No selection (-1) is never below index 0, so it
    // stays.
    if (itemIndex_ >= index)
        ++itemIndex_;
    Invalidate();
    return index;
}

void ListBox::SetItems(std::vector<std::string> cp1250) {
    items_ = std::move(cp1250);
    if (sorted_)
        std::stable_sort(items_.begin(), items_.end(), ListOrderLess);
    itemIndex_ = -1;
    topIndex_ = 0;
    Invalidate();
}

void ListBox::Clear() {
    items_.clear();
    itemIndex_ = -1;
    topIndex_ = 0;
    Invalidate();
}

int ListBox::IndexOf(std::string_view cp1250) const {
    // Compares exact bytes, unlike the sort order: "ala" does not find "Ala".
    const auto it = std::find(items_.begin(), items_.end(), cp1250);
    return it == items_.end() ? -1 : static_cast<int>(it - items_.begin());
}

void ListBox::SetItemIndex(int index) {
    if (index < 0 || index >= Count())
        index = -1;
    if (index != itemIndex_) {
        itemIndex_ = index;
        Invalidate();
    }
    // Runs even when the index is unchanged, so selecting the same item again brings it back after
    // scrolling.
    ScrollIntoView();
}

void ListBox::SetTopIndex(int index) {
    // The inner max keeps the upper limit at 0 for an empty list, since clamp needs its limits in
    // order.
    index = std::clamp(index, 0, std::max(0, Count() - 1));
    if (index == topIndex_)
        return;
    topIndex_ = index;
    Invalidate();
}

int ListBox::VisibleItems() const {
    // At least one, so that a control lower than a row still scrolls to its selection.
    return std::max(1, Height() / kItemHeight);
}

void ListBox::ScrollIntoView() {
    if (itemIndex_ < 0)
        return;
    if (itemIndex_ < topIndex_) {
        SetTopIndex(itemIndex_);
    } else if (itemIndex_ >= topIndex_ + VisibleItems()) {
        // Makes the selection the last whole row: with 10 visible, selecting 12 gives a top index
        // of 3, showing 3 to 12.
        SetTopIndex(itemIndex_ - VisibleItems() + 1);
    }
}

int ListBox::ItemAt(int y) const {
    // Needed before the division, which rounds towards zero: -5 / 13 would name the top row.
    if (y < 0)
        return -1;
    const int index = topIndex_ + y / kItemHeight;
    return index < Count() ? index : -1;
}

void ListBox::SelectByUser(int index) {
    // The selection changes first, so an OnClick handler reads the new index.
    SetItemIndex(index);
    if (OnClick)
        OnClick();
}

void ListBox::KeyDown(std::uint16_t& key, ShiftState) {
    if (Count() == 0)
        return;
    int next = itemIndex_;
    switch (key) {
        case vk::kUp:
            // With nothing selected (-1), both Up and Down arrive at item 0.
            next = std::max(0, itemIndex_ - 1);
            break;
        case vk::kDown:
            next = std::min(Count() - 1, itemIndex_ + 1);
            break;
        case vk::kHome:
            next = 0;
            break;
        case vk::kEnd:
            next = Count() - 1;
            break;
        case vk::kPageUp:
            next = std::max(0, itemIndex_ - VisibleItems() + 1);
            break;
        case vk::kPageDown:
            // A page moves one row less than the visible count, keeping one row in common: with 10
            // visible, 0 goes to 9, then 18.
            next = std::min(Count() - 1, std::max(0, itemIndex_) + VisibleItems() - 1);
            break;
        default:
            return;
    }
    key = 0;
    // The key is cleared even at the ends of the list, but OnClick runs only if the selection
    // moves.
    if (next != itemIndex_)
        SelectByUser(next);
}

void ListBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left && Count() > 0) {
        // Below the last item the last one is taken, as the pointer is nearest to it.
        const int index = ItemAt(y);
        SelectByUser(index >= 0 ? index : Count() - 1);
    }
    Control::MouseDown(button, shift, x, y);
}

void ListBox::Paint(Canvas& canvas) {
    canvas.FillRect(ClientRect(), BackColor());
    // One row more than fits whole, for a partial row at the bottom: a height of 135 holds ten
    // rows and 5 pixels of the next.
    const int last = std::min(Count(), topIndex_ + VisibleItems() + 1);
    for (int i = topIndex_; i < last; ++i) {
        const Rect row{0, (i - topIndex_) * kItemHeight, Width(), kItemHeight};
        Color text = Enabled() ? FontColor() : kGrayText;
        if (i == itemIndex_) {
            canvas.FillRect(row, kHighlight);
            text = kHighlightText;
        }
        canvas.TextRect({row.left + 2, row.top, row.width - 4, row.height},
                        items_[static_cast<std::size_t>(i)], text, false, TextAlign::Left);
    }
}

}  // namespace bp::ui
