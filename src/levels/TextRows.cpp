// Telling a text's lines apart and reading one row of a level: its runs, each a cell character with an
// optional count before it.
#include "levels/TextRows.h"

#include <algorithm>
#include <limits>

#include "kernel/Board.h"
#include "kernel/TextGrid.h"

namespace bp::levels {

namespace {

// Sorts a text's lines into kinds and decodes rows written as runs, a cell character with an
// optional count. AppendRowsOfLine only notes byte ranges; ScanRow, ExpandRow and ColumnOfCell
// each walk such a range through NextRun. Of these only ScanRow looks at a run's status, so a row
// must pass it before the other two are used on it. Cells are counted from 0 along the row, while
// reported columns count bytes of the line from 1.
constexpr char kRowSeparator = '|';
constexpr char kCommentStart = ';';
// A count is read no further than this, so a long run of digits cannot overflow; any count past the
// board's size is refused anyway.
constexpr std::int64_t kCountCap = 1'000'000;

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The ways of writing floor that the kernel's table does not have.
bool IsFloorAlias(char c) {
    return c == '-' || c == '_';
}
bool IsCellChar(char c) {
    return kernel::IsGridChar(c) || IsFloorAlias(c);
}
// Maps '-' and '_' to the kernel's floor character, so code after this has one floor to compare
// with and boards never see the aliases.
char Normalised(char c) {
    return IsFloorAlias(c) ? kernel::kFloorChar : c;
}

enum class RunStatus { Ok, BadCharacter, CountWithoutCell, CountOutOfRange };

struct Run {
    RunStatus status = RunStatus::Ok;
    std::int64_t count = 1;
    char cell = kernel::kFloorChar;
    std::size_t start = 0;  // where the run begins: its count, or the cell when it has none
    std::size_t at = 0;     // the cell character, or the byte that is wrong
    std::size_t next = 0;
};

// The run that starts at byte `i` of the row, which ends before byte `end`.
Run NextRun(std::string_view line, std::size_t i, std::size_t end) {
    Run run;
    run.start = i;
    bool counted = false;
    run.count = 0;
    // For "12-" the count goes 1, then 12; start is 0, at is 2 and next is 3.
    while (i < end && IsDigit(line[i])) {
        counted = true;
        run.count = std::min(kCountCap, run.count * 10 + (line[i] - '0'));
        ++i;
    }
    // Only a missing count means 1. A written 0 stays 0 and is refused below as out of range.
    if (!counted) {
        run.count = 1;
    }
    run.at = i;
    run.next = i + 1;
    // Callers start with i before end, so getting here means that digits ran up to the end of the
    // row.
    if (i == end) {
        run.status = RunStatus::CountWithoutCell;
        return run;
    }
    run.cell = line[i];
    // The character is tested before the count, so a count of 0 before a byte that is no cell is
    // reported as a bad character.
    if (!IsCellChar(run.cell)) {
        run.status = RunStatus::BadCharacter;
    } else if (run.count < 1 || run.count > kernel::kGridSize) {
        run.status = RunStatus::CountOutOfRange;
    }
    return run;
}

// The index is held one below the largest 32-bit value, so adding 1 cannot overflow.
std::int32_t ColumnOf(std::size_t index) {
    return static_cast<std::int32_t>(
               std::min<std::size_t>(index, std::numeric_limits<std::int32_t>::max() - 1)) +
           1;
}

}  // namespace

// The result is a view into the caller's text and lives only as long as that does. Text of blanks
// only gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && IsBlank(text[first])) {
        ++first;
    }
    while (last > first && IsBlank(text[last - 1])) {
        --last;
    }
    return text.substr(first, last - first);
}

// The tests run from the surest sign to the weakest. Comments and keys come first, so a "Title:"
// line stays a key even when its value contains wall characters.
LineKind KindOfLine(std::string_view line) {
    const std::string_view text = TrimBlanks(line);
    if (text.empty()) {
        return LineKind::Blank;
    }
    if (text.front() == kCommentStart) {
        return LineKind::Comment;
    }
    if (IsLetter(text.front())) {
        std::size_t i = 0;
        // The name must be letters and '-' right up to the colon. "Level 7: x" stops at the space
        // and is not a key.
        while (i < text.size() && (IsLetter(text[i]) || text[i] == '-')) {
            ++i;
        }
        if (i < text.size() && text[i] == ':') {
            return LineKind::Key;
        }
    }
    bool wall = false;
    bool word = false;
    bool alphanumeric = false;
    std::size_t rowBytes = 0;
    std::size_t otherBytes = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        wall = wall || c == kernel::kWallChar;
        // Two letters side by side make a word, which rules out a row even when the line has a
        // wall. Single letters do not.
        word = word || (i > 0 && IsLetter(c) && IsLetter(text[i - 1]));
        alphanumeric = alphanumeric || IsLetter(c) || IsDigit(c);
        // Spaces count for neither side, so wide gaps cannot tip the balance towards a row.
        if (c == ' ') {
            continue;
        }
        if (IsCellChar(c) || IsDigit(c) || c == kRowSeparator) {
            ++rowBytes;
        } else {
            ++otherBytes;
        }
    }
    // A tie counts as a row. A row with a few wrong bytes therefore reaches ScanRow and is refused
    // there, instead of turning into a note unseen.
    if (wall && !word && rowBytes >= otherBytes) {
        return LineKind::Rows;
    }
    return alphanumeric ? LineKind::Plain : LineKind::Separator;
}

// Splits at the first colon only, so "Title: a: b" has the value "a: b". Without a colon the whole
// text is the key and the value is empty.
KeyLine SplitKeyLine(std::string_view line) {
    const std::string_view text = TrimBlanks(line);
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        return {text, {}};
    }
    return {TrimBlanks(text.substr(0, colon)), TrimBlanks(text.substr(colon + 1))};
}

// A line with n separators gives n + 1 rows, empty ones included. The offsets count from the start
// of the line, so columns need no correction later.
void AppendRowsOfLine(std::string_view line, std::int32_t lineNumber, std::vector<RowText>& rows) {
    std::size_t begin = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == kRowSeparator) {
            rows.push_back({lineNumber, begin, i});
            begin = i + 1;
        }
    }
    rows.push_back({lineNumber, begin, line.size()});
}

// Measures a row without expanding it: leading is the first cell that is not floor, and end is one
// past the last. Three floor cells, two others and one more floor give leading 3 and end 5.
RowExtent ScanRow(std::string_view line, const RowText& row, const TextLevelProblem& level) {
    RowExtent extent;
    bool seen = false;
    std::int64_t pos = 0;
    for (std::size_t i = row.begin; i < row.end;) {
        const Run run = NextRun(line, i, row.end);
        if (run.status != RunStatus::Ok) {
            TextLevelProblem problem = level;
            problem.line = row.line;
            switch (run.status) {
                case RunStatus::BadCharacter:
                    problem.reason = TextLevelReason::BadCharacter;
                    problem.column = ColumnOf(run.at);
                    // The cast gives a code from 0 to 255; a negative one would break the wording
                    // of bytes above 127.
                    problem.count = static_cast<unsigned char>(line[run.at]);
                    break;
                case RunStatus::CountWithoutCell:
                    problem.reason = TextLevelReason::CountWithoutCell;
                    problem.column = ColumnOf(run.start);
                    break;
                default:
                    problem.reason = TextLevelReason::CountOutOfRange;
                    problem.column = ColumnOf(run.start);
                    problem.count = run.count;
                    problem.limit = kernel::kGridSize;
                    break;
            }
            throw TextLevelError(std::move(problem));
        }
        if (Normalised(run.cell) != kernel::kFloorChar) {
            if (!seen) {
                extent.leading = pos;
                seen = true;
            }
            extent.end = pos + run.count;
        }
        pos += run.count;
        i = run.next;
    }
    // A row of floor only reports its whole length as leading.
    if (!seen) {
        extent.leading = pos;
    }
    return extent;
}

std::string ExpandRow(std::string_view line, const RowText& row, std::int64_t from, std::int64_t end) {
    std::string cells;
    // An end before from would turn into a huge size in the cast, so it is raised to 0 first.
    cells.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, end - from)));
    std::int64_t pos = 0;
    for (std::size_t i = row.begin; i < row.end && pos < end;) {
        const Run run = NextRun(line, i, row.end);
        // Cuts the run to the wanted range. A run of 4 starting at cell 2 covers cells 2 to 5;
        // with from at 3 and end at 6 or more, three cells are added.
        const std::int64_t first = std::max(pos, from);
        const std::int64_t last = std::min(pos + run.count, end);
        if (first < last) {
            cells.append(static_cast<std::size_t>(last - first), Normalised(run.cell));
        }
        pos += run.count;
        i = run.next;
    }
    return cells;
}

std::int32_t ColumnOfCell(std::string_view line, const RowText& row, std::int64_t cell) {
    std::int64_t pos = 0;
    for (std::size_t i = row.begin; i < row.end;) {
        const Run run = NextRun(line, i, row.end);
        // All cells of a run share the column of its cell character: in "12-" at the start of a
        // line, cell 5 is in column 3.
        if (cell < pos + run.count) {
            return ColumnOf(run.at);
        }
        pos += run.count;
        i = run.next;
    }
    // A cell past the written row, such as floor its text leaves out, is placed as if each missing
    // cell took one byte. With the row ending at byte 10 after 10 cells, cell 12 gets column 13.
    const auto past = static_cast<std::size_t>(std::min<std::int64_t>(cell - pos, kCountCap));
    return ColumnOf(row.end + past);
}

}  // namespace bp::levels
