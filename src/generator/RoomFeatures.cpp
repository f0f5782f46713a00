// Room and line features for the quality report and the generator's gates.
#include "generator/RoomFeatures.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "kernel/Board.h"
#include "solver/PushRules.h"

namespace bp::generator {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// The 8 turns and mirrors of a set of cells, each moved to start at (0, 0) and sorted.
Cells Normalised(Cells cells) {
    // The start values lie far beyond the board's coordinates, so the first cell replaces both. An
    // empty set passes through all steps and comes back empty.
    int minX = 1 << 20;
    int minY = 1 << 20;
    for (const auto& [x, y] : cells) {
        minX = std::min(minX, x);
        minY = std::min(minY, y);
    }
    for (auto& [x, y] : cells) {
        x -= minX;
        y -= minY;
    }
    // Sorted order makes equal sets equal cell by cell, and RoomLikeness needs it for its binary
    // search. For example (3, 5), (2, 5) becomes (0, 0), (1, 0).
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The three bits of s choose the form: 1 mirrors x, 2 mirrors y, and 4 swaps the axes after the
// signs are set. With s = 5 the cell (1, 2) becomes (-1, 2) and then (2, -1). Negative values are
// harmless because Normalised shifts them back to zero.
std::array<Cells, 8> Symmetries(const Cells& cells) {
    std::array<Cells, 8> all;
    for (int s = 0; s < 8; ++s) {
        Cells turned;
        for (const auto& [x, y] : cells) {
            int a = (s & 1) ? -x : x;
            int b = y;
            if (s & 2) {
                b = -b;
            }
            if (s & 4) {
                std::swap(a, b);
            }
            turned.emplace_back(a, b);
        }
        all[static_cast<std::size_t>(s)] = Normalised(turned);
    }
    return all;
}

// The smallest text among the eight forms names the shape, so every turned or mirrored copy gets
// the same name. Two cells side by side and two cells one above the other both give "2:0,0;0,1;".
// The comparison is by text, not by number, which is enough for picking the same form each time.
std::string ShapeName(const Cells& cells) {
    std::string best;
    for (const Cells& form : Symmetries(cells)) {
        std::string name = std::to_string(form.size()) + ":";
        for (const auto& [x, y] : form) {
            name += std::to_string(x) + "," + std::to_string(y) + ";";
        }
        if (best.empty() || name < best) {
            best = name;
        }
    }
    return best;
}

// The cells come out row by row, which is not the order of pairs sorted by x first, so they must
// go through Normalised before a binary search.
Cells FloorCells(const Puzzle& puzzle) {
    Cells cells;
    for (int y = 1; y <= puzzle.height; ++y) {
        for (int x = 1; x <= puzzle.width; ++x) {
            if (puzzle.floor[static_cast<std::size_t>(CellAt(x, y))]) {
                cells.emplace_back(x, y);
            }
        }
    }
    return cells;
}

}  // namespace

LineUse MeasureLineUse(const Puzzle& puzzle, const std::string& lurd) {
    LineUse use;
    std::vector<std::uint8_t> touched(kCellCount, 0);
    use.ballAt.assign(kCellCount, 0);
    std::vector<int> identity = puzzle.balls;  // the cell each start ball stands on now
    use.pushesByBall.assign(puzzle.balls.size(), 0);
    for (int cell : puzzle.balls) {
        touched[static_cast<std::size_t>(cell)] = 1;
        use.ballAt[static_cast<std::size_t>(cell)] = 1;
    }
    touched[static_cast<std::size_t>(puzzle.keeper)] = 1;
    // A negative ballFrom marks a step without a push; then the keeper's cell is the sole one to
    // record.
    ReplayLurd(puzzle, lurd, [&](int keeper, int ballFrom, int ballTo) {
        touched[static_cast<std::size_t>(keeper)] = 1;
        if (ballFrom >= 0) {
            touched[static_cast<std::size_t>(ballTo)] = 1;
            use.ballAt[static_cast<std::size_t>(ballTo)] = 1;
            // The ball is found by the cell it stands on now, and its slot is overwritten with the
            // new cell, so the index stays that of the start ball. With balls {40, 52}, a push
            // from 52 to 53 leaves {40, 53}, and a later push from 53 still counts for the second
            // ball.
            const auto ball = std::find(identity.begin(), identity.end(), ballFrom);
            if (ball != identity.end()) {
                *ball = ballTo;
                ++use.pushesByBall[static_cast<std::size_t>(ball - identity.begin())];
            }
        }
    });
    int floor = 0;
    int used = 0;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (puzzle.floor[static_cast<std::size_t>(cell)]) {
            ++floor;
            used += touched[static_cast<std::size_t>(cell)];
        }
    }
    // A puzzle without floor gives 0 instead of a division by zero; 12 touched cells out of 20
    // give 0.6.
    use.touchedShare = floor == 0 ? 0.0 : static_cast<double>(used) / floor;
    return use;
}

namespace {

// The stray pieces, each as its wall cells (x, y from 1).
std::vector<Cells> StrayPieces(const levels::LevelRows& level, const LineUse& use) {
    const kernel::Board board = levels::PlaceLevelRows(level, "(level)", 1);
    // Cells beyond the level read as outside, so the scans below may look one step past the edge,
    // and a wall on the edge counts as outline without a test of its own.
    const auto code = [&](int x, int y) {
        return board.InLevel({x, y}) ? board.Code({x, y}) : kernel::CellCode::Outside;
    };
    // Walls joined, corner to corner too, to a wall at the level's edge or beside the outside belong to
    // the outline; the rest stand free in the room.
    std::vector<std::uint8_t> joined(kCellCount, 0);
    std::vector<std::pair<int, int>> queue;
    for (int y = 1; y <= level.height; ++y) {
        for (int x = 1; x <= level.width; ++x) {
            bool outline = false;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    outline = outline || code(x + dx, y + dy) == kernel::CellCode::Outside;
                }
            }
            if (code(x, y) == kernel::CellCode::Wall && outline) {
                joined[static_cast<std::size_t>(CellAt(x, y))] = 1;
                queue.emplace_back(x, y);
            }
        }
    }
    // The list is the queue as well as the result, and it grows while it is read. It is therefore
    // walked by index, and the cell is copied out, since adding a cell may move the storage. The
    // caller must mark the first cells itself, or a neighbour would add them again.
    const auto spread = [&](std::vector<std::pair<int, int>>& cells, std::vector<std::uint8_t>& mark) {
        for (std::size_t head = 0; head < cells.size(); ++head) {
            const auto [x, y] = cells[head];
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    // The index is computed for every neighbour but used just after the code test
                    // has found a wall, which lies inside the level.
                    const auto at = static_cast<std::size_t>(CellAt(x + dx, y + dy));
                    if (code(x + dx, y + dy) == kernel::CellCode::Wall && !mark[at]) {
                        mark[at] = 1;
                        cells.emplace_back(x + dx, y + dy);
                    }
                }
            }
        }
    };
    // From here on an unmarked wall belongs to a free piece.
    spread(queue, joined);
    std::vector<Cells> stray;
    for (int y = 1; y <= level.height; ++y) {
        for (int x = 1; x <= level.width; ++x) {
            if (code(x, y) != kernel::CellCode::Wall || joined[static_cast<std::size_t>(CellAt(x, y))]) {
                continue;
            }
            std::vector<std::pair<int, int>> piece{{x, y}};
            // Sharing the marks with the outline search keeps the scan from starting the same
            // piece again at its next cell.
            joined[static_cast<std::size_t>(CellAt(x, y))] = 1;
            spread(piece, joined);
            bool used = false;
            for (const auto& [px, py] : piece) {
                // Pieces hold together across corners, but a ball counts only on one of the four
                // sides. One such ball cell keeps the whole piece. A free piece has no cell on the
                // level's edge, so these offsets stay inside the level.
                for (int offset : {-1, 1, -kStride, kStride}) {
                    used = used || use.ballAt[static_cast<std::size_t>(CellAt(px, py) + offset)] != 0;
                }
            }
            if (!used) {
                stray.push_back(std::move(piece));
            }
        }
    }
    return stray;
}

}  // namespace

// Whole pieces are counted, not cells: a free wall of three joined cells adds 1. The cells in
// `use` must be numbered as PlaceLevelRows places this level, because the two are compared by cell
// number.
int StrayPillars(const levels::LevelRows& level, const LineUse& use) {
    return static_cast<int>(StrayPieces(level, use).size());
}

levels::LevelRows WithoutStrayPillars(const levels::LevelRows& level, const LineUse& use) {
    levels::LevelRows cleared = level;
    for (const Cells& piece : StrayPieces(level, use)) {
        for (const auto& [x, y] : piece) {
            // Piece coordinates start at 1, rows and columns of the text at 0.
            cleared.rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] = ' ';
        }
    }
    return cleared;
}

// Each group is flooded over its four sides and named by ShapeName. Two touching holes and one
// apart give "1:0,0;+2:0,0;0,1;". The distance between groups and their position to each other are
// not part of the result.
std::string HoleShape(const Puzzle& puzzle) {
    std::vector<std::uint8_t> seen(kCellCount, 0);
    std::vector<std::string> groups;
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (!puzzle.hole[static_cast<std::size_t>(cell)] || seen[static_cast<std::size_t>(cell)]) {
            continue;
        }
        std::vector<int> group{cell};
        seen[static_cast<std::size_t>(cell)] = 1;
        for (std::size_t head = 0; head < group.size(); ++head) {
            for (int offset : {-1, 1, -kStride, kStride}) {
                const int next = group[head] + offset;
                if (next >= 0 && next < kCellCount && puzzle.hole[static_cast<std::size_t>(next)] &&
                    !seen[static_cast<std::size_t>(next)]) {
                    seen[static_cast<std::size_t>(next)] = 1;
                    group.push_back(next);
                }
            }
        }
        Cells cells;
        for (int c : group) {
            cells.emplace_back(CellX(c), CellY(c));
        }
        groups.push_back(ShapeName(cells));
    }
    // Groups are found in cell order, which changes when the layout is turned; sorting the names
    // removes that difference.
    std::sort(groups.begin(), groups.end());
    std::string shape;
    for (const std::string& group : groups) {
        shape += (shape.empty() ? "" : "+") + group;
    }
    return shape;
}

bool KeeperWedged(const Puzzle& puzzle) {
    int balls = 0;
    for (int offset : {-1, 1, -kStride, kStride}) {
        // The binary search requires the puzzle's balls to be in ascending cell order.
        balls += std::binary_search(puzzle.balls.begin(), puzzle.balls.end(), puzzle.keeper + offset) ? 1 : 0;
    }
    return balls >= 2;
}

bool BallOnePushFromHole(const PushGraph& graph) {
    return std::any_of(graph.puzzle().balls.begin(), graph.puzzle().balls.end(),
                       [&](int cell) { return graph.PushesToHole(cell) == 1; });
}

// The measure is common cells divided by the cells in either floor. Rooms of 20 and 22 cells with
// 18 in common give 18 / (20 + 22 - 18) = 0.75.
double RoomLikeness(const Puzzle& a, const Puzzle& b) {
    const Cells floorA = Normalised(FloorCells(a));
    // With at least one cell in the first floor the divisor below cannot be zero, even if the
    // second floor is empty.
    if (floorA.empty()) {
        return 0.0;
    }
    double best = 0.0;
    // Turning one room is enough, since turning both would repeat the same pairings. Both forms
    // start at (0, 0), so the shifts of up to two cells each way cover rooms that match except for
    // an extra row or column at the border.
    for (const Cells& form : Symmetries(FloorCells(b))) {
        for (int dy = -2; dy <= 2; ++dy) {
            for (int dx = -2; dx <= 2; ++dx) {
                std::size_t common = 0;
                for (const auto& [x, y] : form) {
                    common +=
                        std::binary_search(floorA.begin(), floorA.end(), std::pair{x + dx, y + dy}) ? 1 : 0;
                }
                const std::size_t either = floorA.size() + form.size() - common;
                best = std::max(best, static_cast<double>(common) / static_cast<double>(either));
            }
        }
    }
    return best;
}

}  // namespace bp::generator
