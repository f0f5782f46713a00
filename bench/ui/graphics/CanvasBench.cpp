// Canvas copy speed: the three-cell update of one move (goal well under 0.2 ms together with the
// present) and a full-window repaint (goal under 10 ms at 1920x1080), 1:1 and stretched.
#include <benchmark/benchmark.h>

#include "ui/Canvas.h"

namespace {

using bp::ui::Bitmap;
using bp::ui::Canvas;
using bp::ui::Color;
using bp::ui::Rect;

// Fills a bitmap whose colours change from pixel to pixel. The casts keep the low eight bits, so
// the values repeat every 256 pixels: x = 300 gives 44.
Bitmap Pattern(int width, int height) {
    Bitmap b(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            b.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 90});
        }
    }
    return b;
}

constexpr int kTile = 24;

// A move redraws at most three cells; state.range(0) picks 1:1 copies or the one-pixel-narrower
// source the single-cell redraw uses.
void ThreeCellUpdate(benchmark::State& state) {
    const bool stretched = state.range(0) != 0;
    const Bitmap sheet = Pattern(6 * kTile, kTile);
    Bitmap frame(1024, 768);
    Canvas canvas(frame);
    // Both variants end at the same source column. The 1:1 copy reads 24 columns from 48, the
    // stretched one 23 columns from 49, and both stop before 72. The target stays 24 wide, so the
    // second has to widen its source by one pixel.
    const int srcLeft = stretched ? 2 * kTile + 1 : 2 * kTile;
    const int srcWidth = stretched ? kTile - 1 : kTile;
    for (auto _ : state) {
        for (int cell = 0; cell < 3; ++cell) {
            canvas.CopyRect({300 + cell * kTile, 200, kTile, kTile}, sheet, {srcLeft, 0, srcWidth, kTile});
        }
        // Row 200 is the first row the copies write; naming it here keeps the compiler from
        // treating the drawing as unused.
        benchmark::DoNotOptimize(frame.Row(200));
    }
}
// Registers two runs, 0 for the 1:1 copy and 1 for the stretched one, labelled with the argument's
// name in the report.
BENCHMARK(ThreeCellUpdate)->Arg(0)->Arg(1)->ArgName("stretched");

void FullRepaint(benchmark::State& state) {
    const Bitmap background = Pattern(1920, 1080);
    Bitmap frame(1920, 1080);
    Canvas canvas(frame);
    for (auto _ : state) {
        canvas.Draw(0, 0, background);
        benchmark::DoNotOptimize(frame.Row(0));
    }
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void FullRepaintStretched(benchmark::State& state) {
    const Bitmap background = Pattern(1024, 768);
    Bitmap frame(1920, 1080);
    Canvas canvas(frame);
    for (auto _ : state) {
        // The two directions scale by different factors, 1920/1024 = 1.875 across and 1080/768 =
        // 1.40625 down.
        canvas.CopyRect(frame.Bounds(), background, background.Bounds());
        benchmark::DoNotOptimize(frame.Row(0));
    }
}
BENCHMARK(FullRepaintStretched)->Unit(benchmark::kMillisecond);

// Writes as many pixels as the full repaints but reads no source bitmap, which gives a figure to
// compare the copies with.
void FullFill(benchmark::State& state) {
    Bitmap frame(1920, 1080);
    Canvas canvas(frame);
    for (auto _ : state) {
        canvas.FillRect(frame.Bounds(), Color{10, 20, 30});
        benchmark::DoNotOptimize(frame.Row(0));
    }
}
BENCHMARK(FullFill)->Unit(benchmark::kMillisecond);

void CachedText(benchmark::State& state) {
    Bitmap frame(400, 40);
    Canvas canvas(frame);
    for (auto _ : state) {
        // The letter c is written as \x63 because a hex escape takes in every hex digit that
        // follows; a plain c after \xEA would become part of that escape.
        canvas.TextOut(4, 4, "Ruchy: 1234  Pchni\xEA\x63ia: 56", Color{0, 0, 0});
        benchmark::DoNotOptimize(frame.Row(10));
    }
}
BENCHMARK(CachedText);

}  // namespace

BENCHMARK_MAIN();
