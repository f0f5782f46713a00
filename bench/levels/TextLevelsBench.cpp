// Benchmark of reading a pasted collection of 10 000 levels, the most a paste may hold: rooms of varied
// size with walls inside, balls, holes, titles and notes, some rows written with counts and '|'. Every
// level is read, placed and checked.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "levels/TextLevels.h"

namespace {

// A closed room of w x h cells with a wall piece every few cells, the keeper in its top left corner
// and `pairs` balls each above a hole.
std::vector<std::string> Room(int w, int h, int pairs, int seed) {
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), ' '));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
            const bool piece = x > 2 && y > 2 && x < w - 2 && y < h - 3 && (x * 7 + y * 3 + seed) % 11 == 0;
            if (edge || piece) {
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = '#';
            }
        }
    }
    rows[1][1] = '@';
    for (int i = 0; i < pairs; ++i) {
        const auto x = static_cast<std::size_t>(2 + (i * 3 + seed) % (w - 4));
        const auto y = static_cast<std::size_t>(h - 3);
        rows[y][x] = '$';
        rows[y + 1][x] = '.';
    }
    return rows;
}

// Writes "   " as "3 " and "-----" runs as counts, the way some collections pack their rows.
std::string Packed(const std::string& row) {
    std::string packed;
    for (std::size_t i = 0; i < row.size();) {
        std::size_t run = 1;
        while (i + run < row.size() && row[i + run] == row[i]) {
            ++run;
        }
        if (run > 2) {
            packed += std::to_string(run);
            packed += row[i] == ' ' ? '-' : row[i];
        } else {
            packed.append(run, row[i] == ' ' ? '-' : row[i]);
        }
        i += run;
    }
    return packed;
}

std::string Paste(int levels) {
    std::string text = "Title: Bench collection\nAuthor: Us\n\n";
    for (int n = 0; n < levels; ++n) {
        const int w = 10 + n % 21;
        const int h = 8 + (n / 3) % 13;
        const std::vector<std::string> rows = Room(w, h, 1 + n % 6, n);
        if (n % 3 == 0) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (i > 0) {
                    text += '|';
                }
                text += Packed(rows[i]);
            }
            text += "\r\n";
        } else {
            for (const std::string& row : rows) {
                text += row + "\r\n";
            }
        }
        text += "Title: Level " + std::to_string(n + 1) + "\r\n; made for the benchmark\r\n\r\n";
    }
    return text;
}

void BM_ReadPasteOf10000Levels(benchmark::State& state) {
    const std::string text = Paste(static_cast<int>(bp::levels::kMaxTextLevels));
    if (text.size() > bp::levels::kMaxLevelTextBytes) {
        state.SkipWithError("the paste is over the size limit");
        return;
    }
    std::size_t count = 0;
    for (auto _ : state) {
        const bp::levels::TextCollection collection = bp::levels::ParseTextLevels(text);
        count = collection.levels.size();
        benchmark::DoNotOptimize(count);
    }
    if (count != bp::levels::kMaxTextLevels) {
        state.SkipWithError("not every level was read");
    }
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadPasteOf10000Levels)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
