// Bitmap sizes: absurd sizes are refused before allocation, resizing keeps the top-left content, and
// bringing memory in ahead of drawing changes no pixel.
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "ui/Bitmap.h"
#include "ui/Error.h"

namespace bp::ui {
namespace {

struct SizeCase {
    int width;
    int height;
    bool accepted;
};

void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.width << " x " << c.height;
}

class BitmapSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(BitmapSizeTest, ConstructorAndResizeAgreeOnLimits) {
    const SizeCase c = GetParam();
    if (c.accepted) {
        Bitmap made(c.width, c.height);
        EXPECT_EQ(made.Width(), c.width);
        EXPECT_EQ(made.Height(), c.height);
        Bitmap resized(2, 2);
        resized.Resize(c.width, c.height);
        EXPECT_EQ(resized.Width(), c.width);
        EXPECT_EQ(resized.Height(), c.height);
        return;
    }
    EXPECT_THROW(Bitmap(c.width, c.height), Error);
    // A refused resize leaves the bitmap as it was.
    Bitmap kept = test::Filled(3, 2, {9, 8, 7});
    EXPECT_THROW(kept.Resize(c.width, c.height), Error);
    EXPECT_EQ(kept.Width(), 3);
    EXPECT_EQ(kept.Height(), 2);
    EXPECT_EQ(kept.Pixel(2, 1), (Color{9, 8, 7}));
}

INSTANTIATE_TEST_SUITE_P(Limits, BitmapSizeTest,
                         ::testing::Values(SizeCase{0, 0, true}, SizeCase{0, 7, true},
                                           SizeCase{Bitmap::kMaxSide, 1, true},
                                           SizeCase{1, Bitmap::kMaxSide, true}, SizeCase{-1, 5, false},
                                           SizeCase{5, -1, false}, SizeCase{Bitmap::kMaxSide + 1, 1, false},
                                           SizeCase{1, Bitmap::kMaxSide + 1, false},
                                           SizeCase{1 << 30, 1 << 30, false}));

TEST(BitmapTest, NewBitmapIsBlack) {
    const Bitmap b(4, 3);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(b.Pixel(x, y), colors::kBlack);
    }
}

TEST(BitmapTest, ResizeKeepsOverlappingTopLeftAndBlackensTheRest) {
    Bitmap b = test::CoordinatePicture(5, 4);
    b.Resize(3, 6);  // narrower and taller at once
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Color expected =
                y < 4 ? Color{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200}
                      : colors::kBlack;
            EXPECT_EQ(b.Pixel(x, y), expected) << x << "," << y;
        }
    }
    b.Resize(0, 0);
    EXPECT_TRUE(b.Empty());
    b.Resize(2, 2);
    EXPECT_EQ(b.Pixel(1, 1), colors::kBlack);
}

TEST(BitmapTest, PrefaultingRowsKeepsEveryPixelAndIgnoresRowsOutside) {
    // Large enough for whole pages inside, on a fresh block and on one already drawn on.
    Bitmap fresh(700, 300);
    fresh.PrefaultRows(0, fresh.Height());
    EXPECT_EQ(fresh.Pixel(350, 150), colors::kBlack);

    const Bitmap original = test::CoordinatePicture(700, 300);
    Bitmap drawn = original;
    const int cases[][2] = {{0, 300}, {-5, 10},      {290, 50},      {120, 0},
                            {50, -3}, {-1000, 2000}, {0, 2147483647}};
    for (const auto& [top, count] : cases) {
        drawn.PrefaultRows(top, count);
    }
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 700; ++x) {
            ASSERT_EQ(drawn.Pixel(x, y), original.Pixel(x, y)) << x << "," << y;
        }
    }
}

// The rows a prefault may touch: only those inside the bitmap, whatever the request, so no page outside
// the bitmap's memory is ever asked for.
TEST(BitmapTest, PrefaultedRowsAreCutToTheBitmap) {
    struct Case {
        int top;
        int count;
        Bitmap::RowSpan rows;
    };
    const Case cases[] = {
        {0, 300, {0, 300}},
        {-5, 10, {0, 5}},
        {290, 50, {290, 300}},
        {120, 0, {120, 120}},
        {50, -3, {50, 50}},
        {-1000, 2000, {0, 300}},
        {0, 2147483647, {0, 300}},
        {400, 10, {300, 300}},
        {-20, 5, {0, 0}},
        {2147483647, 2147483647, {300, 300}},
        {-2147483647 - 1, 2147483647, {0, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bitmap::RowsInside(c.top, c.count, 300), c.rows) << c.top << " " << c.count;
    }
}

}  // namespace
}  // namespace bp::ui
