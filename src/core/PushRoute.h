// Moving one ball with the mouse: the route that brings a ball to a chosen cell with the fewest pushes,
// then the fewest moves, the other balls standing where they are, and the keyed moves that follow it.
#pragma once

#include <optional>
#include <vector>

#include "core/Game.h"
#include "core/KernelNames.h"
#include "core/Moves.h"

namespace bp::core {

// The keeper's steps and pushes, in order, that bring the ball on `ball` to `target`; every one is a move
// the arrow keys allow. Nothing when `ball` holds no ball, `target` is the ball's own cell or outside the
// level, or no route exists.
std::optional<std::vector<Direction>> FindPushRoute(const Board& board, CellPos ball, CellPos target);

// Plays a route as arrow-key moves (each drawn, counted, journaled, undoable and sounded as a key's),
// pausing between steps as a walk does. Stops when the level is solved or a command replaces the board.
// The caller holds moveInProgress.
void PlayRoute(Game& game, const std::vector<Direction>& route);

// The board picture's drag from a ball to another cell: pushes the ball there along FindPushRoute. No
// route sounds "Blond" (effects on) and changes nothing; a release on the ball itself does nothing.
// Only while play is open and no move runs. Gives whether a route was played.
bool DragBall(Game& game, CellPos ball, CellPos target);

}  // namespace bp::core
