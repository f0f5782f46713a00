// The step and push bounds, and the legality of one move.
#include "kernel/MoveRules.h"

namespace bp::kernel {

// Tests only the level's edges, not what stands on the target cell. With height 8, a step down
// needs k.y <= 6, so it ends on row 7 at the lowest.
bool StepInBounds(CellPos k, Direction direction, std::int32_t width, std::int32_t height) {
    switch (direction) {
        case Direction::Left:
            return k.x >= 2;
        case Direction::Up:
            return k.y >= 2;
        case Direction::Right:
            return k.x + 1 <= width;
        case Direction::Down:
            return k.y + 1 <= height - 1;
    }
    return false;
}

bool PushInBounds(CellPos k, Direction direction, std::int32_t width, std::int32_t height) {
    switch (direction) {
        case Direction::Left:
            // The ball starts at k.x - 1 and lands on k.x - 2, so from column 4 it goes from 3 to
            // 2.
            return k.x >= 4;
        case Direction::Up:
            return k.y >= 4;
        case Direction::Right:
            return k.x + 2 <= width - 1;
        case Direction::Down:
            return k.y + 2 <= height - 1;
    }
    return false;
}

MoveCheck CheckMove(const Board& board, CellPos k, Direction direction) {
    // This must come before the target is read, because Board::At does not check its cell.
    if (!board.InLevel(k) || !StepInBounds(k, direction, board.width, board.height)) {
        return {};
    }
    const CellPos target = Neighbour(k, direction);
    if (IsFree(board.Code(target))) {
        return {true, false};
    }
    // PushInBounds is asked before the cell two steps away is read, which keeps that read inside
    // the level.
    if (board.Code(target) != CellCode::Ball || !PushInBounds(k, direction, board.width, board.height)) {
        return {};
    }
    if (IsFree(board.Code(Neighbour(k, direction, 2)))) {
        return {true, true};
    }
    return {};
}

void ApplyMove(Board& board, Direction direction, bool push) {
    const CellPos k = board.keeper;
    const CellPos next = Neighbour(k, direction);
    if (push) {
        board.SetCode(Neighbour(k, direction, 2), CellCode::Ball);
    }
    board.SetCode(next, CellCode::Keeper);
    // The hole flags stay as they are through a move, so the cell left behind can tell from its
    // own flag what to show.
    board.SetCode(k, board.VacatedCode(k));
    board.keeper = next;
}

}  // namespace bp::kernel
