// Starting a level and what follows a solved one: the next level after a pause, or the end of the set.
#pragma once

#include <cstdint>
#include <optional>

#include "core/Game.h"

namespace bp::core {

inline constexpr std::int32_t kNextLevelPause = 1500;  // milliseconds the solved board stays on screen

// Reads level currentLevel of the set in play (with the set's header when readHeader), places and draws
// it, empties the journal and opens play. Counters and moveInProgress are left alone. A set name that is
// not a plain file name, a missing file or a malformed level raises an error before anything changes.
// A loose level in play (core/LooseLevel.h) is left once the set's level is read.
void StartSetLevel(Game& game, bool readHeader);

// Starts the level in play again, or a new one: the loose level when one is in play and no header is
// asked for, else the set's level as StartSetLevel.
void StartLevel(Game& game, bool readHeader);

// Raises LevelSetError when the set name in play is not a plain file name, before any file is opened.
void RequireSafeLevelSetName(const players::Settings& settings);

// After the solving key move: a registered player with levels left has the progress stored and saved,
// hears "Nowa", and after the pause gets the next level; otherwise play ends ("KoniecZestawu") and a
// registered player leaves the registry and is shown the statistics.
void CompleteLevel(Game& game);

// Removes a registered player (and saves). When it is the player in play, play goes on as anonymous play,
// so that no progress is ever written into another player's record.
bool RemovePlayerAt(Game& game, std::int32_t index);

}  // namespace bp::core
