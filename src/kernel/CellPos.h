// A cell of the board, counted from 1: x is the column (growing rightwards), y the row (growing downwards).
#pragma once

#include <cstdint>

namespace bp::kernel {

struct CellPos {
    std::int32_t x = 0;
    std::int32_t y = 0;

    friend constexpr bool operator==(CellPos, CellPos) = default;
};

// The ball fields of a step that pushed nothing.
inline constexpr CellPos kNoCell{-1, -1};

}  // namespace bp::kernel
