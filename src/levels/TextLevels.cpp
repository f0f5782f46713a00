// Reading a level text: the limits, the levels' rows, and each level's placing and checks.
#include "levels/TextLevels.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "kernel/TextGrid.h"
#include "levels/TextLevelCheck.h"
#include "levels/TextLevelTitles.h"
#include "levels/TextRows.h"

namespace bp::levels {

namespace {

// Turns a level text into a collection of checked levels, throwing at the first problem.
// ParseTextLevels tests the size, sorts the lines into kinds and groups neighbouring row lines
// into blocks, one per level. Titles are assigned before any rows are read, so that a refusal can
// name its level. ReadLevel then measures a block's rows, cuts their shared indent, expands them
// and checks the placed board. Rows are expanded only after their size is known to fit.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Serves problems of the text as a whole: level and title keep their defaults, so the message
// names no level.
[[noreturn]] void Refuse(TextLevelReason reason, std::int32_t line, std::int64_t count, std::int64_t limit) {
    TextLevelProblem problem;
    problem.reason = reason;
    problem.line = line;
    problem.count = count;
    problem.limit = limit;
    throw TextLevelError(std::move(problem));
}

std::int32_t LineNumber(std::size_t index) {
    return static_cast<std::int32_t>(index + 1);
}

// Where a finding about a level's cell stands in the text.
void PlaceProblem(TextLevelProblem& problem, const std::vector<std::string>& lines,
                  const std::vector<RowText>& rows, std::int64_t indent, kernel::CellPos cell) {
    // A default cell means the finding belongs to no single cell, so it is shown at the level's
    // first row, at the first column kept after the indent.
    if (cell == kernel::CellPos{}) {
        problem.line = rows.front().line;
        problem.column =
            ColumnOfCell(lines[static_cast<std::size_t>(rows.front().line - 1)], rows.front(), indent);
        return;
    }
    const RowText& row = rows[static_cast<std::size_t>(cell.y - 1)];
    problem.line = row.line;
    // Board cells count from 1 and start after the indent, while ColumnOfCell counts from 0 at the
    // row's start. With an indent of 2, x = 1 is cell 2 of the row.
    problem.column = ColumnOfCell(lines[static_cast<std::size_t>(row.line - 1)], row, indent + cell.x - 1);
}

// Reads, places and checks the level whose rows are the block's lines.
void ReadLevel(const std::vector<std::string>& lines, const RowBlock& block, std::int32_t number,
               TextLevel& level) {
    // Holds the level's number and title for every refusal below; ScanRow gets it too and fills in
    // the rest.
    TextLevelProblem where;
    where.level = number;
    where.title = level.title;
    const auto lineOf = [&](const RowText& row) -> const std::string& {
        return lines[static_cast<std::size_t>(row.line - 1)];
    };

    std::vector<RowText> rows;
    for (std::size_t line = block.first; line <= block.last; ++line) {
        // One line can add several rows, all with the same line number, so the count of rows may
        // exceed the count of lines.
        AppendRowsOfLine(lines[line], LineNumber(line), rows);
    }
    std::vector<RowExtent> extents;
    extents.reserve(rows.size());
    for (const RowText& row : rows) {
        // ScanRow throws on an unreadable run, so a bad character anywhere in the level is
        // reported before its height or width.
        extents.push_back(ScanRow(lineOf(row), row, where));
    }
    if (rows.size() > static_cast<std::size_t>(kernel::kGridSize)) {
        // The first row over the limit, at index kGridSize because indices start at 0.
        const RowText& first = rows[static_cast<std::size_t>(kernel::kGridSize)];
        where.reason = TextLevelReason::TooTall;
        where.line = first.line;
        where.column = static_cast<std::int32_t>(first.begin) + 1;
        where.count = static_cast<std::int64_t>(rows.size());
        where.limit = kernel::kGridSize;
        throw TextLevelError(std::move(where));
    }
    // Blank columns that every row starts with are outside by any rule; dropping them lets an indented
    // level fit the board.
    std::int64_t indent = -1;
    std::size_t widest = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows of floor only are left out: an empty row between two '|' would otherwise pull the
        // shared indent down to 0.
        if (extents[r].end > 0) {
            indent = indent < 0 ? extents[r].leading : std::min(indent, extents[r].leading);
        }
        // The strict comparison keeps the first of several equally wide rows, the one a TooWide
        // refusal points at.
        if (extents[r].end > extents[widest].end) {
            widest = r;
        }
    }
    indent = std::max<std::int64_t>(indent, 0);
    // A widest row that ends at cell 7 with a shared indent of 3 gives a width of 4.
    const std::int64_t width = extents[widest].end - indent;
    if (width > kernel::kGridSize) {
        where.reason = TextLevelReason::TooWide;
        where.line = rows[widest].line;
        where.column = ColumnOfCell(lineOf(rows[widest]), rows[widest], indent + kernel::kGridSize);
        where.count = width;
        where.limit = kernel::kGridSize;
        throw TextLevelError(std::move(where));
    }

    level.line = rows.front().line;
    level.rows.width = static_cast<std::int32_t>(width);
    level.rows.height = static_cast<std::int32_t>(rows.size());
    level.rows.rows.clear();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // A row of floor only ends before the indent; raising its end to the indent makes the
        // range empty, and so the row's string.
        level.rows.rows.push_back(
            ExpandRow(lineOf(rows[r]), rows[r], indent, std::max(indent, extents[r].end)));
    }
    // The checks run on the board as placed, so a finding's cell is a board position that
    // PlaceProblem turns back into a line and column.
    if (const auto finding = CheckPlacedLevel(PlaceTextLevel(level))) {
        where.reason = finding->reason;
        where.count = finding->count;
        where.limit = finding->limit;
        PlaceProblem(where, lines, rows, indent, finding->cell);
        throw TextLevelError(std::move(where));
    }
}

}  // namespace

TextCollection ParseTextLevels(const std::string& text) {
    if (text.size() > kMaxLevelTextBytes) {
        Refuse(TextLevelReason::TextTooLarge, 0, static_cast<std::int64_t>(text.size()),
               static_cast<std::int64_t>(kMaxLevelTextBytes));
    }
    // substr shortens itself to the text, so a text of fewer than three bytes simply compares
    // unequal.
    const bool marked = std::string_view(text).substr(0, kByteOrderMark.size()) == kByteOrderMark;
    const std::vector<std::string> lines = SplitLines(marked ? text.substr(kByteOrderMark.size()) : text);
    std::vector<LineKind> kinds;
    kinds.reserve(lines.size());
    std::vector<RowBlock> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        kinds.push_back(KindOfLine(lines[i]));
        if (kinds[i] != LineKind::Rows) {
            continue;
        }
        // Only directly neighbouring row lines share a block. Any other line between them, even a
        // blank one, starts a new level.
        if (i > 0 && kinds[i - 1] == LineKind::Rows) {
            blocks.back().last = i;
        } else {
            blocks.push_back({i, i});
        }
    }
    if (blocks.size() > kMaxTextLevels) {
        // Points at the first row of the first level over the limit, level 10,001.
        Refuse(TextLevelReason::TooManyLevels, LineNumber(blocks[kMaxTextLevels].first),
               static_cast<std::int64_t>(blocks.size()), static_cast<std::int64_t>(kMaxTextLevels));
    }
    if (blocks.empty()) {
        Refuse(TextLevelReason::NoLevel, 0, 0, 0);
    }

    TextCollection collection;
    // AssignTitlesAndNotes indexes the levels by block, so they must exist before it runs.
    collection.levels.resize(blocks.size());
    // Must come before ReadLevel, which copies the level's title into the problems it throws.
    AssignTitlesAndNotes(lines, kinds, blocks, collection);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        ReadLevel(lines, blocks[i], static_cast<std::int32_t>(i + 1), collection.levels[i]);
    }
    return collection;
}

kernel::Board PlaceTextLevel(const TextLevel& level) {
    kernel::Board board;
    kernel::PlaceRows(board, level.rows.width, level.rows.height, level.rows.rows);
    return board;
}

}  // namespace bp::levels
