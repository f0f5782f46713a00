// Checks a .mid file for a whole MIDI structure before it is played. The library takes any file named .mid
// for MIDI, and the synthesiser finds a broken one only once it plays: the track then ends at once, which
// would look like a run-out and repeat without end.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/TextId.h"

namespace bp::sound {

// The largest music file played: far more than any General MIDI track needs.
inline constexpr std::uintmax_t kMaxMusicFileSize = 8u << 20;

// The chunks the synthesiser reads: the header, then as many tracks as it declares, each whole. Returns
// the row of the text table that says what is wrong (also a folder, FIFO or device in the file's place, a
// file over kMaxMusicFileSize, or the system's reason when it cannot be read), or nothing (also for a
// failure without words of ours, which the library then reports in its own).
std::optional<text::TextId> MidiFault(const std::string& path);

}  // namespace bp::sound
