// The hint: the solver asked from the board as it stands, for the next push of a line with the fewest
// pushes. Works on its own copy of the board, so it may run on a worker thread.
#pragma once

#include <atomic>

#include "kernel/Board.h"
#include "kernel/Direction.h"

namespace bp::assist {

enum class HintStatus {
    Push,        // `ball` pushed towards `direction` starts a line with the fewest pushes
    Unsolvable,  // the position can never be solved
    NotFound,    // the time ran out or the search was cancelled
};

struct Hint {
    HintStatus status = HintStatus::NotFound;
    kernel::CellPos ball{};
    kernel::Direction direction = kernel::Direction::Right;
    int pushesLeft = 0;  // the line's pushes, the first included
    bool cancelled = false;
};

inline constexpr double kHintSeconds = 2.0;

// `cancel` (may be null) is checked by the solver now and then.
Hint FindHint(const kernel::Board& board, double seconds, const std::atomic<bool>* cancel);

}  // namespace bp::assist
