// Writing a level set in the layout the reader reads: the header line, the title, the collection line
// with the author, and one <L> line per row. Used by the level tools and wherever a new set is made.
#pragma once

#include <string>

#include "levels/LevelReader.h"

namespace bp::levels {

// The set's file bytes, with LF line ends.
std::string FormatLevelSet(const LevelSetContents& set);

}  // namespace bp::levels
