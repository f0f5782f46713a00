// A 24-bit RGB picture held in memory: what every control, skin picture and tile sheet is drawn into.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

#include "ui/Color.h"
#include "ui/Geometry.h"

namespace bp::ui {

// Pixel memory taken already zeroed from the system (calloc) and left as it is when the vector makes its
// elements: a fresh large block is zero without a pass over it, so a new black bitmap costs nothing
// until it is drawn on. Elements made with a value (copies) are written as usual. A Bitmap only ever
// makes its vector anew (never grows one in place), so every element it makes comes from a fresh block.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
        void* p = std::calloc(n, sizeof(T));
        if (p == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    template <class U>
    void construct(U*) {}  // calloc already made it zero
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const {
        return true;
    }
};

class Bitmap {
  public:
    // Larger sides are refused with ui::Error instead of being allocated.
    static constexpr int kMaxSide = 16384;

    Bitmap() = default;
    Bitmap(int width, int height);  // black pixels

    // Keeps the pixels of the overlapping top-left part; new pixels are black.
    void Resize(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }
    bool Empty() const { return width_ == 0 || height_ == 0; }

    // Unchecked access: callers stay inside Bounds().
    Color Pixel(int x, int y) const {
        const std::uint8_t* p = &pixels_[Offset(x, y)];
        return {p[0], p[1], p[2]};
    }
    void SetPixel(int x, int y, Color c) {
        std::uint8_t* p = &pixels_[Offset(x, y)];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
    }
    // Three bytes per pixel, R G B, rows packed without padding.
    std::uint8_t* Row(int y) { return &pixels_[Offset(0, y)]; }
    const std::uint8_t* Row(int y) const { return &pixels_[Offset(0, y)]; }
    int Stride() const { return width_ * 3; }

    void Fill(Color c);
    // Brings in the memory of rows [top, top + count) in one go, for a bitmap about to be drawn over
    // there: far cheaper than a page fault at a time (see ui/Prefault.h). Rows outside are ignored.
    void PrefaultRows(int top, int count);
    // The rows [first, end) of rows [top, top + count) that lie inside a bitmap this many rows high; first
    // equals end when none do. Safe for any top and count, however large.
    struct RowSpan {
        int first = 0;
        int end = 0;
        friend bool operator==(const RowSpan&, const RowSpan&) = default;
    };
    static RowSpan RowsInside(int top, int count, int height);

  private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                static_cast<std::size_t>(x)) *
               3;
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> pixels_;
};

}  // namespace bp::ui
