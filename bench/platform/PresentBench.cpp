// Cost of showing the game on a large screen: the SDL back end enlarges the toolkit's 1x framebuffer
// with nearest-neighbour pixels while it copies it to the window surface, then presents. Measured on a
// private 3840 x 2160 Xvfb: a three-cell update (the cells of one push, 24-pixel tiles) and a full
// repaint of the whole window, at scale 1 and 2. Goals: the three cells under 0.2 ms and the full
// repaint under 10 ms at scale 2.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "VirtualDisplay.h"
#include "platform/sdl/SdlBackend.h"
#include "ui/Bitmap.h"

namespace {

constexpr int kScreenWidth = 3840;
constexpr int kScreenHeight = 2160;

// One back end for the whole run (SDL is process-wide), on our own display. The server may take a
// moment to accept its first client after it reports its number.
bp::platform::sdl::SdlBackend& Backend() {
    static bp::bench::VirtualDisplay display(kScreenWidth, kScreenHeight);
    static std::unique_ptr<bp::platform::sdl::SdlBackend> backend = [] {
        setenv("DISPLAY", display.Name().c_str(), 1);
        for (int attempt = 0;; ++attempt) {
            try {
                return std::make_unique<bp::platform::sdl::SdlBackend>();
            } catch (const std::exception&) {
                if (attempt == 50) {
                    throw;
                }
                usleep(100000);
            }
        }
    }();
    return *backend;
}

// A shown window over the whole screen at the given scale, with a framebuffer of the toolkit's size
// already presented once (the first present is always whole).
struct ScaledWindow {
    explicit ScaledWindow(int scale) : backend(Backend()) {
        backend.SetScale(scale);
        const bp::ui::Rect area{0, 0, kScreenWidth / scale, kScreenHeight / scale};
        window = backend.CreateWindow("bench", area, false);
        backend.ShowWindow(window, true);
        framebuffer = bp::ui::Bitmap(area.width, area.height);
        framebuffer.Fill({40, 90, 160});
        backend.Present(window, framebuffer, {});
        bp::ui::Event e;
        while (backend.PollEvent(e)) {
        }
    }
    ~ScaledWindow() { backend.DestroyWindow(window); }
    ScaledWindow(const ScaledWindow&) = delete;
    ScaledWindow& operator=(const ScaledWindow&) = delete;

    bp::platform::sdl::SdlBackend& backend;
    bp::ui::WindowId window = bp::ui::kNoWindow;
    bp::ui::Bitmap framebuffer;
};

void BM_PresentThreeCells(benchmark::State& state) {
    ScaledWindow w(static_cast<int>(state.range(0)));
    // The keeper's cell, the cell it steps into and the ball's new cell.
    const bp::ui::Rect cells[] = {{400, 300, 24, 24}, {424, 300, 24, 24}, {448, 300, 24, 24}};
    std::uint8_t shade = 0;
    for (auto _ : state) {
        w.framebuffer.SetPixel(400, 300, {shade++, 0, 0});
        w.backend.Present(w.window, w.framebuffer, cells);
    }
}
BENCHMARK(BM_PresentThreeCells)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PresentWholeWindow(benchmark::State& state) {
    ScaledWindow w(static_cast<int>(state.range(0)));
    const bp::ui::Rect whole = w.framebuffer.Bounds();
    for (auto _ : state) {
        w.backend.Present(w.window, w.framebuffer, {&whole, 1});
    }
    state.counters["screen_pixels"] = static_cast<double>(kScreenWidth) * kScreenHeight;
}
BENCHMARK(BM_PresentWholeWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
