// Par: the push count of each level's best known solution, shipped beside a level set as
// Levels/<set>.par. Plain text, one "<level> <pushes> <proven|best>" a line (single spaces); lines that
// start with '#' are comments. "proven" marks an optimal count, "best" the best one known so far. A set
// without the file has no par, and a line that does not fit (a count beyond kMaxParPushes among them) is
// skipped.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "files/StampedCache.h"
#include "levels/Par.h"

namespace bp::levels {

using ParTable = std::map<std::int32_t, Par>;  // by level number

// The largest par file read (some tens of thousands of levels); a larger one means no par.
inline constexpr std::uintmax_t kMaxParFileSize = 1u << 20;
// Far more pushes than any level of a 40 x 40 board needs: a larger count is no par but a damaged line.
inline constexpr std::int32_t kMaxParPushes = 1000000;

// The table of the par file last read, kept until the file changes.
using ParCache = files::StampedCache<ParTable>;

// The par of every well-formed line; a level given twice keeps its first line.
ParTable ParseParText(std::string_view text);

// The table as the file holds it: one line per level in level order, LF line ends.
std::string FormatParText(const ParTable& table);

// The file's table, or an empty one when it is missing or cannot be read (not an ordinary file, too
// large). With a cache the file is read only when it changed since the last read.
ParTable ReadParFile(const std::string& path);
ParTable ReadParFile(ParCache& cache, const std::string& path);

// The par file of a level set file: the same name with ".par" in place of ".slc".
std::string ParPathFor(const std::string& levelSetPath);

}  // namespace bp::levels
