// Reading levels from plain text, as players pass them around in posts, pages and files: one row per line
// (or rows between '|' on one line), levels apart by blank or text lines, with "Title:", "Author:" and
// other "Key:" lines and ';' comments around them. Every level is checked (TextLevelCheck.h) and the
// whole text is refused with a TextLevelError at the first problem, so nothing is kept from a bad paste.
// Which level each title and note belongs to is told in TextLevelTitles.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/Board.h"
#include "levels/LevelReader.h"
#include "levels/TextLevelError.h"

namespace bp::levels {

// A paste or file larger than this, or with more levels than this, is refused before any level is read.
inline constexpr std::size_t kMaxLevelTextBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxTextLevels = 10'000;

struct TextLevel {
    std::string title;               // empty when the text gives none
    std::string author;              // from an "Author:" line; empty without one
    std::vector<std::string> notes;  // its other text lines, trimmed, in the text's order
    std::int32_t line = 0;           // the line of its first row, from 1
    // The rows in the kernel's characters, cut to the level: blank columns every row starts with and
    // blanks at the ends of rows are gone, so width is the widest row.
    LevelRows rows;
};

struct TextCollection {
    std::string title;
    std::string author;
    std::vector<std::string> notes;
    std::vector<TextLevel> levels;  // at least one
};

// Reads every level of the text (LF, CR LF or CR line ends; a UTF-8 byte-order mark is skipped).
// Throws TextLevelError for a text over the limits, a text without a level, and the first level that
// cannot be read or fails a check.
TextCollection ParseTextLevels(const std::string& text);

// The level on a board, placed by the kernel.
kernel::Board PlaceTextLevel(const TextLevel& level);

}  // namespace bp::levels
