// The tile-size table: the widest and tallest level that each size fits in the 615 x 425 board area.
#include "kernel/TileSize.h"

namespace bp::kernel {

std::int32_t ChooseTileSize(std::int32_t width, std::int32_t height) {
    if (width <= 18 && height <= 16) {
        return 24;
    }
    if (width <= 27 && height <= 19) {
        return 21;
    }
    if (width <= 33 && height <= 22) {
        return 18;
    }
    return 15;
}

}  // namespace bp::kernel
