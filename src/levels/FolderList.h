// Listing a folder by a wildcard mask, for the level sets, the skin packages and the music tracks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bp::levels {

// Whether name matches mask, where '*' stands for any run of bytes and '?' for exactly one.
bool MatchesMask(const std::string& name, const std::string& mask);

// The entries of the folder that match the mask, in the order the file system gives them, with the
// extension (from the last '.') removed. The pattern is folder immediately followed by mask, as the
// callers build it (the folder ends in '/'). Folders are skipped; a missing folder gives an empty list.
std::vector<std::string> ListFolder(const std::string& folder, const std::string& mask);

// The names of the level sets in ProgramFolder + "Levels/", unsorted (the list control sorts them).
std::vector<std::string> FillSetList(const std::string& programFolder);

// The set list shows its scroll buttons from this many names on.
inline constexpr std::int32_t kSetListScrollFrom = 7;

}  // namespace bp::levels
