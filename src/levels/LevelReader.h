// The level-set reader: .slc files are read as lines of bytes, and only a few fixed substrings are looked
// for (the header line, <Title>, Copyright=, the <Level Id lines with Width= and Height=, and the rows).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/StampedCache.h"
#include "kernel/Board.h"

namespace bp::levels {

// Title and author of the set in play, as read from its file (bytes, no conversion).
struct LevelSet {
    std::string LevelSetTitle;
    std::string LevelSetAuthor;
};

// What LoadLevel writes: the board, and with the header flag the set's title, author and level count.
struct LevelTarget {
    kernel::Board& board;
    LevelSet& levelSet;
    std::int32_t& levelCount;
};

enum class LoadOutcome {
    Ignored,   // the first line is not the exact header: nothing changed, the status is not refreshed
    NotFound,  // no level of that number: the board kept its contents
    Placed,    // the level is on the board
};

inline constexpr const char* kLevelSetHeader = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

// The largest level-set file read: thousands of 40 x 40 levels. A larger one is refused unread.
inline constexpr std::uintmax_t kMaxLevelSetFileSize = 16u << 20;

// The lines of the level-set file last read, kept until the file changes.
using SetFileCache = files::StampedCache<std::vector<std::string>>;

// Reads the file at path and places level `level` (from 1) on the board. On an error (file missing,
// unreadable, not an ordinary file, too large or empty, no title or author with readHeader, a size that is
// not a number or beyond 40, missing rows, a row beyond 40 cells, no keeper) raises LevelSetError and
// leaves every target value as it was. The caller refreshes the status texts unless the outcome is
// Ignored. With a cache the file is read only when it changed since the last read.
LoadOutcome LoadLevel(const std::string& path, std::int32_t level, bool readHeader, LevelTarget target);
LoadOutcome LoadLevel(SetFileCache& cache, const std::string& path, std::int32_t level, bool readHeader,
                      LevelTarget target);

// One level as its set file gives it: the size from its level line and the row texts cut out of the row
// lines (bytes, no conversion). Row y of the level is rows[y - 1].
struct LevelRows {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::string> rows;

    friend bool operator==(const LevelRows&, const LevelRows&) = default;
};

// A whole set: its title, author and every level the game would count.
struct LevelSetContents {
    std::string title;
    std::string author;
    std::vector<LevelRows> levels;
};

// Reads every level of a set as LoadLevel reads each one, with the same checks and errors (named after
// `name`); a level the game could not place makes the whole read fail with LevelSetError.
LevelSetContents ParseLevelSet(const std::string& bytes, const std::string& name = "(text)");
LevelSetContents ReadLevelSet(const std::string& path);

// Places one level as LoadLevel does (level `number` of set `name` in an error).
kernel::Board PlaceLevelRows(const LevelRows& level, const std::string& name, std::int32_t number);

// Splits file bytes into lines at CR LF, LF or CR; a final line break adds no empty line.
std::vector<std::string> SplitLines(const std::string& bytes);

// The line without its leading and trailing bytes of codes 0 to 32.
std::string Trimmed(const std::string& line);

}  // namespace bp::levels
