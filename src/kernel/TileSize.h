// The tile size a level is drawn at: the largest of 24, 21, 18 and 15 pixels at which a W x H level
// still fits the board area. Play, the editor and the level tools choose it here.
#pragma once

#include <array>
#include <cstdint>

namespace bp::kernel {

inline constexpr std::array<std::int32_t, 4> kTileSizes{24, 21, 18, 15};

std::int32_t ChooseTileSize(std::int32_t width, std::int32_t height);

}  // namespace bp::kernel
