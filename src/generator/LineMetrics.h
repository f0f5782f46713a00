// What a solution line says about a level: how often the player has to switch
// to another ball, how often a ball is left standing and pushed again later,
// and how much of the floor the keeper walks over.
#pragma once

#include <string>
#include <vector>

#include "generator/ReverseSearch.h"

namespace bp::generator {

struct LineMetrics {
    int pushes = 0;
    int moves = 0;
    int ballChanges = 0;  // pushes that move another ball than the push before
    int reruns = 0;       // times a ball left standing is pushed again
    int keeperCells = 0;  // distinct cells the keeper stands on, start included
    // By cell: 1 where the keeper or a ball ever stands (from a LURD line only).
    std::vector<std::uint8_t> touched;
};

// From a push line alone (moves and keeper cells stay 0).
LineMetrics MeasurePushLine(const std::vector<int>& balls, const std::vector<Push>& line);

// From a LURD line played from the puzzle's start; letters that are not
// moves the position allows end the measuring there.
LineMetrics MeasureLurd(const Puzzle& puzzle, const std::string& lurd);

// Share of the floor from which a lone ball can reach no hole.
double DeadFloorShare(const PushGraph& graph);

}  // namespace bp::generator
