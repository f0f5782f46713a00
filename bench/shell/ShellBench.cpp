// Benchmarks of the board drawing: the whole-board redraw that ends every level start and panel close,
// the single-cell redraw of a step, and a step and a whole 40 x 40 level start made through the window on
// the headless back end.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/Game.h"
#include "core/LevelFlow.h"
#include "levels/LevelReader.h"
#include "platform/headless/HeadlessBackend.h"
#include "players/PlayerRegistry.h"
#include "render/BoardRenderer.h"
#include "shell/TFGlowny.h"
#include "ui/Application.h"

namespace {

using namespace bp;

void FillWithWalls(kernel::Board& board) {
    board.width = kernel::kGridSize;
    board.height = kernel::kGridSize;
    for (std::int32_t x = 1; x <= kernel::kGridSize; ++x) {
        for (std::int32_t y = 1; y <= kernel::kGridSize; ++y) {
            board.SetCode({x, y}, kernel::CellCode::Wall);
        }
    }
}

void BM_DrawBoardFull40x40(benchmark::State& state) {
    core::NullHost host;
    core::Game game(host, "/nowhere/");
    FillWithWalls(game.board);
    game.placement = {15, {0, 0}};
    render::SkinBitmaps bitmaps;
    render::CreateSkinBitmaps(bitmaps);
    ui::Image picture("ImTlo");
    picture.SetBounds(0, 0, 1000, 800);
    render::BoardRenderer renderer(picture, game, bitmaps);
    for (auto _ : state) {
        renderer.DrawBoard();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawBoardFull40x40)->Unit(benchmark::kMicrosecond);

void BM_DrawOneCell(benchmark::State& state) {
    core::NullHost host;
    core::Game game(host, "/nowhere/");
    game.placement = {24, {300, 200}};
    render::SkinBitmaps bitmaps;
    render::CreateSkinBitmaps(bitmaps);
    ui::Image picture("ImTlo");
    picture.SetBounds(0, 0, 1000, 800);
    render::BoardRenderer renderer(picture, game, bitmaps);
    for (auto _ : state) {
        renderer.DrawBallCell({3, 3});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawOneCell);

// A 40-wide room with a hole that no ball can fill, so stepping right and left never ends the level.
std::string OpenRoomSet() {
    std::string text = std::string(levels::kLevelSetHeader) + "\r\n<Set>\r\n<Title>Bench</Title>\r\n";
    text += "<LevelCollection Copyright=\"bench\">\r\n<Level Id=\"1\" Width=\"40\" Height=\"5\">\r\n";
    text += "<L>" + std::string(40, '#') + "</L>\r\n";
    text += "<L>#@" + std::string(36, ' ') + ".#</L>\r\n";
    text += "<L>#" + std::string(38, ' ') + "#</L>\r\n";
    text += "<L>#" + std::string(38, ' ') + "#</L>\r\n";
    text += "<L>" + std::string(40, '#') + "</L>\r\n</Level>\r\n</LevelCollection>\r\n</Set>\r\n";
    return text;
}

// A 40 x 40 room walled all round: the biggest board a level can have, every cell drawn.
std::string BigRoomSet() {
    std::string text = std::string(levels::kLevelSetHeader) + "\r\n<Set>\r\n<Title>Bench</Title>\r\n";
    text += "<LevelCollection Copyright=\"bench\">\r\n<Level Id=\"1\" Width=\"40\" Height=\"40\">\r\n";
    text += "<L>" + std::string(40, '#') + "</L>\r\n";
    text += "<L>#@$." + std::string(35, ' ') + "#</L>\r\n";
    for (int row = 3; row < 40; ++row) {
        text += "<L>#" + std::string(38, ' ') + "#</L>\r\n";
    }
    text += "<L>" + std::string(40, '#') + "</L>\r\n</Level>\r\n</LevelCollection>\r\n</Set>\r\n";
    return text;
}

// Runs body with the main window on the headless back end, over a program folder in the temporary
// folder whose default level set is setText; the folder is removed afterwards.
template <class Body>
void WithWindow(benchmark::State& state, const std::string& setText, Body body) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ballpush-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "Levels");
    std::ofstream(folder / "Levels" / "Tervasol1-1.slc", std::ios::binary) << setText;
    {
        auto owned = std::make_unique<platform::headless::HeadlessBackend>();
        auto& backend = *owned;
        ui::Application app(std::move(owned));
        shell::SilentSound sound;
        shell::TFGlowny window(app, folder.string() + "/", sound);
        window.Form().Show();
        window.Game().state.anonymousMode = true;
        core::StartLevel(window.Game(), true);
        app.ProcessMessages();
        body(backend, app, window);
    }
    std::filesystem::remove_all(folder);
}

void BM_ArrowStepThroughTheWindow(benchmark::State& state) {
    WithWindow(state, OpenRoomSet(),
               [&state](platform::headless::HeadlessBackend& backend, ui::Application& app,
                        shell::TFGlowny& window) {
                   std::uint16_t direction = ui::vk::kRight;
                   const std::int32_t movesBefore = window.Game().state.moveCount;
                   std::int64_t steps = 0;
                   for (auto _ : state) {
                       backend.KeyDown(window.Form(), direction);
                       app.ProcessMessages();
                       direction = direction == ui::vk::kRight ? ui::vk::kLeft : ui::vk::kRight;
                       ++steps;
                   }
                   // Every key must have made a step, or the time measured something else.
                   if (window.Game().state.moveCount - movesBefore != steps) {
                       state.SkipWithError("the arrow keys did not move the keeper each time");
                   }
               });
}
BENCHMARK(BM_ArrowStepThroughTheWindow)->Unit(benchmark::kMicrosecond);

// Filling the continuation list with the most players Players.dat may hold, names in no order: the list
// is sorted once, not kept sorted name by name.
void BM_FillContinuationListOfTheLargestRegistry(benchmark::State& state) {
    WithWindow(state, OpenRoomSet(),
               [&state](platform::headless::HeadlessBackend&, ui::Application&, shell::TFGlowny& window) {
                   auto& players = window.Game().registry.players;
                   players.clear();
                   std::uint32_t seed = 12345;
                   for (std::size_t i = 0; i < players::kMaxPlayers; ++i) {
                       seed = seed * 1103515245u + 12345u;
                       // (not "P" + a number: GCC 12 warns about that append in error)
                       std::string name(1, 'P');
                       name.append(std::to_string(seed % 1000000u));
                       players.push_back({std::move(name), "Tervasol1-1", 1, 0, 0, 0});
                   }
                   for (auto _ : state) {
                       window.FillContinuationList();
                   }
                   if (window.MKontynuacjaGracz.Count() != static_cast<int>(players::kMaxPlayers)) {
                       state.SkipWithError("the list does not hold every player");
                   }
               });
}
BENCHMARK(BM_FillContinuationListOfTheLargestRegistry)->Unit(benchmark::kMillisecond);

// A level start of a 40 x 40 level through the window: the set file read again, the board placed,
// cleared and drawn whole, and the dirty area presented.
void BM_StartLevel40x40(benchmark::State& state) {
    WithWindow(state, BigRoomSet(),
               [&state](platform::headless::HeadlessBackend&, ui::Application& app, shell::TFGlowny& window) {
                   for (auto _ : state) {
                       core::StartLevel(window.Game(), false);
                       app.ProcessMessages();
                   }
               });
}
BENCHMARK(BM_StartLevel40x40)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
