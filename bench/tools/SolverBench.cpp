// Times the level solver on every level the game ships. The goal is that each
// level is solved in well under ten seconds on the project's build machines,
// so the generator's proof of every level stays cheap to repeat.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "generator/LevelPuzzle.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetWriter.h"
#include "players/AtomicFile.h"
#include "solver/Solver.h"

namespace {

using namespace bp::generator;

// The result is declared outside the loop because the check and the counters after it read the
// last solve. Keeping them there also leaves only the solve itself in the timed part.
void SolveOne(benchmark::State& state, const Puzzle& puzzle) {
    SolveResult result;
    for (auto _ : state) {
        result = Solve(puzzle, SolverLimits{10.0, 8'000'000});
        benchmark::DoNotOptimize(result.pushes);
    }
    // A level without a solution gets an error and no counters, so its numbers can't be taken for
    // those of a solved one.
    if (!result.found) {
        state.SkipWithError("not solved within 10 s");
        return;
    }
    state.counters["pushes"] = result.pushes;
    state.counters["moves"] = result.moves;
    state.counters["positions"] = static_cast<double>(result.statesSeen);
}

int RegisterShippedLevels() {
    const std::filesystem::path folder = std::filesystem::path(BALLPUSH_SOURCE_DIR) / "data" / "Levels";
    int registered = 0;
    // directory_iterator throws on a folder that does not exist; this check turns that case into a
    // count of 0, which main reports in its own words.
    if (!std::filesystem::is_directory(folder)) {
        return 0;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".slc") {
            continue;
        }
        const bp::levels::LevelSetContents set = bp::levels::ReadLevelSet(entry.path().string());
        for (std::size_t n = 0; n < set.levels.size(); ++n) {
            const Puzzle puzzle = PuzzleFromLevel(set.levels[n]);
            // Levels are numbered from 1 in the name, so index 2 of a set stored as Abc.slc
            // becomes Solve/Abc/3.
            const std::string name = "Solve/" + entry.path().stem().string() + "/" + std::to_string(n + 1);
            // The benchmark keeps its own copy of the puzzle, so the local one may go when the
            // loop moves on. One iteration is enough, as a single solve can use up to 10 s.
            benchmark::RegisterBenchmark(name.c_str(), SolveOne, puzzle)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
            ++registered;
        }
    }
    return registered;
}

}  // namespace

// Initialize comes first to take the library's own flags out of argv, and the levels must be
// registered before RunSpecifiedBenchmarks, which runs only what is registered by then. An
// unreadable level set ends the program with 1 before anything is timed.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        if (RegisterShippedLevels() == 0) {
            std::fprintf(stderr, "no level sets found under data/Levels\n");
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot read the shipped levels: %s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
