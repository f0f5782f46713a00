// Playing an already solved level again: a registered player leaves the level they have reached for one
// of the set's solved levels, to better a result, and comes back to it afterwards with their totals as
// they were. Players.dat never learns of the visit; only Records.dat keeps what it achieved.
#pragma once

#include <cstdint>

#include "core/Game.h"

namespace bp::core {

// A visit is under way for the player in play (another command ends it: a set taken up anew, anonymous
// play, another player).
bool RevisitActive(const Game& game);

// The level the player has really reached: the one left for the visit, or the level in play.
std::int32_t LevelReached(const Game& game);

// Whether the player in play may go to that level: play open, no move running, a level of the set that
// the player has solved, or the level reached (which ends a visit).
bool CanRevisit(const Game& game, std::int32_t level);

// Starts the level as a visit, or goes back to the level reached when that is the one asked for.
void RevisitLevel(Game& game, std::int32_t level);

// After a visited level is solved: the pause with the "Nowa" cue, then back to the level reached.
void FinishRevisit(Game& game);

// Puts the level reached and the totals back without starting a level (a closing window stores them).
void LeaveRevisit(Game& game);

}  // namespace bp::core
