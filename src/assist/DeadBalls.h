// The dead-ball warnings of the board in play: balls off the holes that can never reach one again,
// also because the keeper can never get to the side a ball would have to be pushed from. The push
// tables of a level are built once and kept while the walls and holes stay the same.
#pragma once

#include <memory>
#include <vector>

#include "kernel/Board.h"
#include "solver/PushGraph.h"

namespace bp::assist {

class DeadBallWatch {
  public:
    DeadBallWatch();
    ~DeadBallWatch();

    // The cells of the dead balls, column by column. Empty when the level has fewer or more
    // balls than holes (a spare ball may rest anywhere) or no level is loaded.
    std::vector<kernel::CellPos> DeadBalls(const kernel::Board& board);

  private:
    const solver::PushGraph& GraphFor(const kernel::Board& board);

    std::unique_ptr<solver::PushGraph> graph_;
    std::vector<int> balls_;
};

}  // namespace bp::assist
