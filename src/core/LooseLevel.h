// Playing a level that belongs to no set file, such as one pasted from the clipboard or opened from a
// file: anonymous play like the random board, no record and no progress, restart and undo as for any
// level, the status bar naming the level. Starting any level of a set afterwards leaves it.
#pragma once

#include <optional>
#include <string>

#include "core/Game.h"
#include "levels/Par.h"

namespace bp::core {

// Starts the board (placed by the kernel, keeper included) as the loose level, in anonymous play. The
// running totals go on as they do for the random board.
void PlayLooseLevel(Game& game, const Board& board, std::string title, std::optional<levels::Par> par,
                    std::string author = {});

// Whether the level in play is a loose level.
bool PlayingLooseLevel(const Game& game);

}  // namespace bp::core
