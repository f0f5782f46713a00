// Speed of the help in play: the hint on the hardest shipped level of each set (the one whose stored
// solution has the most pushes), the dead-ball check after a push, and the drag's route search on the
// largest board.
#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "assist/DeadBalls.h"
#include "assist/Hint.h"
#include "core/PushRoute.h"
#include "levels/LevelReader.h"

namespace {

using bp::kernel::Board;
using bp::kernel::CellCode;
using bp::kernel::CellPos;

// The pushes of a stored line: "<level> <pushes> <proven|best> <LURD>" names them, the older
// "<level> <LURD>" is counted from its upper-case letters.
int StoredPushes(const std::string& line, int& level) {
    std::istringstream words(line);
    std::string first;
    std::string second;
    if (!(words >> level >> first)) {
        return -1;
    }
    if (std::isdigit(static_cast<unsigned char>(first[0]))) {
        return std::stoi(first);
    }
    int pushes = 0;
    for (char c : first) {
        pushes += std::isupper(static_cast<unsigned char>(c)) ? 1 : 0;
    }
    return pushes;
}

void HintOn(benchmark::State& state, const Board& board) {
    bp::assist::Hint hint;
    for (auto _ : state) {
        hint = bp::assist::FindHint(board, bp::assist::kHintSeconds, nullptr);
        benchmark::DoNotOptimize(hint.pushesLeft);
    }
    // Running out of the budget is an answer too ("no hint found in time"); the counters tell which.
    state.counters["found"] = hint.status == bp::assist::HintStatus::Push ? 1 : 0;
    state.counters["pushes"] = hint.pushesLeft;
}

int RegisterHardestLevels() {
    const std::filesystem::path root(BALLPUSH_SOURCE_DIR);
    int registered = 0;
    if (!std::filesystem::is_directory(root / "data" / "Levels")) {
        return 0;
    }
    for (const auto& entry : std::filesystem::directory_iterator(root / "data" / "Levels")) {
        if (entry.path().extension() != ".slc") {
            continue;
        }
        const std::string set = entry.path().stem().string();
        std::ifstream solutions(root / "tools" / "levels" / "solutions" / (set + ".txt"));
        int hardest = 1;
        int most = -1;
        for (std::string line; std::getline(solutions, line);) {
            int level = 0;
            const int pushes = StoredPushes(line, level);
            if (pushes > most) {
                most = pushes;
                hardest = level;
            }
        }
        Board board;
        bp::levels::LevelSet header;
        std::int32_t count = 0;
        bp::levels::LoadLevel(entry.path().string(), hardest, true, {board, header, count});
        const std::string name = "Hint/" + set + "/" + std::to_string(hardest);
        benchmark::RegisterBenchmark(name.c_str(), HintOn, board)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        ++registered;
    }
    return registered;
}

// A 40 x 40 hall with pillars, 30 balls spread over it and as many holes along one side; the pushed
// ball goes back and forth so every check sees a new position.
Board LargestBoard() {
    Board board;
    board.width = 40;
    board.height = 40;
    for (int x = 1; x <= 40; ++x) {
        for (int y = 1; y <= 40; ++y) {
            const bool edge = x == 1 || y == 1 || x == 40 || y == 40;
            const bool pillar = x % 6 == 0 && y % 6 == 0;
            board.SetCode({x, y}, edge || pillar ? CellCode::Wall : CellCode::EmptyFloor);
        }
    }
    for (int k = 0; k < 30; ++k) {
        board.At({3 + k, 38}).hole = 1;
        board.SetCode({3 + k, 38}, CellCode::EmptyHole);
        board.SetCode({4 + (k % 10) * 3, 4 + (k / 10) * 9}, CellCode::Ball);
    }
    board.levelHoleCount = 30;
    board.keeper = {2, 2};
    board.SetCode(board.keeper, CellCode::Keeper);
    return board;
}

void DeadBallCheckPerPush(benchmark::State& state) {
    Board board = LargestBoard();
    bp::assist::DeadBallWatch watch;
    benchmark::DoNotOptimize(watch.DeadBalls(board));  // the push tables are built once per level
    const CellPos a{4, 4};
    const CellPos b{5, 4};
    bool atA = true;
    for (auto _ : state) {
        board.SetCode(atA ? a : b, CellCode::EmptyFloor);
        board.SetCode(atA ? b : a, CellCode::Ball);
        atA = !atA;
        auto dead = watch.DeadBalls(board);
        benchmark::DoNotOptimize(dead);
    }
}
BENCHMARK(DeadBallCheckPerPush)->Unit(benchmark::kMicrosecond);

// The drag's route search across the whole largest board: the window waits for it before the first step.
void DragRouteAcrossLargestBoard(benchmark::State& state) {
    const Board board = LargestBoard();
    for (auto _ : state) {
        auto route = bp::core::FindPushRoute(board, {4, 4}, {35, 33});
        if (!route) {
            state.SkipWithError("no route");
            return;
        }
        benchmark::DoNotOptimize(route);
    }
}
BENCHMARK(DragRouteAcrossLargestBoard)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    try {
        if (RegisterHardestLevels() == 0) {
            std::fprintf(stderr, "no level sets found under data/Levels\n");
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cannot read the shipped levels: %s\n", error.what());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
