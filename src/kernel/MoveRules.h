// Which steps and pushes the keeper may make. The bounds are deliberately lopsided: a step may reach
// column 1, column W and row 1 but never row H, and a pushed ball never reaches an edge row or column.
// The arrow keys, the walk, the drag, the solver and the level tools all ask these.
#pragma once

#include <cstdint>

#include "kernel/Board.h"
#include "kernel/Direction.h"

namespace bp::kernel {

// May a keeper on `keeper` step this way, as far as the edges of a W x H level go.
bool StepInBounds(CellPos keeper, Direction direction, std::int32_t width, std::int32_t height);

// May a keeper on `keeper` push a ball in front of it this way, as far as the edges go.
bool PushInBounds(CellPos keeper, Direction direction, std::int32_t width, std::int32_t height);

struct MoveCheck {
    bool allowed = false;
    bool push = false;
};

// May a keeper standing on `keeper` go this way on this board, and would it push a ball. The board's
// own keeper cell is not consulted, so searches can try the keeper in many places.
MoveCheck CheckMove(const Board& board, CellPos keeper, Direction direction);

// Makes a move CheckMove allowed on the board's own keeper: the keeper steps, pushing the ball ahead of
// it when `push`. Every cell left behind shows its floor or hole again.
void ApplyMove(Board& board, Direction direction, bool push);

}  // namespace bp::kernel
