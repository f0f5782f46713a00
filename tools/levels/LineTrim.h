// Cuts away floor that the stored line never comes near. Large rooms often
// keep corners that no walk or push of the solution touches; they make the
// board look bigger than its puzzle and leave the keeper nothing to do there.
#pragma once

#include <optional>
#include <string>

#include "tools/levels/LevelSetFile.h"

namespace bp::leveltools {

// The level with only the floor within one cell (eight ways round) of a cell
// the keeper or a ball uses in `lurd`, when that leaves a tidy outline and
// the same tile size and the line still plays; otherwise nothing. Taking
// floor away removes lines but never adds one, so a line with the fewest
// pushes and then the fewest moves keeps both.
std::optional<LevelText> TrimToLine(const LevelText& level, const std::string& lurd);

}  // namespace bp::leveltools
