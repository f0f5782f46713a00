// Watching the player's best line of the level in play: the level starts again and the line is played
// at the walk's pace. Any key or click stops it; at the end (or the stop) the level starts again. A
// replay counts nothing, is not a solve and leaves the records alone.
#pragma once

#include "core/Game.h"

namespace bp::core {

// Play is open, no move runs, and the registered player has solved the level in play.
bool CanReplay(const Game& game);

// Replays the fewest-pushes line of the level in play, when CanReplay.
void ReplayBest(Game& game);

// Asks a running replay to stop after its current step.
void StopReplay(Game& game);

// The push count that belongs to the player: the running total, or during a replay the total from
// before it (a replay counts nothing, not even in the middle of a step).
std::int32_t PlayersPushCount(const Game& game);

}  // namespace bp::core
