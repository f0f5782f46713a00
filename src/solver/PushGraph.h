// Precomputed move tables of one puzzle, shared by the forward solver and the
// generator's backward search: where each step leads, which pushes the board's
// edges allow, and how far each cell is from a hole in pushes. The push
// distances count the keeper: between two pushes it must walk, around the ball,
// to the side the next push is made from, so a ball that could only go on from
// a side the keeper cannot get to goes no further.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <vector>

#include "solver/LoneBallReach.h"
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
    bool IsFloor(int cell) const { return puzzle_.floor[static_cast<std::size_t>(cell)] != 0; }
    bool IsHole(int cell) const { return puzzle_.hole[static_cast<std::size_t>(cell)] != 0; }
    const std::vector<int>& FloorCells() const { return floorCells_; }
    const std::vector<int>& Holes() const { return holes_; }  // in cell order

    // The sides of a lone ball on `ball` that the keeper on `keeper` can walk to,
    // other balls taken off the board: bit d is set when it can reach the cell
    // the ball is pushed from in direction d. The distances below take such a mask.
    unsigned KeeperSides(int ball, int keeper) const { return reach_.Sides(ball, keeper); }
    // The sides a keeper that has just pushed a ball onto `cell` in direction d can walk to.
    unsigned SidesAfterPush(int cell, int d) const {
        return sidesFrom_[static_cast<std::size_t>(cell)][static_cast<std::size_t>(d)];
    }
    static constexpr unsigned kAnySide = 0xF;

    // Fewest pushes that bring a lone ball on `cell` into some hole, with the
    // keeper able to get to the given sides of it (kUnreachable when it never
    // gets there). Without a mask the keeper may start on whichever side is best.
    int PushesToHole(int cell, unsigned sides = kAnySide) const {
        return IsHole(cell) ? 0 : Fewest(pushesToHole_, cell, sides);
    }
    // No hole can be reached from this cell, whichever side the keeper is on.
    bool IsDead(int cell) const { return PushesToHole(cell) >= kUnreachable; }
    // The same into the hole Holes()[holeIndex] itself.
    int PushesToHoleOf(std::size_t holeIndex, int cell, unsigned sides = kAnySide) const {
        return cell == holes_[holeIndex] ? 0 : Fewest(pushesToEachHole_[holeIndex], cell, sides);
    }

  private:
    // Push counts by ball cell and keeper side, four to a cell; kNoRoute when none.
    using SideTable = std::vector<std::uint16_t>;
    static constexpr std::uint16_t kNoRoute = std::numeric_limits<std::uint16_t>::max();

    static int Fewest(const SideTable& table, int cell, unsigned sides) {
        const std::uint16_t* row = &table[static_cast<std::size_t>(cell) * 4];
        std::uint16_t best = kNoRoute;
        for (unsigned d = 0; d < 4; ++d) {
            if ((sides >> d) & 1u) {
                best = std::min(best, row[d]);
            }
        }
        return best == kNoRoute ? kUnreachable : best;
    }
    SideTable PushDistancesTo(const std::vector<int>& targets) const;

    Puzzle puzzle_;
    std::vector<int> floorCells_;
    std::vector<std::array<int, 4>> stepTo_;
    std::vector<std::array<std::uint8_t, 4>> pushAllowed_;
    LoneBallReach reach_;
    std::vector<int> holes_;
    std::vector<std::array<std::uint8_t, 4>> sidesFrom_;  // by ball cell and the side the keeper stands on
    SideTable pushesToHole_;
    std::vector<SideTable> pushesToEachHole_;
};

// Cells the keeper can walk to from `start` without moving a ball. `ball` and
// `mark` are indexed by cell; a cell is a ball when ball[cell] == ballStamp and
// is marked reached by setting mark[cell] = markStamp. Returns the smallest
// reached cell number, which names the keeper's area.
int FloodKeeper(const PushGraph& graph, int start, const std::vector<std::uint32_t>& ball,
                std::uint32_t ballStamp, std::vector<std::uint32_t>& mark, std::uint32_t markStamp,
                std::vector<int>& queue);

}  // namespace bp::solver
