// Precomputed move tables of one puzzle, shared by the forward solver and the
// generator's backward search: where each step leads, which pushes the board's
// edges allow, and how far each cell is from a hole in pushes.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/PushRules.h"
#include "solver/Puzzle.h"

namespace bp::solver {

inline constexpr int kUnreachable = std::numeric_limits<int>::max() / 4;

class PushGraph {
  public:
    explicit PushGraph(const Puzzle& puzzle);

    const Puzzle& puzzle() const { return puzzle_; }
    // Cell reached by a step from `cell` in direction d, or -1 when the step is
    // outside the bounds or hits a non-floor cell (balls are not considered).
    int StepTo(int cell, int d) const {
        return stepTo_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)];
    }
    // Whether a keeper on `cell` may push in direction d as far as the edges go.
    bool PushAllowed(int cell, int d) const {
        return pushAllowed_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)] != 0;
    }
    // Fewest pushes that bring a lone ball on `cell` into some hole.
    int PushesToHole(int cell) const { return pushesToHole_[static_cast<std::size_t>(cell)]; }
    bool IsDead(int cell) const { return PushesToHole(cell) >= kUnreachable; }
    bool IsFloor(int cell) const { return puzzle_.floor[static_cast<std::size_t>(cell)] != 0; }
    bool IsHole(int cell) const { return puzzle_.hole[static_cast<std::size_t>(cell)] != 0; }
    const std::vector<int>& FloorCells() const { return floorCells_; }
    // The holes in cell order, and for each the fewest pushes that bring a lone
    // ball from a cell into that very hole (kUnreachable when it never gets there).
    const std::vector<int>& Holes() const { return holes_; }
    int PushesToHoleOf(std::size_t holeIndex, int cell) const {
        return pushesToEachHole_[holeIndex][static_cast<std::size_t>(cell)];
    }

  private:
    std::vector<int> PushDistancesTo(const std::vector<int>& targets) const;


    Puzzle puzzle_;
    std::vector<std::array<int, 4>> stepTo_;
    std::vector<std::array<std::uint8_t, 4>> pushAllowed_;
    std::vector<int> pushesToHole_;
    std::vector<int> floorCells_;
    std::vector<int> holes_;
    std::vector<std::vector<int>> pushesToEachHole_;
};

// Cells the keeper can walk to from `start` without moving a ball. `ball` and
// `mark` are indexed by cell; a cell is a ball when ball[cell] == ballStamp and
// is marked reached by setting mark[cell] = markStamp. Returns the smallest
// reached cell number, which names the keeper's area.
int FloodKeeper(const PushGraph& graph, int start, const std::vector<std::uint32_t>& ball,
                std::uint32_t ballStamp, std::vector<std::uint32_t>& mark, std::uint32_t markStamp,
                std::vector<int>& queue);

}  // namespace bp::solver
