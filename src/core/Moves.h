// Moving the keeper one cell, pushing a ball, recognising a solved level, and the whole reaction to one
// arrow key.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Game.h"
#include "core/KernelNames.h"

namespace bp::core {

// May the keeper go this way, and would it push a ball. Changes nothing.
MoveCheck CanMove(const Board& board, Direction direction);

// Carries out one step the caller has checked, fills lastMove, counts a push and redraws the two or three
// cells. A ball drawn into a hole sounds "Wstawil" when effects are on. Gives false when a command
// replaced the board while the pushed ball's redraw let events run: the caller must then stop.
bool MoveKeeper(Game& game, Direction direction, bool push);

// Every hole holds a ball.
bool IsSolved(const Board& board);

// One arrow key: refused moves sound "Blond" (effects on); a legal one is made and counted, and either
// journaled or, when it solves the level, handed to the level completion. Does nothing while another
// move is in progress.
void KeyMove(Game& game, Direction direction);

// The body of one arrow-key move for a caller that already holds moveInProgress: refused moves sound
// "Blond" (effects on) and give false; a legal one is made, counted and journaled or completes the level.
// Gives true only when the board is still in play afterwards (not replaced, not solved).
bool MakeKeyMove(Game& game, Direction direction);

// Asks for a redraw of a cell that now holds a ball, lets events run, and sounds "Wstawil" when the
// ball stands in a hole and effects are on. Gives false when the board was replaced meanwhile.
bool RedrawBall(Game& game, CellPos cell);

// Redraws a cell just left by the keeper or a ball as an empty hole or floor.
void RedrawVacated(Game& game, CellPos cell);

}  // namespace bp::core
