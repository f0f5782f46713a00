// The level text writer.
#include "levels/TextLevelWriter.h"

#include <vector>

#include "kernel/TextGrid.h"
#include "levels/TextRows.h"

namespace bp::levels {

// Writes a board as text rows followed by an optional title line. Rows without a wall are held in
// `waiting` until a row with one can carry them. The title is cleared of control bytes so that it
// stays on one line.
std::string FormatTextLevel(const kernel::Board& board, std::string_view title) {
    std::vector<std::string> lines;
    std::string waiting;  // rows without a wall, each followed by '|', waiting for a row with one
    for (std::string row : kernel::RowsOf(board)) {
        // For a row of floor only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
        // whole row is erased.
        row.erase(row.find_last_not_of(kernel::kFloorChar) + 1);
        if (row.find(kernel::kWallChar) == std::string::npos) {
            waiting += row + '|';
            continue;
        }
        lines.push_back(waiting + row);
        waiting.clear();
    }
    // Two empty rows at the end leave "||" waiting; dropping the last '|' and joining with one
    // gives the last line "||" at its end, which reads back as two more rows.
    if (!waiting.empty()) {
        waiting.pop_back();
        if (lines.empty()) {
            lines.push_back(waiting);
        } else {
            lines.back() += '|' + waiting;
        }
    }
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    std::string cleanTitle(title);
    for (char& c : cleanTitle) {
        // Without the cast, bytes of 128 and up would be negative where char is signed and would
        // be blanked too, breaking UTF-8 titles.
        if (static_cast<unsigned char>(c) < 32 || c == 127) {
            c = ' ';
        }
    }
    const std::string_view shown = TrimBlanks(cleanTitle);
    if (!shown.empty()) {
        text += "Title: ";
        text += shown;
        text += '\n';
    }
    return text;
}

}  // namespace bp::levels
