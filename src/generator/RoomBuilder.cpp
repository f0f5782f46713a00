// Room layouts for the level generator, laid from hand-drawn pieces.
#include "generator/RoomBuilder.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "kernel/TileSize.h"

namespace bp::generator {
namespace {

using Grid = std::vector<std::uint8_t>;

std::uint8_t& At(Grid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(CellAt(x, y))];
}
std::uint8_t Get(const Grid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(CellAt(x, y))];
}

// The pieces: '#' wall, '.' floor, read row by row. Each is used turned and
// mirrored too. Plain floor is added by the shape's open share.
constexpr std::array<std::string_view, 16> kPieces = {
    "#........",  // a pillar in the corner
    "##.......",  // a short wall along an edge
    "###......",  // a whole edge
    "#..#.....",  // a short wall down the side
    "....#....",  // a pillar in the middle
    "##.#.....",  // a corner block
    ".#..#....",  // a wall reaching in from the edge
    "#.#......",  // two pillars
    "###.#....",  // a T
    "##..#....",  // a bent wall
    "#...#....",  // a diagonal pair
    "#......#.",  // pillars far apart
    "##.##....",  // a thick corner
    "....##...",  // a stub in the middle
    "###..#...",  // an edge with a hook
    ".#.......",  // a notch in the edge
};

// Floor (1) or wall (0) of a piece cell after turning it `turns` quarter turns
// and mirroring when asked.
std::uint8_t PieceCell(std::string_view piece, int turns, bool mirror, int x, int y) {
    if (mirror) {
        x = 2 - x;
    }
    for (int t = 0; t < turns; ++t) {
        const int turnedX = y;
        const int turnedY = 2 - x;
        x = turnedX;
        y = turnedY;
    }
    return piece[static_cast<std::size_t>(y * 3 + x)] == '#' ? 0 : 1;
}

void LayPieces(Grid& floor, const RoomShape& shape, Random& random) {
    for (int top = 2; top < shape.height; top += 3) {
        for (int left = 2; left < shape.width; left += 3) {
            const bool open = random.Chance(shape.openPercent);
            const std::string_view piece = kPieces[static_cast<std::size_t>(random.Below(kPieces.size()))];
            const int turns = random.Below(4);
            const bool mirror = random.Chance(50);
            for (int y = 0; y < 3 && top + y < shape.height; ++y) {
                for (int x = 0; x < 3 && left + x < shape.width; ++x) {
                    At(floor, left + x, top + y) = open ? 1 : PieceCell(piece, turns, mirror, x, y);
                }
            }
        }
    }
}

int FloodCount(const Grid& floor, int start, Grid& seen) {
    std::vector<int> queue{start};
    seen[static_cast<std::size_t>(start)] = 1;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int offset : {-1, 1, -kStride, kStride}) {
            const auto next = static_cast<std::size_t>(queue[head] + offset);
            if (floor[next] && !seen[next]) {
                seen[next] = 1;
                queue.push_back(static_cast<int>(next));
            }
        }
    }
    return static_cast<int>(queue.size());
}

int KeepLargestArea(Grid& floor, int width, int height) {
    Grid seen(kCellCount, 0);
    int bestStart = -1;
    int bestSize = 0;
    for (int y = 1; y <= height; ++y) {
        for (int x = 1; x <= width; ++x) {
            if (Get(floor, x, y) && !Get(seen, x, y)) {
                const int size = FloodCount(floor, CellAt(x, y), seen);
                if (size > bestSize) {
                    bestSize = size;
                    bestStart = CellAt(x, y);
                }
            }
        }
    }
    Grid keep(kCellCount, 0);
    if (bestStart >= 0) {
        FloodCount(floor, bestStart, keep);
    }
    floor.swap(keep);
    return bestSize;
}

int OpenNeighbours(const Grid& floor, int x, int y) {
    return Get(floor, x - 1, y) + Get(floor, x + 1, y) + Get(floor, x, y - 1) + Get(floor, x, y + 1);
}

// Dead-end cells hold no ball usefully and only make the keeper walk; filling
// them repeatedly turns blind corridors into solid wall.
void FillDeadEnds(Grid& floor, int width, int height, const Grid* keep = nullptr) {
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 2; y < height; ++y) {
            for (int x = 2; x < width; ++x) {
                if (Get(floor, x, y) && OpenNeighbours(floor, x, y) <= 1 && !(keep && Get(*keep, x, y))) {
                    At(floor, x, y) = 0;
                    changed = true;
                }
            }
        }
    }
}

// Share of floor cells in the middle of a 3 x 3 block of floor: open halls
// make dull puzzles and slow searches.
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
    room.wall.assign(kCellCount, 0);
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
            At(room.wall, x, y) = touches ? 1 : 0;
        }
    }
    for (bool changed = true; changed;) {
        changed = false;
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

// Drops outside-only border rows and columns, so the level's size is its real
// size. Returns how far every cell moved (a cell number offset).
int Crop(Room& room) {
    auto used = [&](int x, int y) { return Get(room.wall, x, y) || Get(room.floor, x, y); };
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
    return CellAt(1, 1) - CellAt(left, top);
}

bool Connected(const Grid& floor, int floorCount) {
    const auto first = std::find(floor.begin(), floor.end(), 1);
    if (first == floor.end()) {
        return false;
    }
    Grid seen(kCellCount, 0);
    return FloodCount(floor, static_cast<int>(first - floor.begin()), seen) == floorCount;
}

}  // namespace

bool TidyOutline(const Room& room) {
    auto wall = [&](int x, int y) { return x >= 1 && y >= 1 && Get(room.wall, x, y) != 0; };
    auto outside = [&](int x, int y) {
        return x >= 1 && y >= 1 && x <= room.width && y <= room.height && !Get(room.wall, x, y) &&
               !Get(room.floor, x, y);
    };
    for (int y = 1; y <= room.height; ++y) {
        for (int x = 1; x <= room.width; ++x) {
            if (wall(x, y)) {
                bool touches = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        touches = touches || Get(room.floor, x + dx, y + dy);
                    }
                }
                if (!touches) {
                    return false;
                }
            } else if (outside(x, y) &&
                       ((wall(x - 1, y) && wall(x + 1, y)) || (wall(x, y - 1) && wall(x, y + 1)))) {
                return false;
            }
        }
    }
    return true;
}

std::optional<Room> BuildRoom(const RoomShape& shape, Random& random) {
    Room room;
    room.width = shape.width;
    room.height = shape.height;
    LayPieces(room.floor, shape, random);
    FillDeadEnds(room.floor, shape.width, shape.height);
    room.floorCount = KeepLargestArea(room.floor, shape.width, shape.height);
    if (room.floorCount < shape.minFloorCells || room.floorCount > shape.maxFloorCells ||
        TooOpen(room.floor, shape.width, shape.height, room.floorCount)) {
        return std::nullopt;
    }
    OutlineWalls(room);
    Crop(room);
    // A crop that changes the tile size the game picks would move the level
    // out of the size class its set is made for.
    if (kernel::ChooseTileSize(room.width, room.height) !=
            kernel::ChooseTileSize(shape.width, shape.height) ||
        !TidyOutline(room)) {
        return std::nullopt;
    }
    return room;
}

void KeepFloor(Room& room, const std::vector<std::uint8_t>& keep, const std::vector<std::uint8_t>& protect) {
    for (std::size_t i = 0; i < room.floor.size(); ++i) {
        room.floor[i] = room.floor[i] && keep[i] ? 1 : 0;
    }
    FillDeadEnds(room.floor, room.width, room.height, &protect);
    room.floorCount = KeepLargestArea(room.floor, room.width, room.height);
    OutlineWalls(room);
}

int CropRoom(Room& room) {
    return Crop(room);
}

int TrimFloor(Room& room, const std::vector<std::uint8_t>& useless, std::vector<int>& keepCells) {
    Grid keep(kCellCount, 0);
    for (int cell : keepCells) {
        keep[static_cast<std::size_t>(cell)] = 1;
    }
    // Only pockets of the original floor go (cells walled on two touching
    // sides), judged before any is removed, so trimming never eats along a wall.
    const Grid original = room.floor;
    auto pocket = [&](int x, int y) {
        const bool left = !Get(original, x - 1, y), right = !Get(original, x + 1, y);
        const bool up = !Get(original, x, y - 1), down = !Get(original, x, y + 1);
        return (left || right) && (up || down);
    };
    int removed = 0;
    // The outermost rows and columns of floor stay, so the room keeps its size.
    for (int y = 3; y < room.height - 1; ++y) {
        for (int x = 3; x < room.width - 1; ++x) {
            const auto cell = static_cast<std::size_t>(CellAt(x, y));
            const bool besideKept =
                keep[cell - 1] || keep[cell + 1] || keep[cell - kStride] || keep[cell + kStride];
            if (!room.floor[cell] || !useless[cell] || keep[cell] || besideKept || !pocket(x, y)) {
                continue;
            }
            room.floor[cell] = 0;
            if (Connected(room.floor, room.floorCount - 1)) {
                --room.floorCount;
                ++removed;
            } else {
                room.floor[cell] = 1;
            }
        }
    }
    if (removed > 0) {
        FillDeadEnds(room.floor, room.width, room.height, &keep);
        room.floorCount = static_cast<int>(std::count(room.floor.begin(), room.floor.end(), 1));
        OutlineWalls(room);
        const int shift = Crop(room);
        for (int& cell : keepCells) {
            cell += shift;
        }
    }
    return removed;
}

}  // namespace bp::generator
