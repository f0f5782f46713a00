// Rectangle arithmetic with the absurd positions and sizes a skin description may give a control:
// edges are held at the ends of the int range instead of overflowing, so clipping stays right.
#include <gtest/gtest.h>

#include <climits>

#include "ui/Geometry.h"

namespace bp::ui {
namespace {

TEST(GeometryTest, HugeSizesClipInsteadOfOverflowing) {
    const Rect huge{636, 5, INT_MAX, INT_MAX};
    EXPECT_EQ(huge.Right(), INT_MAX);
    EXPECT_EQ(huge.Bottom(), INT_MAX);
    EXPECT_EQ(huge.Intersect({0, 0, 800, 600}), (Rect{636, 5, 164, 595}));
    EXPECT_TRUE(huge.Contains({INT_MAX - 1, 6}));

    const Rect farLeft{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    EXPECT_EQ(farLeft.Union({0, 0, 10, 10}), (Rect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}));
    EXPECT_EQ(farLeft.Offset(-5, INT_MIN).left, INT_MIN);
    EXPECT_EQ((Rect{INT_MIN, 0, 1, 1}).Intersect({INT_MIN, 0, INT_MAX, 1}), (Rect{INT_MIN, 0, 1, 1}));
}

}  // namespace
}  // namespace bp::ui
