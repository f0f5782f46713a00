// The level tools are built on the game's level generator library and speak its names (and the
// solver's, which it brings along) without qualification.
#pragma once

#include "generator/LevelPuzzle.h"

namespace bp::leveltools {
using namespace bp::generator;
}  // namespace bp::leveltools
