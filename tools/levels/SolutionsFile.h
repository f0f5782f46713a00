// The file of stored solutions beside each shipped set: one line per level,
// "<level> <pushes> <proven|best> <LURD>", where "proven" says no line with
// fewer pushes exists.
#pragma once

#include <string>
#include <vector>

#include "tools/levels/GeneratorNames.h"

namespace bp::leveltools {

struct StoredSolution {
    int level = 0;
    int pushes = 0;
    bool proven = false;
    std::string lurd;
};

std::string FormatSolutionLine(const StoredSolution& solution);

// Throws std::runtime_error naming the line that is not in the format.
std::vector<StoredSolution> ParseSolutions(const std::string& text);
std::vector<StoredSolution> ReadSolutionsFile(const std::string& path);

}  // namespace bp::leveltools
