// The push solver under fuzzing: any bytes become a position (the byte layout is in SolverFuzz.cpp), which
// the solver must either refuse with a reason or answer soundly within a small budget.
#pragma once

#include <cstdint>
#include <span>

namespace bp::fuzz {

void SolvePuzzleBytes(std::span<const std::uint8_t> data);

}  // namespace bp::fuzz
