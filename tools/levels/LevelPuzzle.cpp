// Turning level rows into the tools' puzzle model and back.
#include "tools/levels/LevelPuzzle.h"

#include <algorithm>

namespace bp::leveltools {
namespace {

// Converts between rows of level characters and the solver's Puzzle. Reading goes in passes:
// characters become these codes on a full-size grid, enclosed blanks become floor, and the level's
// rectangle is then copied into the puzzle. Holes are kept in a second grid because a ball or the
// keeper can stand on one. The order of the codes matters, as everything from kBall upwards counts
// as floor. Writing leaves plain floor blank and relies on the reading side to find it again.
enum Code : std::uint8_t { kOutside = 0, kWall = 1, kBall = 2, kKeeper = 3, kEmptyHole = 4, kEmptyFloor = 5 };

// The walk begins on the given cell itself, which the caller has already found to be kOutside, so
// only cells further along can stop it. A ball, a hole or the keeper stops it just as a wall does.
bool RayHits(const std::vector<std::uint8_t>& code, int x, int y, int dx, int dy, int width, int height) {
    for (; x >= 1 && y >= 1 && x <= width && y <= height; x += dx, y += dy) {
        if (code[static_cast<std::size_t>(CellAt(x, y))] != kOutside) {
            return true;
        }
    }
    return false;
}

// Empty cells with something in all four straight directions become floor. The
// last column never qualifies because its rightward run ends at the cell itself.
void MarkInsideFloor(std::vector<std::uint8_t>& code, int width, int height) {
    for (int x = 1; x <= width; ++x) {
        for (int y = 1; y <= height; ++y) {
            // Marking in place does not affect later cells. A marked cell has something beyond it
            // in all four directions, so a ray it stops would have hit that anyway.
            std::uint8_t& c = code[static_cast<std::size_t>(CellAt(x, y))];
            if (c == kOutside && RayHits(code, x, y, -1, 0, width, height) &&
                RayHits(code, x, y, 0, -1, width, height) && RayHits(code, x, y, 1, 0, width, height) &&
                RayHits(code, x, y, 0, 1, width, height)) {
                c = kEmptyFloor;
            }
        }
    }
}

}  // namespace

Puzzle PuzzleFromLevel(const LevelText& level) {
    // The grids cover the largest board and not just this level, because a row may run past the
    // stated width and its extra cells are stored before they are left out.
    std::vector<std::uint8_t> code(kCellCount, kOutside);
    std::vector<std::uint8_t> holeFlag(kCellCount, 0);
    int keeper = -1;
    // When there are fewer rows than the height says, the cells of the others stay outside.
    for (int y = 1; y <= level.height && y <= static_cast<int>(level.rows.size()); ++y) {
        const std::string& row = level.rows[static_cast<std::size_t>(y - 1)];
        for (int x = 1; x <= static_cast<int>(row.size()) && x <= kMaxBoardSide; ++x) {
            const auto cell = static_cast<std::size_t>(CellAt(x, y));
            // If several keeper characters occur, the last one read becomes the keeper and the
            // earlier cells remain plain floor. A blank or unknown character leaves its cell
            // outside for now.
            switch (row[static_cast<std::size_t>(x - 1)]) {
                case '#':
                    code[cell] = kWall;
                    break;
                case '$':
                    code[cell] = kBall;
                    break;
                case '*':
                    code[cell] = kBall;
                    holeFlag[cell] = 1;
                    break;
                case '@':
                    code[cell] = kKeeper;
                    keeper = CellAt(x, y);
                    break;
                case '+':
                    code[cell] = kKeeper;
                    holeFlag[cell] = 1;
                    keeper = CellAt(x, y);
                    break;
                case '.':
                    code[cell] = kEmptyHole;
                    holeFlag[cell] = 1;
                    break;
                default:
                    break;
            }
        }
    }
    // This has to wait until all rows are placed, since the rays also look right and down.
    MarkInsideFloor(code, level.width, level.height);
    if (keeper < 0) {
        throw LevelFileError("level has no keeper");
    }
    Puzzle puzzle;
    puzzle.width = level.width;
    puzzle.height = level.height;
    puzzle.keeper = keeper;
    // Only the level's own rectangle takes part in play: the game never steps or
    // looks for holes beyond it, so anything placed there acts as a wall.
    for (int y = 1; y <= level.height; ++y) {
        for (int x = 1; x <= level.width; ++x) {
            const auto cell = static_cast<std::size_t>(CellAt(x, y));
            // Walls (1) and outside cells (0) both give 0, while an empty hole (4) gives 1.
            puzzle.floor[cell] = code[cell] >= kBall ? 1 : 0;
            puzzle.hole[cell] = holeFlag[cell];
            if (code[cell] == kBall) {
                puzzle.balls.push_back(CellAt(x, y));
            }
        }
    }
    // A keeper read from column 12 of a level 10 wide gets this far, though the copy above left
    // its cell out.
    if (keeper >= 0 && (CellX(keeper) > level.width || CellY(keeper) > level.height)) {
        throw LevelFileError("keeper stands outside the level's width and height");
    }
    // LevelFromPuzzle finds balls by binary search, which needs them in rising order.
    std::sort(puzzle.balls.begin(), puzzle.balls.end());
    return puzzle;
}

// The puzzle's floor grid is 0 for walls and outside cells alike, so the walls must come in
// separately to be written as '#'.
LevelText LevelFromPuzzle(const Puzzle& puzzle, const std::vector<std::uint8_t>& wall) {
    LevelText level;
    level.width = puzzle.width;
    level.height = puzzle.height;
    for (int y = 1; y <= puzzle.height; ++y) {
        std::string row;
        for (int x = 1; x <= puzzle.width; ++x) {
            const int cell = CellAt(x, y);
            const auto at = static_cast<std::size_t>(cell);
            const bool isBall = std::binary_search(puzzle.balls.begin(), puzzle.balls.end(), cell);
            const bool isHole = puzzle.hole[at] != 0;
            char c = ' ';
            // The order of the tests settles overlaps: a wall hides whatever else is on the cell,
            // and the keeper hides a ball. Bare floor and outside both come out as a space.
            if (wall[at]) {
                c = '#';
            } else if (cell == puzzle.keeper) {
                c = isHole ? '+' : '@';
            } else if (isBall) {
                c = isHole ? '*' : '$';
            } else if (puzzle.floor[at]) {
                c = isHole ? '.' : ' ';
            }
            row += c;
        }
        level.rows.push_back(row);
    }
    return level;
}

}  // namespace bp::leveltools
