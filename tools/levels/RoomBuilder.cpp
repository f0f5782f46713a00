// Random room layouts for the level generator.
#include "tools/levels/RoomBuilder.h"

#include <algorithm>

namespace bp::leveltools {
namespace {

using Grid = std::vector<std::uint8_t>;

// Neither accessor checks its range, so callers must keep x and y inside the grid. Grid
// coordinates start at 1 here, and the border scans below also read the cells just outside the
// room.
std::uint8_t& At(Grid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(CellAt(x, y))];
}
std::uint8_t Get(const Grid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(CellAt(x, y))];
}

// Wall pieces of one to four cells, as offsets from their first cell.
constexpr int kPieces[][4][2] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}}, {{0, 0}, {1, 0}, {1, 0}, {1, 0}}, {{0, 0}, {0, 1}, {0, 1}, {0, 1}},
    {{0, 0}, {1, 0}, {0, 1}, {0, 1}}, {{0, 0}, {1, 0}, {1, 1}, {1, 1}}, {{0, 0}, {1, 0}, {2, 0}, {2, 0}},
    {{0, 0}, {0, 1}, {0, 2}, {0, 2}}, {{0, 0}, {1, 0}, {0, 1}, {1, 1}},
};

// Counts only cells that really turn from floor to wall, so overlaps and cells already cut from
// the corners add nothing. For a 12 by 10 room inner is 80, and at 20 percent the loop ends once
// 16 cells are covered. The last piece may overshoot by up to three cells, and the cap of 320
// tries ends the loop when little floor is left to hit.
void ScatterWalls(Grid& floor, const RoomShape& shape, Random& random) {
    const int inner = (shape.width - 2) * (shape.height - 2);
    int covered = 0;
    for (int tries = 0; covered * 100 < inner * shape.wallPercent && tries < inner * 4; ++tries) {
        const auto& piece = kPieces[random.Below(static_cast<int>(std::size(kPieces)))];
        const int x = random.Between(2, shape.width - 1);
        const int y = random.Between(2, shape.height - 1);
        for (const auto& offset : piece) {
            const int px = x + offset[0];
            const int py = y + offset[1];
            // Offsets are never negative, so a piece can stick out only to the right or below, and
            // that part is dropped. The floor test also makes the repeated offsets that pad short
            // pieces count once.
            if (px <= shape.width - 1 && py <= shape.height - 1 && Get(floor, px, py)) {
                At(floor, px, py) = 0;
                ++covered;
            }
        }
    }
}

// Cuts a rectangle out of some corners so rooms are not all plain boxes.
void CutCorners(Grid& floor, const RoomShape& shape, Random& random) {
    // Bit 0 of corner picks the right side and bit 1 the bottom, so 0 is top left, 1 top right, 2
    // bottom left and 3 bottom right.
    for (int corner = 0; corner < 4; ++corner) {
        if (!random.Chance(45)) {
            continue;
        }
        // The max keeps the range valid when a third of the inner width rounds down to zero.
        const int cutWidth = random.Between(1, std::max(1, (shape.width - 2) / 3));
        const int cutHeight = random.Between(1, std::max(1, (shape.height - 2) / 3));
        const bool right = corner & 1;
        const bool bottom = corner & 2;
        for (int dx = 0; dx < cutWidth; ++dx) {
            for (int dy = 0; dy < cutHeight; ++dy) {
                At(floor, right ? shape.width - 1 - dx : 2 + dx, bottom ? shape.height - 1 - dy : 2 + dy) = 0;
            }
        }
    }
}

// Fills twice: the first pass labels every area to find the largest and a cell in it, the second
// redraws that area alone. On a tie the area met first in row order wins. Without any floor it
// returns 0 and leaves the grid empty.
int KeepLargestArea(Grid& floor, int width, int height) {
    Grid label(kCellCount, 0);
    int bestStart = -1;
    int bestSize = 0;
    std::vector<int> queue;
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            if (!Get(floor, x, y) || Get(label, x, y)) {
                continue;
            }
            queue.assign(1, CellAt(x, y));
            At(label, x, y) = 1;
            // The queue grows while it is read, so it is walked by index. Nothing is removed from
            // it, which makes its final size the area's cell count.
            for (std::size_t head = 0; head < queue.size(); ++head) {
                // Neighbours are reached by index without a bounds check. This relies on the floor
                // keeping clear of the grid's edge, as it does when it starts at row and column 2.
                for (int offset : {-1, 1, -kStride, kStride}) {
                    const auto next = static_cast<std::size_t>(queue[head] + offset);
                    if (floor[next] && !label[next]) {
                        label[next] = 1;
                        queue.push_back(static_cast<int>(next));
                    }
                }
            }
            if (static_cast<int>(queue.size()) > bestSize) {
                bestSize = static_cast<int>(queue.size());
                bestStart = CellAt(x, y);
            }
        }
    }
    Grid keep(kCellCount, 0);
    if (bestStart >= 0) {
        queue.assign(1, bestStart);
        keep[static_cast<std::size_t>(bestStart)] = 1;
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int offset : {-1, 1, -kStride, kStride}) {
                const auto next = static_cast<std::size_t>(queue[head] + offset);
                if (floor[next] && !keep[next]) {
                    keep[next] = 1;
                    queue.push_back(static_cast<int>(next));
                }
            }
        }
    }
    floor.swap(keep);
    return bestSize;
}

// Dead-end cells hold no ball usefully and only make the keeper walk; filling
// them repeatedly turns blind corridors into solid wall.
void FillDeadEnds(Grid& floor, int width, int height) {
    // Filling one cell can leave its neighbour with a single opening, so passes repeat until one
    // changes nothing. Each earlier pass removes floor, so the loop must end.
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 2; y < height; ++y) {
            for (int x = 2; x < width; ++x) {
                if (!Get(floor, x, y)) {
                    continue;
                }
                // Works as a count because floor cells hold exactly 0 or 1.
                const int open =
                    Get(floor, x - 1, y) + Get(floor, x + 1, y) + Get(floor, x, y - 1) + Get(floor, x, y + 1);
                if (open <= 1) {
                    At(floor, x, y) = 0;
                    changed = true;
                }
            }
        }
    }
}

// Counts the cells whose whole 3 by 3 surroundings are floor and allows them up to 12 percent of
// the floor. With 50 floor cells, 6 such cells pass and 7 are too many.
bool TooOpen(const Grid& floor, int width, int height, int floorCount) {
    int openCells = 0;
    for (int y = 2; y < height; ++y) {
        for (int x = 2; x < width; ++x) {
            bool allFloor = true;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    allFloor = allFloor && Get(floor, x + dx, y + dy);
                }
            }
            openCells += allFloor ? 1 : 0;
        }
    }
    return openCells * 100 > floorCount * 12;
}

// The starting cell is tested too, so the caller asks only about cells that are not placed yet.
bool RayHits(const Grid& placed, int x, int y, int dx, int dy, int width, int height) {
    for (; x >= 1 && y >= 1 && x <= width && y <= height; x += dx, y += dy) {
        if (Get(placed, x, y)) {
            return true;
        }
    }
    return false;
}

// Walls touch the floor only; the rest stays outside. The game's reader turns
// any empty cell with something in all four straight directions into floor, so
// such cells become wall instead, repeated until none is left.
void OutlineWalls(Room& room) {
    for (int y = 1; y <= room.height; ++y) {
        for (int x = 1; x <= room.width; ++x) {
            if (Get(room.floor, x, y)) {
                continue;
            }
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    touches = touches || Get(room.floor, x + dx, y + dy);
                }
            }
            // Diagonal contact counts as well, which closes the outline at the corners.
            At(room.wall, x, y) = touches ? 1 : 0;
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
        // A snapshot taken per pass, so walls added during the pass do not affect its remaining
        // cells.
        Grid placed(kCellCount, 0);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            placed[i] = room.wall[i] || room.floor[i];
        }
        for (int x = 1; x <= room.width; ++x) {
            for (int y = 1; y <= room.height; ++y) {
                if (!Get(placed, x, y) && RayHits(placed, x, y, -1, 0, room.width, room.height) &&
                    RayHits(placed, x, y, 1, 0, room.width, room.height) &&
                    RayHits(placed, x, y, 0, -1, room.width, room.height) &&
                    RayHits(placed, x, y, 0, 1, room.width, room.height)) {
                    At(room.wall, x, y) = 1;
                    changed = true;
                }
            }
        }
    }
}

// Drops outside-only border rows and columns, so the level's size is its real size.
void Crop(Room& room) {
    auto used = [&](int x, int y) { return Get(room.wall, x, y) || Get(room.floor, x, y); };
    // The bounds start reversed so the first used cell sets all four; at least one used cell is
    // needed. If columns 3 to 10 are used, the new width is 8 and column 3 becomes column 1.
    int left = room.width, right = 1, top = room.height, bottom = 1;
    for (int y = 1; y <= room.height; ++y) {
        for (int x = 1; x <= room.width; ++x) {
            if (used(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    Room cropped;
    cropped.width = right - left + 1;
    cropped.height = bottom - top + 1;
    cropped.floorCount = room.floorCount;
    for (int y = top; y <= bottom; ++y) {
        for (int x = left; x <= right; ++x) {
            At(cropped.floor, x - left + 1, y - top + 1) = Get(room.floor, x, y);
            At(cropped.wall, x - left + 1, y - top + 1) = Get(room.wall, x, y);
        }
    }
    room = cropped;
}

}  // namespace

// Both limits must hold for a size, so a level 19 wide and 10 high already drops from 24 to 21.
int TileSizeFor(int width, int height) {
    if (width <= 18 && height <= 16)
        return 24;
    if (width <= 27 && height <= 19)
        return 21;
    if (width <= 33 && height <= 22)
        return 18;
    return 15;
}

std::optional<Room> BuildRoom(const RoomShape& shape, Random& random) {
    Room room;
    room.width = shape.width;
    room.height = shape.height;
    // The outer ring stays free of floor so that the wall outline fits inside the given size.
    for (int y = 2; y < shape.height; ++y) {
        for (int x = 2; x < shape.width; ++x) {
            At(room.floor, x, y) = 1;
        }
    }
    CutCorners(room.floor, shape, random);
    ScatterWalls(room.floor, shape, random);
    // Dead ends go first so the area sizes compared next are final. Dropping whole areas
    // afterwards cannot create new dead ends.
    FillDeadEnds(room.floor, shape.width, shape.height);
    room.floorCount = KeepLargestArea(room.floor, shape.width, shape.height);
    if (room.floorCount < shape.minFloorCells ||
        TooOpen(room.floor, shape.width, shape.height, room.floorCount)) {
        return std::nullopt;
    }
    OutlineWalls(room);
    Crop(room);
    // A crop that changes the tile size the game picks would move the level
    // out of the size class its set is made for.
    if (TileSizeFor(room.width, room.height) != TileSizeFor(shape.width, shape.height)) {
        // For example, a 19 by 16 shape has tile size 21, but cropped to 18 by 16 it would get 24
        // and is rejected.
        return std::nullopt;
    }
    return room;
}

}  // namespace bp::leveltools
