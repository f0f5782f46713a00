// Par: the push count of each level's best known solution, shipped beside a level set as
// Levels/<set>.par. Plain text, one "<level> <pushes> <proven|best>" a line (single spaces); lines that
// start with '#' are comments. "proven" marks an optimal count, "best" the best one known so far. A set
// without the file has no par, and a line that does not fit is skipped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "levels/Par.h"

namespace bp::levels {

using ParTable = std::map<std::int32_t, Par>;  // by level number

// The par of every well-formed line; a level given twice keeps its first line.
ParTable ParseParText(std::string_view text);

// The table as the file holds it: one line per level in level order, LF line ends.
std::string FormatParText(const ParTable& table);

// The file's table, or an empty one when it is missing or cannot be read.
ParTable ReadParFile(const std::string& path);

// The par file of a level set file: the same name with ".par" in place of ".slc".
std::string ParPathFor(const std::string& levelSetPath);

}  // namespace bp::levels
