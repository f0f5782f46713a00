// How the lines of a level text are told apart, and how one row of a level is read from its line. The cells
// are the kernel's characters (kernel/TextGrid.h); texts also write floor as '-' or '_', repeat a cell with
// a count before it ("3#2-$.#": a count applies to the next character only) and put several rows on one
// line between '|'. Reading a row turns all that into the kernel's characters, so the kernel places it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "levels/TextLevelError.h"

namespace bp::levels {

enum class LineKind {
    Blank,      // nothing but spaces and tabs
    Rows,       // one or more rows of a level, perhaps with a wrong character that is refused when read
    Key,        // "Word: value", such as "Title: ..." or "Author: ..."
    Comment,    // starts with ';'
    Plain,      // other text with a letter or digit: a level's name or a note
    Separator,  // other text without a letter or digit, such as a line of '-' or '='
};

// A line holds rows when it has a wall, no two letters side by side (a word makes it text) and row
// characters (cells, counts, '|') for at least half of its bytes other than spaces. So "#@$x.#" is a row
// with a wrong character, to be refused with its column, while "## Level 5 ##" is text.
LineKind KindOfLine(std::string_view line);

struct KeyLine {
    std::string_view key;
    std::string_view value;
};

// The key before the first ':' and the value after it, both without surrounding blanks.
KeyLine SplitKeyLine(std::string_view line);

// The line without spaces and tabs at either end.
std::string_view TrimBlanks(std::string_view text);

// One row as written: bytes [begin, end) of its line, between '|' separators.
struct RowText {
    std::int32_t line = 0;  // from 1
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Adds the rows of a Rows line: one per '|'-separated piece, so "#####|" is a row and an empty one.
void AppendRowsOfLine(std::string_view line, std::int32_t lineNumber, std::vector<RowText>& rows);

// A row's reach in cells, counts expanded: the blank cells before its first wall, ball, hole or keeper,
// and the cells up to and with its last one (0 for a row of blanks).
struct RowExtent {
    std::int64_t leading = 0;
    std::int64_t end = 0;
};

// Reads the row's cells without keeping them. A wrong character or count throws TextLevelError with
// its line and column; `level` gives the level's number and title for it.
RowExtent ScanRow(std::string_view line, const RowText& row, const TextLevelProblem& level);

// Cells [from, end) of a row that ScanRow accepted, in the kernel's characters ('-' and '_' become its
// floor character). Only these cells are ever built, so a large count costs nothing.
std::string ExpandRow(std::string_view line, const RowText& row, std::int64_t from, std::int64_t end);

// The column (from 1) of the character that wrote cell `cell` (from 0, counts expanded) of the row; a
// cell past the row's last character lies that many columns past it.
std::int32_t ColumnOfCell(std::string_view line, const RowText& row, std::int64_t cell);

}  // namespace bp::levels
