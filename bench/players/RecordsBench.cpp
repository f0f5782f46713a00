// Benchmarks of Records.dat at start-up. The start-up pruning of a million entries against twenty
// thousand players once took seconds (every entry looked through the whole list of names); it must now
// take time in proportion to entries plus names. Reading the largest file allowed is timed as well.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "players/BestResults.h"

namespace {

using bp::players::BestResults;
using bp::players::LevelBest;

constexpr int kPlayers = 20000;
constexpr int kEntries = 1000000;

std::string PlayerName(int i) {
    return "Player" + std::to_string(i);
}

// Entries spread over twice as many names as the list holds: half of them belong to players who left.
std::vector<LevelBest> ManyEntries(int count, int names) {
    const bp::players::SolveResult line = bp::players::ResultOfLine("rRRdLLuR", 20261215);
    std::vector<LevelBest> entries;
    entries.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        entries.push_back({PlayerName(i % names), "Tervasol1-1", i / names + 1, line, line});
    }
    return entries;
}

std::vector<std::string> PlayerList() {
    std::vector<std::string> names;
    for (int i = 0; i < kPlayers; ++i) {
        names.push_back(PlayerName(i));
    }
    return names;
}

void BM_PruneMillionEntriesAgainstTwentyThousandPlayers(benchmark::State& state) {
    const std::vector<LevelBest> entries = ManyEntries(kEntries, 2 * kPlayers);
    const std::vector<std::string> names = PlayerList();
    for (auto _ : state) {
        state.PauseTiming();
        BestResults book;
        book.entries = entries;
        state.ResumeTiming();
        benchmark::DoNotOptimize(bp::players::KeepOnlyPlayers(book, names));
        benchmark::DoNotOptimize(book.entries.size());
    }
}
BENCHMARK(BM_PruneMillionEntriesAgainstTwentyThousandPlayers)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadRecordsNearTheSizeLimit(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "bp-records-bench-XXXXXX").string();
    const std::string folder = ::mkdtemp(pattern.data());
    BestResults book;
    book.filePath = folder + "/Records.dat";
    book.entries = ManyEntries(kEntries, 2 * kPlayers);
    while (bp::players::EncodeBestResults(book.entries).size() > bp::players::kMaxRecordsFileSize) {
        book.entries.resize(book.entries.size() * 9 / 10);
    }
    bp::players::SaveBestResults(book);
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(book.filePath));
    for (auto _ : state) {
        BestResults loaded;
        loaded.filePath = book.filePath;
        bp::players::LoadBestResults(loaded);
        benchmark::DoNotOptimize(loaded.entries.size());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_LoadRecordsNearTheSizeLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
