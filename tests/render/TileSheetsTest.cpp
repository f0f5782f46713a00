// Where tiles lie on a sheet and cells on the board picture.
#include <gtest/gtest.h>

#include "render/TileSheets.h"
#include "ui/Error.h"

namespace bp::render {
namespace {

// Pins the geometry used for drawing: where a tile lies on its sheet, which tile a cell code
// takes, where a cell falls on the board and how large the bitmaps are made. The expected numbers
// are written out by hand, so a change in tile order or cell origin shows here.
TEST(TileSheetsTest, TileRectangles) {
    struct Case {
        std::int32_t t;
        Tile tile;
        ui::Rect full;
    };
    // Tiles lie side by side in one row, so x is the tile's place times the size: Ball is 2 * 18 =
    // 36, Keeper 4 * 21 = 84.
    const Case cases[] = {
        {15, Tile::Floor, {0, 0, 15, 15}},
        {18, Tile::Ball, {36, 0, 18, 18}},
        {21, Tile::Keeper, {84, 0, 21, 21}},
        {24, Tile::Shadow, {120, 0, 24, 24}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TileRect(c.t, c.tile), c.full) << c.t;
    }
}

TEST(TileSheetsTest, EveryCodeButOutsideHasItsTile) {
    EXPECT_EQ(TileOf(kernel::CellCode::EmptyFloor), Tile::Floor);
    EXPECT_EQ(TileOf(kernel::CellCode::EmptyHole), Tile::Hole);
    EXPECT_EQ(TileOf(kernel::CellCode::Ball), Tile::Ball);
    EXPECT_EQ(TileOf(kernel::CellCode::Wall), Tile::Wall);
    EXPECT_EQ(TileOf(kernel::CellCode::Keeper), Tile::Keeper);
    EXPECT_FALSE(TileOf(kernel::CellCode::Outside).has_value());
}

TEST(TileSheetsTest, CellRectangleCountsFromTheOrigin) {
    const core::BoardPlacement placement{21, {272, 217}};
    EXPECT_EQ(CellRect(placement, {1, 1}), (ui::Rect{272, 217, 21, 21}));
    // Cells count from 1, so column 20 is 19 steps right of the origin: 272 + 399 = 671, and row
    // 10 gives 217 + 189 = 406.
    EXPECT_EQ(CellRect(placement, {20, 10}), (ui::Rect{272 + 19 * 21, 217 + 9 * 21, 21, 21}));
}

TEST(TileSheetsTest, SheetsAreMadeAtTheirSizesAndOnlyThoseSizesHaveOne) {
    SkinBitmaps bitmaps;
    CreateSkinBitmaps(bitmaps);
    for (std::int32_t t : kTileSizes) {
        EXPECT_EQ(bitmaps.SheetFor(t).Width(), 6 * t);
        EXPECT_EQ(bitmaps.SheetFor(t).Height(), t);
    }
    EXPECT_EQ(bitmaps.boardBackground.Width(), 615);
    EXPECT_EQ(bitmaps.boardBackground.Height(), 425);
    // A size without a sheet throws; it isn't rounded to a neighbouring one.
    EXPECT_THROW(bitmaps.SheetFor(16), ui::Error);
    EXPECT_THROW(bitmaps.SheetFor(0), ui::Error);
}

}  // namespace
}  // namespace bp::render
