// Checks a .mid file for a whole MIDI structure before it is played. The library takes any file named .mid
// for MIDI, and the synthesiser finds a broken one only once it plays: the track then ends at once, which
// would look like a run-out and repeat without end.
#pragma once

#include <optional>
#include <string>

#include "text/TextId.h"

namespace bp::sound {

// The chunks the synthesiser reads: the header, then as many tracks as it declares, each whole. Returns
// the row of the text table that says what is wrong, or nothing (also for a file that cannot be read at all,
// which the library then reports in its own words).
std::optional<text::TextId> MidiFault(const std::string& path);

}  // namespace bp::sound
