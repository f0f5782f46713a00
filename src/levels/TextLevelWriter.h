// Writing a level out as plain text, for the clipboard: its rows in the kernel's characters, then a
// "Title:" line, as ParseTextLevels reads them back.
#pragma once

#include <string>
#include <string_view>

#include "kernel/Board.h"

namespace bp::levels {

// The board's W x H rows with the blanks at their ends cut, each on its own line, then "Title: <title>"
// when the title is not empty (control bytes in it become spaces). A row without a wall could not stand
// alone as a row line, so it joins the next row with a wall on one line with '|' (the last one with a
// wall when none follows). LF line ends, the last line ended too.
std::string FormatTextLevel(const kernel::Board& board, std::string_view title);

}  // namespace bp::levels
