// The dead-ball cross at every tile size: drawn inside its cell only, centred, in the warning colour.
#include <gtest/gtest.h>

#include "render/DeadBallMark.h"
#include "render/TileSheets.h"
#include "ui/Image.h"

namespace bp::render {
namespace {

TEST(DeadBallMark, StaysInsideTheCellAtEveryTileSize) {
    const ui::Color background{10, 200, 10};
    for (const std::int32_t t : kTileSizes) {
        ui::Image picture("ImTlo");
        picture.SetBounds(0, 0, 200, 200);
        ui::Canvas(picture.Picture()).FillRect({0, 0, 200, 200}, background);
        const core::BoardPlacement placement{t, {30, 40}};
        const kernel::CellPos cell{2, 3};
        DrawDeadBallMark(picture, placement, cell);

        const ui::Rect rect = CellRect(placement, cell);
        const ui::Bitmap& shown = picture.Picture();
        EXPECT_EQ(shown.Pixel(rect.left + t / 2, rect.top + t / 2), kDeadMarkColour) << t;
        int marked = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 200; ++x) {
                if (shown.Pixel(x, y) != background) {
                    ASSERT_TRUE(rect.Contains({x, y})) << "tile " << t << " at " << x << "," << y;
                    ++marked;
                }
            }
        }
        // A cross, not a filled tile: the ball stays visible around it.
        EXPECT_GT(marked, t);
        EXPECT_LT(marked, t * t / 2) << t;
    }
}

}  // namespace
}  // namespace bp::render
