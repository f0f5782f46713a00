// Points, sizes and rectangles in whole pixels, used by every part of the toolkit.
#pragma once

#include <algorithm>
#include <climits>

namespace bp::ui {

// Sums of coordinates, held at the ends of the int range instead of overflowing: skins may place
// controls at any position and size, however absurd.
constexpr int SaturatedSum(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
constexpr int SaturatedDifference(int a, int b) {
    const long long difference = static_cast<long long>(a) - b;
    return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its top-left corner and size; Right() and Bottom() are exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return SaturatedSum(left, width); }
    int Bottom() const { return SaturatedSum(top, height); }
    bool Empty() const { return width <= 0 || height <= 0; }
    bool Contains(Point p) const { return p.x >= left && p.x < Right() && p.y >= top && p.y < Bottom(); }
    Rect Offset(int dx, int dy) const {
        return {SaturatedSum(left, dx), SaturatedSum(top, dy), width, height};
    }

    Rect Intersect(const Rect& o) const {
        const int l = std::max(left, o.left);
        const int t = std::max(top, o.top);
        const int r = std::min(Right(), o.Right());
        const int b = std::min(Bottom(), o.Bottom());
        if (r <= l || b <= t)
            return {l, t, 0, 0};
        return {l, t, SaturatedDifference(r, l), SaturatedDifference(b, t)};
    }

    // The smallest rectangle holding both; an empty side does not count.
    Rect Union(const Rect& o) const {
        if (Empty())
            return o;
        if (o.Empty())
            return *this;
        const int l = std::min(left, o.left);
        const int t = std::min(top, o.top);
        return {l, t, SaturatedDifference(std::max(Right(), o.Right()), l),
                SaturatedDifference(std::max(Bottom(), o.Bottom()), t)};
    }

    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace bp::ui
