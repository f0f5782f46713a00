// Benchmark of the level-set reader: level 100 of a 100-level file of 40 x 40 levels, written to a
// temporary folder first. The reader reads the whole file again on every call, as a level start does.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "levels/LevelReader.h"

namespace {

// Builds a level-set file as text, then times how long the reader takes to fetch its last level.
// LevelText makes one level and SetText joins 100 of them under the header the reader's own code
// declares. The benchmark writes that text to disk once, before the timed loop, so only LoadLevel
// is measured.
std::string LevelText(int id) {
    std::string text = "    <Level Id=\"" + std::to_string(id) + "\" Width=\"40\" Height=\"40\">\r\n";
    for (int y = 1; y <= 40; ++y) {
        std::string row(40, ' ');
        row.front() = row.back() = '#';
        if (y == 1 || y == 40) {
            row = std::string(40, '#');
        } else if (y % 4 == 0) {
            // Rows 4 to 36 in steps of four get one '$' and one '.', and the two formulas never
            // give the same column, so neither overwrites the other: row 4 uses indexes 9 and 14,
            // row 20 uses 25 and 10.
            row[static_cast<std::size_t>(y % 30 + 5)] = '$';
            row[static_cast<std::size_t>(y % 20 + 10)] = '.';
        }
        if (y == 2) {
            row[2] = '@';
        }
        text += "      <L>" + row + "</L>\r\n";
    }
    return text + "    </Level>\r\n";
}

std::string SetText() {
    std::string text = std::string(bp::levels::kLevelSetHeader) + "\r\n<BallpushLevels>\r\n";
    text += "  <Title>Bench set</Title>\r\n  <LevelCollection Copyright=\"Us\">\r\n";
    for (int id = 1; id <= 100; ++id) {
        text += LevelText(id);
    }
    return text + "  </LevelCollection>\r\n</BallpushLevels>\r\n";
}

void BM_LoadLevel100Of100(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "ballpush-bench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr) {
        state.SkipWithError("cannot create a temporary folder");
        return;
    }
    const std::string path = folder + "/Bench.slc";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before LoadLevel opens it.
    std::ofstream(path, std::ios::binary) << SetText();

    bp::kernel::Board board;
    bp::levels::LevelSet set;
    std::int32_t levelCount = 0;
    for (auto _ : state) {
        const auto outcome = bp::levels::LoadLevel(path, 100, true, {board, set, levelCount});
        benchmark::DoNotOptimize(outcome);
    }
    if (levelCount != 100 || board.width != 40) {
        state.SkipWithError("the level was not read");
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadLevel100Of100)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
