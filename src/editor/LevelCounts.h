// The first check of a drawn level, before any search: one keeper, as many balls as holes, at least one
// of each, and a room whose walls close the keeper in. Also the board exactly as the game's reader will
// place the level once it is saved, which every check looks at.
#pragma once

#include "kernel/Board.h"

namespace bp::editor {

struct LevelCounts {
    int keepers = 0;
    int balls = 0;        // on a hole or not
    int holes = 0;        // with a ball or not
    bool closed = false;  // the keeper cannot walk out of the walls (false without a keeper)
};

// What is wrong first, in the order a player would fix it.
enum class CountsProblem { None, NoKeeper, NoBalls, BallsAndHolesDiffer, RoomOpen };

// The level's text read back: floor and outside both become blanks, and the reader's inside-floor rule
// decides again which blanks are floor.
kernel::Board AsSaved(const kernel::Board& board);

LevelCounts CountLevel(const kernel::Board& board);
CountsProblem ProblemOf(const LevelCounts& counts);

}  // namespace bp::editor
