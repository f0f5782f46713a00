// ballpush-levelstats: the quality report of a level set and its contact sheet.
//
//   ballpush-levelstats <set.slc> <solutions.txt> [--sheet <tiles.jpg> <out.ppm>]
//
// Prints a Markdown table with one row per level (size, balls, pushes of the
// stored line and whether they are proven fewest, the matching lower bound and
// the ratio, ball changes, dead floor, floor the keeper visits) and the set's
// medians. With --sheet it also draws every level with the given tile sheet
// (six tiles in a row: floor, hole, ball, wall, keeper, shadow) into one
// picture, numbered, left to right and top to bottom.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "generator/LevelPuzzle.h"
#include "generator/LineMetrics.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetWriter.h"
#include "players/AtomicFile.h"
#include "solver/Matching.h"
#include "solver/PushGraph.h"
#include "solver/PushRules.h"
#include "tools/levels/GeneratorNames.h"
#include "tools/levels/SolutionsFile.h"
#include "ui/Bitmap.h"
#include "ui/Jpeg.h"

namespace {

using namespace bp::leveltools;

// Values of one table row, filled by Measure and printed by PrintReport. The pushes and the proven
// flag are copied from the solutions file, while moves and ball changes are measured on the line
// itself. Both shares are fractions of 1 that turn into percent only when printed.
struct LevelRow {
    int width = 0;
    int height = 0;
    int balls = 0;
    int pushes = 0;
    bool proven = false;
    int moves = 0;
    int lowerBound = 0;
    double ratio = 0;
    int ballChanges = 0;
    double deadShare = 0;
    double keeperShare = 0;
    // Not shown in the table: main reads it to warn about the level and to choose the exit code.
    bool replays = false;
};

// Takes its own copy because sorting would otherwise reorder the caller's column. An odd count
// gives the middle value, so {4, 1, 3} gives 3; an even count averages the middle two, so {1, 2,
// 3, 10} gives 2.5. An empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Builds the puzzle, then the push graph from it, then the matching bound from the graph, and
// combines these with two passes over the stored line: MeasureLurd for the figures and ReplayLurd
// for the check.
LevelRow Measure(const bp::levels::LevelRows& level, const StoredSolution& solution) {
    const Puzzle puzzle = PuzzleFromLevel(level);
    const PushGraph graph(puzzle);
    MatchingBound bound(graph);
    LevelRow row;
    row.width = level.width;
    row.height = level.height;
    row.balls = static_cast<int>(puzzle.balls.size());
    row.pushes = solution.pushes;
    row.proven = solution.proven;
    // The bound is taken for the starting position, from the balls and the keeper as the level
    // places them.
    row.lowerBound = bound.Of(puzzle.balls.data(), row.balls, puzzle.keeper);
    // The divisor is at least 1, so a bound of 0 cannot divide by zero. A line of 30 pushes with a
    // bound of 20 gives 1.50.
    row.ratio = static_cast<double>(row.pushes) / std::max(1, row.lowerBound);
    const LineMetrics metrics = MeasureLurd(puzzle, solution.lurd);
    const ReplayResult replay = ReplayLurd(puzzle, solution.lurd);
    // Solving the level is not enough: the replayed push count must also equal the stored one. A
    // legal solving line of 41 pushes filed as 40 counts as a failure.
    row.replays = replay.legal && replay.solved && replay.pushes == solution.pushes;
    row.moves = metrics.moves;
    row.ballChanges = metrics.ballChanges;
    row.deadShare = DeadFloorShare(graph);
    // Both counts are cast first, since an integer division would drop the fraction.
    row.keeperShare =
        static_cast<double>(metrics.keeperCells) / static_cast<double>(graph.FloorCells().size());
    return row;
}

// Prints the table and gathers the columns in the same pass, then works out the medians from those
// columns. The figures gathered are unrounded, so the medians do not inherit the rounding of the
// printed cells.
void PrintReport(const std::string& name, const std::vector<LevelRow>& rows) {
    std::printf("## %s\n\n", name.c_str());
    std::printf(
        "| level | size | balls | pushes | moves | bound | ratio | ball changes | dead floor | keeper visits "
        "|\n");
    std::printf("|---:|---|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    std::vector<double> ratios, perBall, dead, visits, pushes;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const LevelRow& r = rows[i];
        std::printf("| %zu | %d × %d | %d | %d%s | %d | %d | %.2f | %d | %.0f %% | %.0f %% |\n", i + 1,
                    r.width, r.height, r.balls, r.pushes, r.proven ? "" : " (best known)", r.moves,
                    r.lowerBound, r.ratio, r.ballChanges, r.deadShare * 100, r.keeperShare * 100);
        ratios.push_back(r.ratio);
        perBall.push_back(static_cast<double>(r.pushes) / std::max(1, r.balls));
        dead.push_back(r.deadShare);
        visits.push_back(r.keeperShare);
        pushes.push_back(r.pushes);
    }
    // With no rows max_element returns the end iterator, which must not be dereferenced.
    const double deadMax = dead.empty() ? 0 : *std::max_element(dead.begin(), dead.end());
    // count_if returns a signed difference type, hence the %td in the format below.
    const auto proven = std::count_if(rows.begin(), rows.end(), [](const LevelRow& r) { return r.proven; });
    std::printf(
        "\nMedians: pushes %.0f, ratio %.2f, pushes per ball %.1f, dead floor %.0f %% (max %.0f %%), "
        "keeper visits %.0f %%. Proven fewest pushes: %td of %zu.\n\n",
        Median(pushes), Median(ratios), Median(perBall), Median(dead) * 100, deadMax * 100,
        Median(visits) * 100, proven, rows.size());
}

// Digits 3 x 5, one row of three bits per line, for numbering the levels.
constexpr unsigned char kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Draws the digits from left to right, with left and top as the upper left pixel of the first one.
// The number must not be negative: a minus sign would index outside kDigits.
void DrawNumber(bp::ui::Bitmap& sheet, int left, int top, int number) {
    const std::string text = std::to_string(number);
    constexpr int kScale = 2;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto& glyph = kDigits[text[i] - '0'];
        for (int y = 0; y < 5; ++y) {
            for (int x = 0; x < 3; ++x) {
                // The highest of the three bits is the left column: x = 0 tests 4, x = 1 tests 2
                // and x = 2 tests 1. Unset bits leave the background alone.
                if (!(glyph[y] & (4 >> x))) {
                    continue;
                }
                // Each set bit becomes a 2 x 2 block. A digit is thus 6 pixels wide and 10 high,
                // and the next one starts 8 pixels on, leaving a gap of 2.
                for (int dy = 0; dy < kScale; ++dy) {
                    for (int dx = 0; dx < kScale; ++dx) {
                        sheet.SetPixel(left + static_cast<int>(i) * 4 * kScale + x * kScale + dx,
                                       top + y * kScale + dy, {240, 240, 240});
                    }
                }
            }
        }
    }
}

// Here left and top are the sheet position of cell (1, 1), and tile is the edge of a square tile
// in pixels.
void DrawLevel(bp::ui::Bitmap& sheet, const bp::ui::Bitmap& tiles, int tile, int left, int top,
               const bp::levels::LevelRows& level) {
    const Puzzle puzzle = PuzzleFromLevel(level);
    // Cells count from 1 and pixels from 0, hence the x - 1 and y - 1. The source tile starts at
    // index * tile: with tiles of 16 pixels, the ball at index 2 is read from columns 32 to 47.
    auto copyTile = [&](int index, int x, int y) {
        for (int py = 0; py < tile; ++py) {
            for (int px = 0; px < tile; ++px) {
                sheet.SetPixel(left + (x - 1) * tile + px, top + (y - 1) * tile + py,
                               tiles.Pixel(index * tile + px, py));
            }
        }
    };
    for (int y = 1; y <= level.height; ++y) {
        const std::string& text = level.rows[static_cast<std::size_t>(y - 1)];
        for (int x = 1; x <= level.width; ++x) {
            const int cell = CellAt(x, y);
            // A row's text can be shorter than the level's width, so the length is tested before
            // the character is read; columns past the end are not walls.
            const bool wall =
                x <= static_cast<int>(text.size()) && text[static_cast<std::size_t>(x - 1)] == '#';
            // The binary search relies on puzzle.balls being sorted by cell number.
            const bool ball = std::binary_search(puzzle.balls.begin(), puzzle.balls.end(), cell);
            // The order decides what shows where things overlap: the keeper and the balls come
            // before the hole, so a ball resting in a hole is drawn as a ball. A cell that matches
            // no branch keeps the sheet's background.
            if (wall) {
                copyTile(3, x, y);
            } else if (cell == puzzle.keeper) {
                copyTile(4, x, y);
            } else if (ball) {
                copyTile(2, x, y);
            } else if (puzzle.hole[static_cast<std::size_t>(cell)]) {
                copyTile(1, x, y);
            } else if (puzzle.floor[static_cast<std::size_t>(cell)]) {
                copyTile(0, x, y);
            }
        }
    }
}

void WriteSheet(const bp::levels::LevelSetContents& set, const std::string& tilesPath,
                const std::string& outPath) {
    std::ifstream in(tilesPath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    const bp::ui::Bitmap tiles = bp::ui::DecodeJpeg(bytes);
    // The tiles are square and lie in a single row, so the picture's height is also the tile
    // width.
    const int tile = tiles.Height();
    int cellWidth = 0;
    int cellHeight = 0;
    // The widest and the tallest level set one box size for the whole sheet, which keeps the
    // columns and rows aligned.
    for (const bp::levels::LevelRows& level : set.levels) {
        cellWidth = std::max(cellWidth, level.width * tile);
        cellHeight = std::max(cellHeight, level.height * tile);
    }
    constexpr int kColumns = 5;
    constexpr int kGap = 8;
    constexpr int kLabel = 14;
    const int count = static_cast<int>(set.levels.size());
    // Rounds up so that a part-filled last row gets its space: 10 levels need 14 / 5 = 2 rows, 11
    // need 15 / 5 = 3.
    const int rows = (count + kColumns - 1) / kColumns;
    const int boxWidth = cellWidth + kGap;
    const int boxHeight = cellHeight + kLabel + kGap;
    // Each box carries a gap on its right and bottom; the extra kGap supplies the left and top
    // margins.
    bp::ui::Bitmap sheet(kColumns * boxWidth + kGap, rows * boxHeight + kGap);
    for (int i = 0; i < count; ++i) {
        const int left = kGap + (i % kColumns) * boxWidth;
        const int top = kGap + (i / kColumns) * boxHeight;
        DrawNumber(sheet, left, top, i + 1);
        const bp::levels::LevelRows& level = set.levels[static_cast<std::size_t>(i)];
        // A level narrower than the box is centred by half the spare width; vertically it starts
        // right below the label strip, whatever its height.
        DrawLevel(sheet, tiles, tile, left + (cellWidth - level.width * tile) / 2, top + kLabel, level);
    }
    // Header of a binary PPM: width, height and the largest channel value, followed directly by
    // three bytes per pixel.
    std::string ppm =
        "P6\n" + std::to_string(sheet.Width()) + " " + std::to_string(sheet.Height()) + "\n255\n";
    for (int y = 0; y < sheet.Height(); ++y) {
        const std::uint8_t* row = sheet.Row(y);
        // Appends exactly width * 3 bytes of each row, since PPM allows no padding between rows.
        // This takes Row to give packed three-byte pixels.
        ppm.append(reinterpret_cast<const char*>(row), static_cast<std::size_t>(sheet.Width()) * 3);
    }
    bp::players::WriteTextAtomically(outPath, ppm);
}

}  // namespace

int main(int argc, char** argv) {
    // argv[3] is compared only after argc is known to be 6, so it exists when it is read.
    if (argc != 3 && !(argc == 6 && std::string(argv[3]) == "--sheet")) {
        std::fprintf(
            stderr, "usage: ballpush-levelstats <set.slc> <solutions.txt> [--sheet <tiles.jpg> <out.ppm>]\n");
        return 2;
    }
    try {
        const bp::levels::LevelSetContents set = bp::levels::ReadLevelSet(argv[1]);
        const std::vector<StoredSolution> solutions = ReadSolutionsFile(argv[2]);
        if (solutions.size() != set.levels.size()) {
            std::fprintf(stderr, "ballpush-levelstats: %zu levels but %zu solutions\n", set.levels.size(),
                         solutions.size());
            return 1;
        }
        std::vector<LevelRow> rows;
        bool allReplay = true;
        for (std::size_t i = 0; i < set.levels.size(); ++i) {
            rows.push_back(Measure(set.levels[i], solutions[i]));
            // A line that fails the replay is reported but does not stop the run: the table and
            // the sheet are still produced, and the exit code becomes 1.
            if (!rows.back().replays) {
                std::fprintf(
                    stderr,
                    "ballpush-levelstats: level %zu: the stored line does not solve it with %d pushes\n",
                    i + 1, solutions[i].pushes);
                allReplay = false;
            }
        }
        std::string name = argv[1];
        // Without a slash find_last_of returns npos, and adding 1 wraps it to 0, so the whole name
        // stays. A missing ".slc" likewise leaves the name uncut. "levels/easy.slc" becomes
        // "easy".
        name = name.substr(name.find_last_of('/') + 1);
        name = name.substr(0, name.rfind(".slc"));
        PrintReport(name + " — " + set.title, rows);
        if (argc == 6) {
            WriteSheet(set, argv[4], argv[5]);
        }
        return allReplay ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ballpush-levelstats: %s\n", error.what());
        return 2;
    }
}
