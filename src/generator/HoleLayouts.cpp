// Hole placement for the level generator.
#include "generator/HoleLayouts.h"

#include <algorithm>
#include <cstdlib>

namespace bp::generator {
namespace {

std::vector<int> FloorCellsOf(const Room& room) {
    std::vector<int> cells;
    for (int y = 1; y <= room.height; ++y) {
        for (int x = 1; x <= room.width; ++x) {
            if (room.floor[static_cast<std::size_t>(CellAt(x, y))]) {
                cells.push_back(CellAt(x, y));
            }
        }
    }
    return cells;
}

int WallsAround(const Room& room, int cell) {
    int walls = 0;
    for (int offset : {-1, 1, -kStride, kStride}) {
        walls += room.floor[static_cast<std::size_t>(cell + offset)] ? 0 : 1;
    }
    return walls;
}

// Floor with walls on two opposite sides: a ball in it can come from either end.
bool StraightCorridor(const Room& room, int cell) {
    const auto floor = [&](int offset) { return room.floor[static_cast<std::size_t>(cell + offset)] != 0; };
    return (floor(-1) && floor(1)) != (floor(-kStride) && floor(kStride));
}

void Shuffle(std::vector<int>& cells, Random& random) {
    for (std::size_t i = cells.size(); i > 1; --i) {
        std::swap(cells[i - 1], cells[static_cast<std::size_t>(random.Below(static_cast<int>(i)))]);
    }
}

// Walking distance over the floor from one cell to every other.
std::vector<int> WalkDistances(const Room& room, int from) {
    std::vector<int> distance(kCellCount, -1);
    std::vector<int> queue{from};
    distance[static_cast<std::size_t>(from)] = 0;
    for (std::size_t head = 0; head < queue.size(); ++head) {
        for (int offset : {-1, 1, -kStride, kStride}) {
            const auto next = static_cast<std::size_t>(queue[head] + offset);
            if (room.floor[next] && distance[next] < 0) {
                distance[next] = distance[static_cast<std::size_t>(queue[head])] + 1;
                queue.push_back(static_cast<int>(next));
            }
        }
    }
    return distance;
}

// The cells nearest a centre, by walking or by straight distance, with a little jitter.
std::vector<int> Nearest(const Room& room, std::vector<int> cells, int centre, bool walking, Random& random) {
    const std::vector<int> walk = WalkDistances(room, centre);
    std::vector<std::pair<int, int>> ranked;
    for (int cell : cells) {
        const int distance =
            walking ? walk[static_cast<std::size_t>(cell)]
                    : std::abs(CellX(cell) - CellX(centre)) + std::abs(CellY(cell) - CellY(centre));
        ranked.emplace_back(distance * 4 + random.Below(walking ? 3 : 6), cell);
    }
    std::sort(ranked.begin(), ranked.end());
    cells.clear();
    for (const auto& entry : ranked) {
        cells.push_back(entry.second);
    }
    return cells;
}

// Holes at least two cells apart, so the scattered kind really scatters.
std::vector<int> SpreadOut(const std::vector<int>& cells, std::size_t count) {
    std::vector<int> chosen;
    for (int cell : cells) {
        const bool apart = std::all_of(chosen.begin(), chosen.end(), [&](int other) {
            return std::abs(CellX(cell) - CellX(other)) + std::abs(CellY(cell) - CellY(other)) >= 3;
        });
        if (apart) {
            chosen.push_back(cell);
        }
        if (chosen.size() == count) {
            break;
        }
    }
    return chosen;
}

}  // namespace

std::vector<int> PlaceHoles(const Room& room, int count, HoleLayout layout, Random& random,
                            bool inCorridors) {
    std::vector<int> cells = FloorCellsOf(room);
    const auto wanted = static_cast<std::size_t>(count);
    if (cells.size() < wanted * 3) {
        return {};
    }
    // A hole in a dead end or a corner could only ever take a ball pushed in
    // one way, and leaves most of the room's edges without a use. A straight
    // stretch of corridor takes a ball from either end, but only rooms made of
    // corridors ask for it (they would find few cells but their junctions):
    // the other sets' seeds must keep giving the levels they gave.
    const auto unsuitable = [&](int c) {
        const int walls = WallsAround(room, c);
        return walls >= 3 || (walls == 2 && !(inCorridors && StraightCorridor(room, c)));
    };
    cells.erase(std::remove_if(cells.begin(), cells.end(), unsuitable), cells.end());
    if (cells.size() < wanted * 2) {
        return {};
    }
    Shuffle(cells, random);
    std::vector<int> holes;
    switch (layout) {
        case HoleLayout::Cluster:
            holes = Nearest(room, cells, cells.front(), false, random);
            break;
        case HoleLayout::StoreRoom: {
            // The far end of the room from a random cell: balls travel to it.
            const std::vector<int> walk = WalkDistances(room, cells.front());
            const int far = *std::max_element(cells.begin(), cells.end(), [&](int a, int b) {
                return walk[static_cast<std::size_t>(a)] < walk[static_cast<std::size_t>(b)];
            });
            holes = Nearest(room, cells, far, true, random);
            break;
        }
        case HoleLayout::AlongWalls: {
            std::vector<int> byWall;
            std::copy_if(cells.begin(), cells.end(), std::back_inserter(byWall),
                         [&](int c) { return WallsAround(room, c) >= 1; });
            holes = SpreadOut(byWall, wanted);
            break;
        }
        case HoleLayout::Scattered:
            holes = SpreadOut(cells, wanted);
            break;
    }
    if (holes.size() < wanted) {
        return {};
    }
    holes.resize(wanted);
    std::sort(holes.begin(), holes.end());
    return holes;
}

std::vector<int> PlaceHoles(const Room& room, int count, Random& random, bool inCorridors) {
    static constexpr HoleLayout kLayouts[] = {HoleLayout::Cluster, HoleLayout::Scattered,
                                              HoleLayout::AlongWalls, HoleLayout::StoreRoom};
    const HoleLayout layout = kLayouts[random.Below(4)];
    return PlaceHoles(room, count, layout, random, inCorridors);
}

}  // namespace bp::generator
