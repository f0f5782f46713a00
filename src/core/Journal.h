// The undo journal of the level in play: every step is appended, and steps are taken back newest first.
#pragma once

#include "core/Game.h"
#include "core/GameState.h"

namespace bp::core {

// Appends lastMove as the newest entry. A new step drops whatever undo had left to redo.
void AppendJournal(GameState& state);

// Empties the journal, storage included, and the steps left to redo, as a level start does.
void ClearJournal(GameState& state);

// Takes back the newest entry (the caller makes sure there is one). Counts as a move; pushes are not
// uncounted. A ball put back into a hole sounds "Wstawil" when effects are on.
void UndoMove(Game& game);

// Backspace and the menu's "take back one move": an undo when play is open, no move is running and the
// journal holds a step; otherwise nothing. Holds moveInProgress meanwhile, since the undo lets events run.
void TakeBackMove(Game& game);

// Plays the step last taken back forward again, as the arrow key made it: the same cells are redrawn,
// the same cues sound, the move (and a push) is counted and the step goes back into the journal. The
// caller makes sure there is a step to redo.
void RedoMove(Game& game);

// Ctrl+Y and Ctrl+Shift+Z: a redo when play is open, no move is running and a step is left to redo.
void RedoNextMove(Game& game);

}  // namespace bp::core
