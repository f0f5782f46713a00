// Holds moveInProgress for the length of a move, and clears it however the move ends (errors included),
// but only when this move was the one that set it.
#pragma once

#include "core/GameState.h"

namespace bp::core {

class MoveGuard {
  public:
    explicit MoveGuard(GameState& state) : state_(state), acquired_(!state.moveInProgress) {
        state_.moveInProgress = true;
    }
    ~MoveGuard() {
        if (acquired_) {
            state_.moveInProgress = false;
        }
    }
    MoveGuard(const MoveGuard&) = delete;
    MoveGuard& operator=(const MoveGuard&) = delete;

    bool Acquired() const { return acquired_; }

  private:
    GameState& state_;
    bool acquired_;
};

}  // namespace bp::core
