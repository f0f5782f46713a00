// The hint in the window on the most crowded board the game holds (a 40 x 40 room with 80 balls, the
// room of the solver's budget benchmark), on the headless back end with the hint's real worker thread:
//  - the time from H to the answer handled (goal: within the 2 s budget);
//  - the time from Esc to the worker's end (goal: under 200 ms);
//  - the time from Alt+X, and from the system's close (what SIGTERM becomes), to the end of the loop with
//    the hint's worker stopped, after which the program only destroys its window and exits (goal: under
//    200 ms); the destruction is reported beside it.
// Each cancel is made at several moments of the search, the worst one reported.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/LevelFlow.h"
#include "levels/LevelReader.h"
#include "platform/headless/HeadlessBackend.h"
#include "shell/TFGlowny.h"
#include "tools/CrowdedRoom.h"
#include "ui/Application.h"

namespace {

using namespace bp;
using Clock = std::chrono::steady_clock;

constexpr double kBudgetSeconds = 2.0;
constexpr int kRoomBalls = 80;
constexpr unsigned kRoomSeed = 7;
// Moments after H at which a cancel comes, in milliseconds: early in the search and well into it.
constexpr int kCancelMoments[] = {150, 400, 900};

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The crowded room as a level set of one level.
std::string CrowdedRoomSet() {
    const solver::Puzzle room = bench::CrowdedRoom(kRoomBalls, kRoomSeed);
    std::string text = std::string(levels::kLevelSetHeader) + "\r\n<Set>\r\n<Title>Crowded</Title>\r\n";
    text += "<LevelCollection Copyright=\"bench\">\r\n<Level Id=\"1\" Width=\"40\" Height=\"40\">\r\n";
    for (int y = 1; y <= room.height; ++y) {
        std::string row;
        for (int x = 1; x <= room.width; ++x) {
            const auto cell = static_cast<std::size_t>(solver::CellAt(x, y));
            const bool ball = std::binary_search(room.balls.begin(), room.balls.end(), solver::CellAt(x, y));
            if (solver::CellAt(x, y) == room.keeper) {
                row += room.hole[cell] != 0 ? '+' : '@';
            } else if (ball) {
                row += room.hole[cell] != 0 ? '*' : '$';
            } else if (room.hole[cell] != 0) {
                row += '.';
            } else {
                row += room.floor[cell] != 0 ? ' ' : '#';
            }
        }
        text += "<L>" + row + "</L>\r\n";
    }
    text += "</Level>\r\n</LevelCollection>\r\n</Set>\r\n";
    return text;
}

// A program folder in the temporary folder with the crowded room as its default set.
class RoomFolder {
  public:
    RoomFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballpush-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
            std::filesystem::create_directories(path_ / "Levels");
            std::ofstream(path_ / "Levels" / "Tervasol1-1.slc", std::ios::binary) << CrowdedRoomSet();
        }
    }
    ~RoomFolder() {
        if (!path_.empty()) {
            std::filesystem::remove_all(path_);
        }
    }
    RoomFolder(const RoomFolder&) = delete;
    RoomFolder& operator=(const RoomFolder&) = delete;
    bool Made() const { return !path_.empty(); }
    std::string Folder() const { return path_.string() + "/"; }

  private:
    std::filesystem::path path_;
};

// The main window on the crowded room, in anonymous play, with a hint asked: the window may be ended
// (destroyed) by the measurement.
struct WindowWithHint {
    explicit WindowWithHint(const RoomFolder& folder) {
        auto owned = std::make_unique<platform::headless::HeadlessBackend>();
        backend = owned.get();
        app = std::make_unique<ui::Application>(std::move(owned));
        window.emplace(*app, folder.Folder(), sound);
        window->Form().Show();
        window->Game().state.anonymousMode = true;
        core::StartLevel(window->Game(), true);
        app->ProcessMessages();
        askedAt = Clock::now();
        Key(ui::vk::Letter('H'));
    }
    void Key(std::uint16_t key, ui::ShiftState shift = {}) {
        backend->KeyDown(window->Form(), key, shift);
        app->ProcessMessages();
    }
    bool HintRunning() { return window->Assistant().HintRunning(); }

    shell::SilentSound sound;
    platform::headless::HeadlessBackend* backend = nullptr;
    std::unique_ptr<ui::Application> app;
    std::optional<shell::TFGlowny> window;
    Clock::time_point askedAt;
};

void BM_HintAnswer(benchmark::State& state) {
    const RoomFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        WindowWithHint game(folder);
        while (game.HintRunning() && !game.window->Assistant().HintAnswered()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        game.app->ProcessMessages();  // the answer is handled: a push, or a box
        const double ms = MsSince(game.askedAt);
        state.SetIterationTime(ms / 1000);
        state.counters["answer_ms"] = ms;
        state.counters["over_budget_ms"] = std::max(0.0, ms - kBudgetSeconds * 1000);
        state.counters["boxes"] = static_cast<double>(game.backend->MessageBoxes().size());
    }
}

// Runs `cancel` at each moment after H and times it until `ended` holds (polled every millisecond, the
// window's events handled meanwhile); reports the worst and the mean, and the worst time the window then
// took to be destroyed (what the program does before it exits; large in a debug build only).
void TimeCancels(benchmark::State& state, const std::function<void(WindowWithHint&)>& cancel,
                 const std::function<bool(WindowWithHint&)>& ended) {
    const RoomFolder folder;
    if (!folder.Made()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    for (auto _ : state) {
        double worst = 0;
        double total = 0;
        double teardown = 0;
        for (const int moment : kCancelMoments) {
            WindowWithHint game(folder);
            std::this_thread::sleep_for(std::chrono::milliseconds(moment));
            if (!game.HintRunning()) {
                state.SkipWithError("the hint ended before the cancel");
                return;
            }
            const Clock::time_point start = Clock::now();
            cancel(game);
            while (!ended(game)) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                game.app->ProcessMessages();
            }
            const double ms = MsSince(start);
            worst = std::max(worst, ms);
            total += ms;
            const Clock::time_point destroying = Clock::now();
            game.window.reset();
            teardown = std::max(teardown, MsSince(destroying));
        }
        state.SetIterationTime(worst / 1000);
        state.counters["worst_ms"] = worst;
        state.counters["mean_ms"] = total / static_cast<double>(std::size(kCancelMoments));
        state.counters["teardown_ms"] = teardown;
    }
}

void BM_EscDuringHint(benchmark::State& state) {
    TimeCancels(
        state, [](WindowWithHint& game) { game.Key(ui::vk::kEscape); },
        [](WindowWithHint& game) { return !game.HintRunning(); });
}

// The program leaves its loop and destroys the window, whose first act is to cancel the hint and wait
// for its worker: the end is there once the loop has ended and the cancelled worker has returned.
bool LoopEndedAndWorkerStopped(WindowWithHint& game) {
    if (!game.app->Terminated()) {
        return false;
    }
    game.window->Assistant().CancelHint();
    return game.window->Assistant().HintAnswered();
}

void BM_AltXDuringHint(benchmark::State& state) {
    TimeCancels(
        state, [](WindowWithHint& game) { game.Key(ui::vk::Letter('X'), ui::Shift::Alt); },
        LoopEndedAndWorkerStopped);
}

void BM_SystemCloseDuringHint(benchmark::State& state) {
    TimeCancels(
        state,
        [](WindowWithHint& game) {
            game.backend->RequestClose();
            game.app->ProcessMessages();
        },
        LoopEndedAndWorkerStopped);
}

BENCHMARK(BM_HintAnswer)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EscDuringHint)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AltXDuringHint)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SystemCloseDuringHint)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
