// Move bounds and LURD replay for the level tools.
#include "solver/PushRules.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace bp::solver {

bool StepWithinBounds(int keeperCell, const Direction& d, int width, int height) {
    const int x = CellX(keeperCell);
    const int y = CellY(keeperCell);
    if (d.dx < 0)
        return x >= 2;
    if (d.dy < 0)
        return y >= 2;
    if (d.dx > 0)
        return x + 1 <= width;
    return y + 1 <= height - 1;
}

bool PushWithinBounds(int keeperCell, const Direction& d, int width, int height) {
    const int x = CellX(keeperCell);
    const int y = CellY(keeperCell);
    if (d.dx < 0)
        return x >= 4;
    if (d.dy < 0)
        return y >= 4;
    if (d.dx > 0)
        return x + 2 <= width - 1;
    return y + 2 <= height - 1;
}

ReplayResult ReplayLurd(const Puzzle& puzzle, const std::string& lurd) {
    ReplayResult result;
    std::vector<std::uint8_t> ball(kCellCount, 0);
    for (int cell : puzzle.balls) {
        ball[static_cast<std::size_t>(cell)] = 1;
    }
    auto isFree = [&](int cell) {
        const auto at = static_cast<std::size_t>(cell);
        return puzzle.floor[at] && !ball[at];
    };
    int keeper = puzzle.keeper;
    std::vector<int> ballCells = puzzle.balls;
    for (std::size_t i = 0; i < lurd.size(); ++i) {
        const char letter = lurd[i];
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        const Direction* d = std::find_if(std::begin(kDirections), std::end(kDirections),
                                          [&](const Direction& e) { return e.step == lower; });
        const std::string at = " at letter " + std::to_string(i + 1);
        if (d == std::end(kDirections)) {
            result.legal = false;
            result.problem = "unknown letter '" + std::string(1, letter) + "'" + at;
            return result;
        }
        if (result.solved) {
            result.legal = false;
            result.problem = "moves go on after the level is solved" + at;
            return result;
        }
        const bool wantsPush = letter != lower;
        const int next = keeper + Offset(*d);
        if (!StepWithinBounds(keeper, *d, puzzle.width, puzzle.height)) {
            result.legal = false;
            result.problem = "step leaves the board" + at;
            return result;
        }
        const bool pushes = ball[static_cast<std::size_t>(next)] != 0;
        if (pushes != wantsPush) {
            result.legal = false;
            result.problem = std::string(pushes ? "unexpected push" : "push letter without a ball") + at;
            return result;
        }
        if (pushes) {
            const int target = next + Offset(*d);
            if (!PushWithinBounds(keeper, *d, puzzle.width, puzzle.height) || !isFree(target)) {
                result.legal = false;
                result.problem = "ball cannot be pushed" + at;
                return result;
            }
            ball[static_cast<std::size_t>(next)] = 0;
            ball[static_cast<std::size_t>(target)] = 1;
            std::replace(ballCells.begin(), ballCells.end(), next, target);
            ++result.pushes;
        } else if (!isFree(next)) {
            result.legal = false;
            result.problem = "step into a blocked cell" + at;
            return result;
        }
        keeper = next;
        ++result.moves;
        result.solved = puzzle.IsSolved(ballCells);
    }
    return result;
}

}  // namespace bp::solver
