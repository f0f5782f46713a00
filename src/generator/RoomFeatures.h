// Features of a level's room and start that tell design from noise: how much of the floor the line uses,
// wall pieces standing free in the room, the shape the holes make, a keeper wedged in at the start, and
// how alike two rooms are.
#pragma once

#include <string>
#include <vector>

#include "levels/LevelReader.h"
#include "solver/PushGraph.h"

namespace bp::generator {

using namespace bp::solver;

struct LineUse {
    double touchedShare = 0;           // floor on which the keeper or a ball stands at some time
    std::vector<int> pushesByBall;     // pushes of each start ball, in the order of the start's cells
    std::vector<std::uint8_t> ballAt;  // by cell: a ball stands there at some time
};

// Plays the line from the start (a line that stops being legal is measured up to there).
LineUse MeasureLineUse(const Puzzle& puzzle, const std::string& lurd);

// Wall pieces that stand free in the room (not joined to the outline, even corner to corner) and that no
// ball of the line ever stands beside.
int StrayPillars(const levels::LevelRows& level, const LineUse& use);

// The level with those stray pieces turned into floor.
levels::LevelRows WithoutStrayPillars(const levels::LevelRows& level, const LineUse& use);

// The holes' layout, the same for layouts that are turned or mirrored copies: each group of touching holes
// as a shape, the groups sorted and joined by '+'.
std::string HoleShape(const Puzzle& puzzle);

// The keeper starts with two or more balls beside it.
bool KeeperWedged(const Puzzle& puzzle);

// A ball starts one push from a hole (a lone ball would need a single push).
bool BallOnePushFromHole(const PushGraph& graph);

// How alike two rooms' floors are: the best share of common floor over turns, mirrors and small shifts
// (1 for the same room).
double RoomLikeness(const Puzzle& a, const Puzzle& b);

}  // namespace bp::generator
