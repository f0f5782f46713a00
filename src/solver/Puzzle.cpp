// Counting holes and recognising a solved position.
#include "solver/Puzzle.h"

#include <algorithm>

namespace bp::solver {

// Compares the holes under the balls with all holes, marked by exactly 1.
int Puzzle::HoleCount() const {
    return static_cast<int>(std::count(hole.begin(), hole.end(), 1));
}

bool Puzzle::IsSolved(const std::vector<int>& ballCells) const {
    return IsSolved(ballCells, HoleCount());
}

// Balls may outnumber holes: three balls covering two holes solve it; without holes any position
// does.
bool Puzzle::IsSolved(const std::vector<int>& ballCells, int holeCount) const {
    int covered = 0;
    for (int cell : ballCells) {
        covered += hole[static_cast<std::size_t>(cell)];
    }
    return covered == holeCount;
}

}  // namespace bp::solver
