// LURD replay for the level tools.
#include "solver/PushRules.h"

#include <algorithm>
#include <vector>

namespace bp::solver {

// Plays the letters one by one on its own copy of the balls and stops at the first that breaks a
// rule, leaving the counts as they stood before it. A letter passes all its checks before anything
// moves; then the listener hears of it and the position is tested for solved. An empty line is
// legal with solved false, even on a level that starts solved.
ReplayResult ReplayLurd(const Puzzle& puzzle, const std::string& lurd, const MoveListener& onMove) {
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
    const int holeCount = puzzle.HoleCount();
    for (std::size_t i = 0; i < lurd.size(); ++i) {
        const char letter = lurd[i];
        const auto move = kernel::ParseMoveLetter(letter);
        const std::string at = " at letter " + std::to_string(i + 1);
        if (!move) {
            result.legal = false;
            result.problem = "unknown letter '" + std::string(1, letter) + "'" + at;
            return result;
        }
        const Direction d = move->direction;
        // The flag is set only after a move, so a level that starts solved may still play its
        // first letter. Stopping here returns solved true with legal false.
        if (result.solved) {
            result.legal = false;
            result.problem = "moves go on after the level is solved" + at;
            return result;
        }
        const bool wantsPush = move->push;
        const int next = keeper + Offset(d);
        // This must come before ball[next] is read, since `next` may lie off the board.
        if (!StepWithinBounds(keeper, d, puzzle.width, puzzle.height)) {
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
            const int target = next + Offset(d);
            if (!PushWithinBounds(keeper, d, puzzle.width, puzzle.height) || !isFree(target)) {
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
        if (onMove) {
            // The keeper already stands on the ball's old cell: from cell k with offset o, a push
            // reports k + o, k + o and k + 2o.
            onMove(keeper, pushes ? keeper : -1, pushes ? keeper + Offset(d) : -1);
        }
        result.solved = puzzle.IsSolved(ballCells, holeCount);
    }
    return result;
}

}  // namespace bp::solver
