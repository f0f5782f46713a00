// The pool of designed levels a set is chosen from. Making a level takes from seconds to minutes, and a
// set needs many more tries than levels, so every try is written to the pool file the moment it ends:
// a rebuild can stop at any time and go on later from where it was, and the same seeds give the same
// pool. One line a try, fields separated by tabs:
//   <slot> <seed> ok <width> <height> <rows joined by '|'> <pushes> <LURD>
//   <slot> <seed> none
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "levels/LevelReader.h"
#include "tools/levels/GeneratorNames.h"

namespace bp::leveltools {

struct PoolEntry {
    int slot = 0;
    std::uint64_t seed = 0;
    bool designed = false;  // a level came of the try
    levels::LevelRows level;
    int pushes = 0;
    std::string lurd;
};

std::string FormatPoolLine(const PoolEntry& entry);
// Nothing for a line that is not a pool line (a line cut short by an interrupted write).
std::optional<PoolEntry> ParsePoolLine(const std::string& line);

// The entries of the file; none when it does not exist.
std::vector<PoolEntry> ReadPool(const std::string& path);
// Adds one line at the end and flushes it to disk.
void AppendToPool(const std::string& path, const PoolEntry& entry);

}  // namespace bp::leveltools
