// Start.dat: the one 32-byte record that carries the settings from one run to the next.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "players/Settings.h"

namespace bp::players {

inline constexpr std::size_t kStartRecordSize = 32;
inline constexpr std::size_t kStartSetCapacity = 14;

struct StartRecord {
    std::string levelSet = kDefaultLevelSet;
    std::int32_t skin = 1;
    std::int32_t language = 0;
    std::int32_t music = 1;
    std::int32_t effects = 1;

    friend bool operator==(const StartRecord&, const StartRecord&) = default;
};

std::vector<std::uint8_t> EncodeStartRecord(const StartRecord& record);
StartRecord DecodeStartRecord(const std::uint8_t* bytes);  // reads exactly kStartRecordSize bytes

// What ReadStartFile found, for the window to report if it wishes.
enum class StartFileOutcome {
    Applied,  // the record was read and applied
    Created,  // there was no file: the default record was written, nothing applied
    Damaged,  // shorter than a record: kept as Start.dat.bak, handled like a missing file
};

// Applies folder + "Start.dat" to the settings: the set name, the skin (a value below 1 becomes 1), the
// language (other than 0 or 1 becomes 1) and effects off when stored as 0. Music is never applied: every
// run starts silent. Raises DataFileError when the file cannot be read or the default cannot be written.
StartFileOutcome ReadStartFile(Settings& settings, const std::string& programFolder);

// The interface language Start.dat names (0 Polish, 1 English), read without removing or writing anything,
// for a game that must leave the folder alone; English when the file holds no valid record or cannot be read.
std::int32_t StoredLanguage(const std::string& programFolder);

// Writes the current settings as the start record (atomically). Raises DataFileError.
void WriteStartFile(const Settings& settings, const std::string& programFolder);

}  // namespace bp::players
