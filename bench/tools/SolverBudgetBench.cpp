// The solver's time budget and cancel flag on the most crowded boards the game can hold. The hint asks
// for an answer within 2 s and the window cancels a running hint when the player presses Esc or closes
// the game; both must hold however long a single position takes to work on. Prints, per room: the time
// to answer with a 2 s budget (the hint's limits, and the command line's fewest-moves passes) and the
// time from a cancel to the solve's return, the worst of several cancels at different moments. Goals:
// an answer within the budget and a return within 200 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "solver/Solver.h"
#include "tools/CrowdedRoom.h"

namespace {

using bp::solver::Puzzle;
using bp::solver::SolverLimits;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetSeconds = 2.0;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void AnswerWithinBudget(benchmark::State& state, const Puzzle& puzzle, bool fewestMoves) {
    for (auto _ : state) {
        SolverLimits limits;
        limits.seconds = kBudgetSeconds;
        limits.fewestMoves = fewestMoves;
        const Clock::time_point start = Clock::now();
        const bp::solver::SolveResult result = bp::solver::Solve(puzzle, limits);
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);
        state.counters["answer_s"] = seconds;
        state.counters["over_budget_ms"] = std::max(0.0, seconds - kBudgetSeconds) * 1000;
        state.counters["positions"] = static_cast<double>(result.statesSeen);
    }
}

// Cancels at several moments, so that some land in the middle of a long position.
void CancelToReturn(benchmark::State& state, const Puzzle& puzzle) {
    for (auto _ : state) {
        double worst = 0;
        double total = 0;
        constexpr int kCancels = 5;
        for (int i = 0; i < kCancels; ++i) {
            std::atomic<bool> cancel{false};
            std::atomic<bool> returned{false};
            Clock::time_point returnedAt;
            std::thread worker([&] {
                SolverLimits limits;
                limits.seconds = 60;
                limits.fewestMoves = false;
                limits.cancel = &cancel;
                bp::solver::Solve(puzzle, limits);
                returnedAt = Clock::now();
                returned = true;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(150 + 170 * i));
            const Clock::time_point cancelledAt = Clock::now();
            cancel = true;
            worker.join();
            const double seconds =
                returned ? std::chrono::duration<double>(returnedAt - cancelledAt).count() : 0;
            worst = std::max(worst, seconds);
            total += seconds;
        }
        state.SetIterationTime(worst);
        state.counters["worst_cancel_ms"] = worst * 1000;
        state.counters["mean_cancel_ms"] = total / kCancels * 1000;
    }
}

// Rooms by ball count and seed; the seeds give rooms where every hole can get a ball, so the search runs.
struct Room {
    int balls;
    unsigned seed;
};
constexpr Room kRooms[] = {{80, 7}, {150, 2}};

int RegisterRooms() {
    for (const Room& room : kRooms) {
        const Puzzle puzzle = bp::bench::CrowdedRoom(room.balls, room.seed);
        const std::string name = "40x40/" + std::to_string(room.balls) + "balls";
        benchmark::RegisterBenchmark(("AnswerFewestPushes/" + name).c_str(), AnswerWithinBudget, puzzle,
                                     false)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("AnswerFewestMoves/" + name).c_str(), AnswerWithinBudget, puzzle, true)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("CancelToReturn/" + name).c_str(), CancelToReturn, puzzle)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    return 0;
}

const int registered = RegisterRooms();

}  // namespace

BENCHMARK_MAIN();
