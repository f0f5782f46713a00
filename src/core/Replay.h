// Watching the player's best line of the level in play: the level starts again and the line is played
// at the walk's pace. Any key or click stops it; at the end (or the stop) the level starts again. A
// replay counts nothing, is not a solve and leaves the records alone. A pasted line is replayed the same
// way.
#pragma once

#include <string_view>

#include "core/Game.h"

namespace bp::core {

// Play is open, no move runs, and the registered player has solved the level in play.
bool CanReplay(const Game& game);

// Replays the fewest-pushes line of the level in play, when CanReplay.
void ReplayBest(Game& game);

// A level is on the board, no move runs and no replay plays.
bool CanReplayLine(const Game& game);

// Replays a line of move letters (a pasted one) from the level's start as a replay of the best line is
// played, then says in a message box whether it solves the level (stopping at the solve), does not fit
// it (naming the first move that cannot be made) or ends unsolved; then the level starts again. Like
// any replay it counts nothing, is not a solve and leaves the records alone. A stopped replay says
// nothing.
void ReplayLine(Game& game, std::string_view line);

// Asks a running replay to stop after its current step.
void StopReplay(Game& game);

// The push count that belongs to the player: the running total, or during a replay the total from
// before it (a replay counts nothing, not even in the middle of a step).
std::int32_t PlayersPushCount(const Game& game);

}  // namespace bp::core
