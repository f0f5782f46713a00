// Painting costs on the headless back end: a whole full-HD window repainted and presented, and the
// three-cell update that every move of the game makes on the board picture.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/HeadlessBackend.h"
#include "ui/Application.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace {

using bp::platform::headless::HeadlessBackend;
using namespace bp::ui;

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kCell = 24;

// A window shaped like the game's: a full-size picture behind a centred face panel with a board picture,
// a status bar and a few labels.
struct Scene {
    Application app{std::make_unique<HeadlessBackend>()};
    Form form{app, "FBench"};
    Image* board = nullptr;
    Bitmap tiles{6 * kCell, kCell};

    Scene() {
        form.SetBounds(0, 0, kWidth, kHeight);
        auto& back = form.Add<Image>("ImTloBig");
        back.SetBounds(0, 0, kWidth, kHeight);
        back.Canvas().GradientRect(back.ClientRect(), Color{20, 40, 90}, Color{90, 140, 200});
        auto& face = form.Add<Panel>("PTlo");
        face.SetBounds((kWidth - 800) / 2, (kHeight - 572) / 2, 800, 572);
        board = &face.Add<Image>("ImTlo");
        board->SetBounds(0, 0, 800, 572);
        board->Canvas().FillRect(board->ClientRect(), Color{200, 180, 140});
        auto& status = face.Add<Panel>("PStatus");
        status.SetBounds(7, 540, 786, 27);
        for (int i = 0; i < 4; ++i) {
            auto& label = status.Add<Label>("LStatus" + std::to_string(i + 1));
            label.SetBounds(10 + i * 190, 6, 170, 15);
            label.SetCaption("Level: 12/50");
            label.SetAlignment(TextAlign::Center);
        }
        Canvas(tiles).GradientRect(tiles.Bounds(), Color{255, 0, 0}, Color{0, 0, 255});
        form.Show();
        app.ProcessMessages();
    }
};

void BM_FullRepaintAndPresent(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.form.Invalidate();
        scene.app.ProcessMessages();
    }
    benchmark::DoNotOptimize(scene.form.Framebuffer().Row(0));
}
BENCHMARK(BM_FullRepaintAndPresent)->Unit(benchmark::kMillisecond);

void BM_ThreeCellUpdateAndPresent(benchmark::State& state) {
    Scene scene;
    int step = 0;
    for (auto _ : state) {
        // A push: keeper's old cell, keeper's new cell, the ball's new cell.
        const int x = 175 + (step % 20) * kCell;
        const int y = 110 + 5 * kCell;
        ImageCanvas canvas = scene.board->Canvas();
        for (int c = 0; c < 3; ++c) {
            const int tile = (step + c) % 6;
            canvas.CopyRect({x + c * kCell, y, kCell, kCell}, scene.tiles,
                            {tile * kCell + 1, 0, kCell - 1, kCell});
        }
        scene.app.ProcessMessages();
        ++step;
    }
}
BENCHMARK(BM_ThreeCellUpdateAndPresent)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
