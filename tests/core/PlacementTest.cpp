// Tile size by level size, centring in the board area, and the pixel-to-cell step.
#include <gtest/gtest.h>

#include "core/Placement.h"

namespace bp::core {
namespace {

TEST(PlaceBoard, CentresInTheAreaRoundingTowardZero) {
    EXPECT_EQ(PlaceBoard(21, 20, 10, kDefaultBoardArea), (PixelPos{272, 217}));
    // 40 rows of 15 pixels overflow the 425-pixel area: the negative half rounds toward zero.
    EXPECT_EQ(PlaceBoard(15, 40, 40, kDefaultBoardArea), (PixelPos{175 + 7, 110 - 87}));
    EXPECT_EQ(PlaceBoard(15, 41, 29, {0, 0}), (PixelPos{0, -5}));
}

TEST(CellAtPixel, FloorsSoPixelsBeforeTheBoardFallOutside) {
    const BoardPlacement placement{21, {272, 217}};
    EXPECT_EQ(CellAtPixel(placement, {272, 217}), (CellPos{1, 1}));
    EXPECT_EQ(CellAtPixel(placement, {292, 237}), (CellPos{1, 1}));
    EXPECT_EQ(CellAtPixel(placement, {293, 238}), (CellPos{2, 2}));
    EXPECT_EQ(CellAtPixel(placement, {271, 220}), (CellPos{0, 1}));
    EXPECT_EQ(CellAtPixel(placement, {252, 196}), (CellPos{0, 0}));
    EXPECT_EQ(CellAtPixel(placement, {250, 195}), (CellPos{-1, -1}));
}

}  // namespace
}  // namespace bp::core
