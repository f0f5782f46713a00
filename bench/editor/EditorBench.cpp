// The editor's speed goals: the live proof after an edit of a 12 x 12 room with 6 balls (at most 1 s),
// and filling that room (Ctrl+G) and a fresh puzzle (F5), each over 20 seeds with the median and the
// worst reported as counters (at most 5 s).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "editor/FreshPuzzle.h"
#include "editor/LevelProof.h"
#include "generator/RoomFill.h"
#include "kernel/TextGrid.h"

namespace bp::editor {
namespace {

// A 12 x 12 room with 6 balls, drawn by hand: pillars and short walls the balls must go round.
kernel::Board Room12() {
    const std::vector<std::string> rows{
        "############", "#@   #     #", "# $  #  $  #", "#  .    .  #", "##.## ##  ##", "#  $     $ #",
        "#  .  #  . #", "#    $#    #", "## ## ## ###", "#  $    .  #", "#     #    #", "############",
    };
    kernel::Board board;
    kernel::PlaceRows(board, 12, 12, rows);
    return board;
}

constexpr int kSeeds = 20;

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs `one(seed)` for 20 seeds and reports the median and worst time and how many gave a level.
template <class One>
void OverSeeds(benchmark::State& state, One one) {
    for (auto _ : state) {
        std::vector<double> times;
        int found = 0;
        for (int seed = 1; seed <= kSeeds; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            found += one(static_cast<std::uint64_t>(seed)) ? 1 : 0;
            times.push_back(Seconds(start));
        }
        std::sort(times.begin(), times.end());
        state.counters["median_s"] = (times[kSeeds / 2 - 1] + times[kSeeds / 2]) / 2;
        state.counters["worst_s"] = times.back();
        state.counters["found"] = found;
    }
}

void BM_LiveProof12x12SixBalls(benchmark::State& state) {
    const kernel::Board board = Room12();
    LevelProof proof;
    for (auto _ : state) {
        proof = ProveLevel(board, ProofLimits{});
        benchmark::DoNotOptimize(proof);
    }
    state.counters["pushes"] = proof.pushes;
    state.counters["proven"] = proof.verdict == Verdict::Solvable ? 1 : 0;
}
BENCHMARK(BM_LiveProof12x12SixBalls)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FillRoomOver20Seeds(benchmark::State& state) {
    const generator::Room room = generator::RoomOfBoard(Room12());
    generator::RoomFillRecipe recipe;
    recipe.balls = static_cast<int>(state.range(0));
    recipe.seconds = 3.5;  // as the editor asks
    OverSeeds(state, [&](std::uint64_t seed) { return generator::FillRoom(room, recipe, seed).has_value(); });
}
BENCHMARK(BM_FillRoomOver20Seeds)->Arg(4)->Arg(6)->Arg(8)->Unit(benchmark::kSecond)->Iterations(1);

void BM_FreshPuzzleOver20Seeds(benchmark::State& state) {
    const FreshPuzzleSize size = FreshPuzzleSizeFor(1, static_cast<std::int32_t>(state.range(0)));
    OverSeeds(state, [&](std::uint64_t seed) {
        return DesignFreshPuzzle(size, seed * 7919, 4.5, nullptr).has_value();
    });
}
BENCHMARK(BM_FreshPuzzleOver20Seeds)
    ->Arg(2)
    ->Arg(3)
    ->Arg(5)
    ->Arg(6)
    ->Arg(7)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
}  // namespace bp::editor

BENCHMARK_MAIN();
