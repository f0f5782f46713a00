// Cuts away floor that the stored line never comes near. Large rooms often
// keep corners that no walk or push of the solution touches; they make the
// board look bigger than its puzzle and leave the keeper nothing to do there.
#pragma once

#include <optional>
#include <string>

#include "levels/LevelReader.h"

namespace bp::generator {

// The level with only the floor within one cell (eight ways round; two or
// three when one is not enough) of a cell the keeper or a ball uses in
// `lurd`, when that leaves a tidy outline, no more dead floor, the same
// matching bound, the tile size of an 18-pixel board, and a line that still
// plays; nothing when no cut does. Taking floor away removes lines but never
// adds one, so a line with the fewest pushes and then the fewest moves keeps
// both.
// A cut may leave up to `maxDeadShare` of the floor dead, or the uncut room's share when that is more.
inline constexpr double kTrimDeadShare = 0.35;
std::optional<levels::LevelRows> TrimToLine(const levels::LevelRows& level, const std::string& lurd,
                                            double maxDeadShare = kTrimDeadShare);

}  // namespace bp::generator
