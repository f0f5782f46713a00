// The cells the keeper can walk to in one position, kept so that the area after a single push or pull can
// be named without walking the whole room again: a move takes one cell from the area and gives one back,
// and only when the taken cell cuts the area in two is a full walk needed.
#pragma once

#include <cstdint>
#include <vector>

#include "solver/PushGraph.h"

namespace bp::solver {

class KeeperArea {
  public:
    explicit KeeperArea(const PushGraph& graph);

    // Walks the area from `keeper`, a cell being a ball when ball[cell] == ballStamp. Returns the smallest
    // cell of the area, which names it.
    int Walk(int keeper, const std::vector<std::uint32_t>& ball, std::uint32_t ballStamp);
    bool Contains(int cell) const { return mark_[static_cast<std::size_t>(cell)] == markStamp_; }
    std::size_t Size() const { return cells_.size(); }

    // The smallest cell of the keeper's area after one ball left `freed` and one now stands on `blocked`,
    // with `ball` already showing the move and the keeper on `keeper`: on the freed cell after a push, on a
    // cell of the walked area after a pull.
    int SmallestAfter(int blocked, int freed, int keeper, const std::vector<std::uint32_t>& ball,
                      std::uint32_t ballStamp);

  private:
    void FindCutCells();
    bool IsCut(int cell) const { return cut_[static_cast<std::size_t>(cell)] == cutStamp_; }

    struct WalkStep {
        int cell;
        int direction;
    };

    const PushGraph& graph_;
    int start_ = -1;
    int smallest_ = -1;
    std::vector<int> cells_;  // the walked area
    std::vector<std::uint32_t> mark_;
    std::uint32_t markStamp_ = 0;
    bool cutsFound_ = false;
    std::vector<std::uint32_t> cut_;
    std::uint32_t cutStamp_ = 0;
    std::vector<std::uint32_t> visit_;
    std::vector<int> discovered_;
    std::vector<int> low_;
    std::vector<int> parent_;
    std::vector<WalkStep> walk_;
    std::vector<std::uint32_t> extra_;  // cells reached beyond the freed cell
    std::uint32_t extraStamp_ = 0;
    std::vector<int> queue_;
    std::vector<std::uint8_t>
        oneWay_;  // cells the keeper can leave towards a neighbour but not enter from it
    bool oneWayInside_ = false;
};

}  // namespace bp::solver
