// Trimming a finished level down to the floor its line uses and a ring round it.
#include "generator/LineTrim.h"

#include <algorithm>

#include "generator/LevelPuzzle.h"
#include "generator/LineMetrics.h"
#include "generator/RoomBuilder.h"
#include "kernel/TileSize.h"
#include "solver/Matching.h"
#include "solver/PushGraph.h"
#include "solver/PushRules.h"

namespace bp::generator {
namespace {

using Grid = std::vector<std::uint8_t>;

constexpr int kMaxRadius = 3;
constexpr int kSmallestTile = 18;  // of the tiles the shipped sets use

// Floor within `radius` cells (eight ways round) of a cell the line uses.
Grid Near(const Puzzle& puzzle, const Grid& touched, int radius) {
    Grid near(kCellCount, 0);
    for (int y = 1; y <= puzzle.height; ++y) {
        for (int x = 1; x <= puzzle.width; ++x) {
            bool found = false;
            for (int dy = -radius; dy <= radius && !found; ++dy) {
                for (int dx = -radius; dx <= radius && !found; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    found = nx >= 1 && ny >= 1 && nx <= puzzle.width && ny <= puzzle.height &&
                            touched[static_cast<std::size_t>(CellAt(nx, ny))] != 0;
                }
            }
            near[static_cast<std::size_t>(CellAt(x, y))] = found ? 1 : 0;
        }
    }
    return near;
}

Room RoomOf(const levels::LevelRows& level, const Puzzle& puzzle) {
    Room room;
    room.width = puzzle.width;
    room.height = puzzle.height;
    room.floor = puzzle.floor;
    room.floorCount = static_cast<int>(std::count(room.floor.begin(), room.floor.end(), 1));
    for (int y = 1; y <= level.height && y <= static_cast<int>(level.rows.size()); ++y) {
        const std::string& row = level.rows[static_cast<std::size_t>(y - 1)];
        for (int x = 1; x <= level.width && x <= static_cast<int>(row.size()); ++x) {
            room.wall[static_cast<std::size_t>(CellAt(x, y))] =
                row[static_cast<std::size_t>(x - 1)] == '#' ? 1 : 0;
        }
    }
    return room;
}

// What a trimmed room must keep: every cell the line uses, a tidy outline,
// the tile size the level was designed for, no larger share of floor where a
// ball is lost than the limit (or the untrimmed room's share), and the same
// matching bound. Floor the line avoids can hold the short ways a player is
// tempted by; cutting them would make the puzzle plainer than it measures.
struct Limits {
    const Grid& touched;
    const Puzzle& start;  // holes and balls, in the untrimmed room's cells
    int tileSize;         // 0: any
    double maxDeadShare;
    int lowerBound;
};

struct RoomMeasures {
    double deadShare = 0;
    int lowerBound = 0;
};

RoomMeasures Measure(const Room& room, const Puzzle& start) {
    Puzzle puzzle = start;
    puzzle.width = room.width;
    puzzle.height = room.height;
    puzzle.floor = room.floor;
    const PushGraph graph(puzzle);
    MatchingBound bound(graph);
    return {DeadFloorShare(graph), bound.Of(puzzle.balls.data(), static_cast<int>(puzzle.balls.size()))};
}

bool Acceptable(const Room& room, const Limits& limits) {
    for (std::size_t i = 0; i < limits.touched.size(); ++i) {
        if (limits.touched[i] && !room.floor[i]) {
            return false;
        }
    }
    Room cropped = room;
    CropRoom(cropped);
    if (!TidyOutline(room) ||
        (limits.tileSize != 0 && kernel::ChooseTileSize(cropped.width, cropped.height) != limits.tileSize)) {
        return false;
    }
    const RoomMeasures measures = Measure(room, limits.start);
    return measures.deadShare <= limits.maxDeadShare && measures.lowerBound == limits.lowerBound;
}

// The room cut to the floor nearest the line that is still acceptable; the
// room as it was when no cut is.
Room CutToLine(const Room& room, const Puzzle& puzzle, const Limits& limits) {
    for (int radius = 1; radius <= kMaxRadius; ++radius) {
        Room cut = room;
        KeepFloor(cut, Near(puzzle, limits.touched, radius), limits.touched);
        if (Acceptable(cut, limits)) {
            return cut;
        }
    }
    return room;
}

}  // namespace

std::optional<levels::LevelRows> TrimToLine(const levels::LevelRows& level, const std::string& lurd,
                                            double maxDeadShare) {
    const Puzzle puzzle = PuzzleFromLevel(level);
    const Grid touched = MeasureLurd(puzzle, lurd).touched;
    const Room room = RoomOf(level, puzzle);
    // A smaller board is drawn with larger tiles, which is welcome, except on
    // the boards made for the smallest tiles: the sets need some that large.
    const int tileSize = kernel::ChooseTileSize(level.width, level.height);
    const RoomMeasures untrimmed = Measure(room, puzzle);
    const Limits limits{touched, puzzle, tileSize <= kSmallestTile ? tileSize : 0,
                        std::max(maxDeadShare, untrimmed.deadShare), untrimmed.lowerBound};
    Room trimmed = CutToLine(room, puzzle, limits);
    if (trimmed.floorCount == room.floorCount) {
        return std::nullopt;
    }
    const int shift = CropRoom(trimmed);
    Puzzle result;
    result.width = trimmed.width;
    result.height = trimmed.height;
    result.floor = trimmed.floor;
    result.keeper = puzzle.keeper + shift;
    for (int ball : puzzle.balls) {
        result.balls.push_back(ball + shift);
    }
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle.hole[static_cast<std::size_t>(cell)]) {
            result.hole[static_cast<std::size_t>(cell + shift)] = 1;
        }
    }
    levels::LevelRows text = LevelFromPuzzle(result, trimmed.wall);
    // The trimmed level goes through the game's placement again and the line
    // must still play and solve it.
    const ReplayResult replay = ReplayLurd(PuzzleFromLevel(text), lurd);
    if (!replay.legal || !replay.solved) {
        return std::nullopt;
    }
    return text;
}

}  // namespace bp::generator
