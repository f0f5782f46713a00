// Benchmarks of the board drawing: the whole-board redraw that ends every level start and panel close,
// the single-cell redraw of a step, and a step made through the window on the headless back end.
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
#include "render/BoardRenderer.h"
#include "shell/TFGlowny.h"
#include "ui/Application.h"

namespace {

using namespace bp;

void FillWithWalls(core::Board& board) {
    board.width = core::kGridSize;
    board.height = core::kGridSize;
    for (std::int32_t x = 1; x <= core::kGridSize; ++x) {
        for (std::int32_t y = 1; y <= core::kGridSize; ++y) {
            board.SetCode({x, y}, core::CellCode::Wall);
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

void BM_ArrowStepThroughTheWindow(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ballpush-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path folder = pattern;
    std::filesystem::create_directories(folder / "Levels");
    std::ofstream(folder / "Levels" / "Tervasol1-1.slc", std::ios::binary) << OpenRoomSet();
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
        std::uint16_t direction = ui::vk::kRight;
        for (auto _ : state) {
            backend.KeyDown(window.Form(), direction);
            app.ProcessMessages();
            direction = direction == ui::vk::kRight ? ui::vk::kLeft : ui::vk::kRight;
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ArrowStepThroughTheWindow)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
