// Whether a level's fewest pushes can be reached by taking the balls one at a time: each ball pushed into
// a hole in one go while the others wait, never touched again. Such a level asks only for the right order
// and no real interplay of the balls.
#pragma once

#include <cstddef>

#include "generator/PositionSpace.h"

namespace bp::generator {

enum class SerialAnswer {
    Serial,     // some order of whole ball runs reaches the fewest pushes
    NotSerial,  // none does
    Unknown,    // the search ran out of its budget
};

SerialAnswer CheckSerial(const PushGraph& graph, const Position& start, int fewestPushes,
                         std::size_t maxNodes);

}  // namespace bp::generator
