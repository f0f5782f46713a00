// Where the keeper can walk around one ball when no other ball is on the board: which of the ball's
// four sides it can get to. Push distances that count the keeper's walk between pushes rest on it, and
// the solver's bound asks it about every ball of a position, so a question costs a few comparisons
// rather than a flood: the floor is numbered once depth first, which tells for every cell the parts
// of the floor that fall apart when a ball stands on it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace bp::solver {

class LoneBallReach {
  public:
    // `stepTo[cell][d]` is where a step from `cell` in direction d leads, or -1 (the move graph of
    // PushGraph); `offsets[d]` is the cell offset of direction d; `floorCells` lists the floor.
    LoneBallReach(const std::vector<std::array<int, 4>>& stepTo, const std::array<int, 4>& offsets,
                  const std::vector<int>& floorCells);

    // Bit d is set when the keeper on `keeper` can walk, around a lone ball on `ball`, to the cell the
    // ball is pushed from in direction d (ball - offsets[d]).
    unsigned Sides(int ball, int keeper) const;

  private:
    static constexpr int kRest = 4;  // the part of the floor a ball does not cut off from its parent

    int PartWithout(int cell, int ball) const;
    unsigned SidesByFlood(int ball, int keeper) const;
    void Number(const std::vector<int>& floorCells);

    std::vector<std::array<int, 4>> stepTo_;
    std::array<int, 4> offsets_;
    // Cells joined by steps both ways form pieces; a step one way only (onto the game's last row it is
    // refused, off it allowed) leaves a piece, and a keeper in such a piece is answered by a flood.
    std::vector<int> piece_;
    std::vector<std::uint8_t> pieceLeaves_;
    // Depth-first numbering of each piece: a cell's number, the last number in its subtree, the
    // lowest number its subtree reaches by one back step, and its children in the tree.
    std::vector<int> order_, last_, low_;
    std::vector<std::array<int, 4>> children_;
    // For a ball on each cell, the part each of its sides is in (asked for every ball of every position).
    std::vector<std::array<std::uint8_t, 4>> sidePart_;
};

}  // namespace bp::solver
