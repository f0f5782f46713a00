// Picture copies onto a canvas: Draw and the stretching CopyRect, checked pixel by pixel against the
// rule "each destination pixel shows the nearest source pixel, inside the clip and the source only".
#include <gtest/gtest.h>

#include <set>

#include "TestPictures.h"
#include "ui/Canvas.h"

namespace bp::ui {
namespace {

// Checks canvas copies against a reference computed one destination pixel at a time. The source
// pictures store each pixel's own coordinates as its colour, so a wrong pixel shows which source
// position was read. CopyRect cases take a result from Expected, worked out on the untouched
// target, then copy and compare the two with ExpectSame; the Draw cases work out the rule inside
// their loop. The background's blue is 3 while source pictures have 200, so an untouched pixel
// cannot pass for a copied one.
constexpr Color kBackground{1, 2, 3};

Color SourceAt(int x, int y) {
    return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 200};
}

// What a copy must produce, computed one destination pixel at a time.
Bitmap Expected(const Bitmap& before, Point origin, Rect clip, const Rect& dst, const Bitmap& src,
                const Rect& srcRect) {
    // Starting from the old contents means a pixel skipped below is expected to stay as it was.
    Bitmap out = before;
    // Leaves before the divisions by the destination's width and height.
    if (dst.Empty() || srcRect.Empty())
        return out;
    clip = clip.Intersect(before.Bounds());
    for (int ty = 0; ty < out.Height(); ++ty) {
        for (int tx = 0; tx < out.Width(); ++tx) {
            // The clip is in target pixels but dst is relative to the canvas origin, so the two
            // tests below use different points. With origin (5,4), target pixel (2,2) is canvas
            // point (-3,-2).
            const Point p{tx - origin.x, ty - origin.y};
            if (!clip.Contains({tx, ty}) || !dst.Contains(p))
                continue;
            // Multiplying before dividing keeps the fraction until the end. The offset is not
            // negative after the Contains test, so the division rounds down. For a width of 9
            // stretched to 15 from source column -4, offset 6 gives 54/15 = 3, column -1, and
            // offset 7 gives 63/15 = 4, column 0.
            const int sx = srcRect.left + (p.x - dst.left) * srcRect.width / dst.width;
            const int sy = srcRect.top + (p.y - dst.top) * srcRect.height / dst.height;
            if (src.Bounds().Contains({sx, sy}))
                out.SetPixel(tx, ty, src.Pixel(sx, sy));
        }
    }
    return out;
}

void ExpectSame(const Bitmap& actual, const Bitmap& expected) {
    // Fatal checks, because with different sizes the loops below would read outside one of the
    // bitmaps.
    ASSERT_EQ(actual.Width(), expected.Width());
    ASSERT_EQ(actual.Height(), expected.Height());
    int mismatches = 0;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            if (actual.Pixel(x, y) == expected.Pixel(x, y))
                continue;
            // Only the first five differences are printed; the count goes on for the check at the
            // end.
            if (++mismatches <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " differs";
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(CanvasCopyRectTest, EnlargingRepeatsEachSourcePixel) {
    Bitmap target = test::Filled(4, 2, kBackground);
    // Offsets 0 to 3 map to x * 2 / 4, that is 0, 0, 1, 1, and both rows map to source row 0.
    Canvas(target).CopyRect({0, 0, 4, 2}, test::CoordinatePicture(2, 1), {0, 0, 2, 1});
    for (int y = 0; y < 2; ++y) {
        EXPECT_EQ(target.Pixel(0, y), SourceAt(0, 0));
        EXPECT_EQ(target.Pixel(1, y), SourceAt(0, 0));
        EXPECT_EQ(target.Pixel(2, y), SourceAt(1, 0));
        EXPECT_EQ(target.Pixel(3, y), SourceAt(1, 0));
    }
}

TEST(CanvasCopyRectTest, ShrinkingPicksNearestSourcePixels) {
    Bitmap target = test::Filled(2, 2, kBackground);
    Canvas(target).CopyRect({0, 0, 2, 2}, test::CoordinatePicture(4, 4), {0, 0, 4, 4});
    EXPECT_EQ(target.Pixel(0, 0), SourceAt(0, 0));
    // Destination column 1 reads 1 * 4 / 2 = 2; source columns 1 and 3 are skipped, not blended
    // in.
    EXPECT_EQ(target.Pixel(1, 0), SourceAt(2, 0));
    EXPECT_EQ(target.Pixel(0, 1), SourceAt(0, 2));
    EXPECT_EQ(target.Pixel(1, 1), SourceAt(2, 2));
}

// The board redraws a single cell from a tile one pixel narrower than the cell; every source column
// must still show, in order, with the first and last where they belong.
TEST(CanvasCopyRectTest, OneColumnNarrowerSourceKeepsEveryColumnInOrder) {
    const int tile = 24;
    const Bitmap sheet = test::CoordinatePicture(6 * tile, tile);
    Bitmap target = test::Filled(tile, tile, kBackground);
    // Takes 23 columns, 49 to 71, into 24. Offsets 0 and 1 both give x * 23 / 24 = 0, so column 49
    // appears twice, and offset 23 gives 529/24 = 22, the last column.
    Canvas(target).CopyRect({0, 0, tile, tile}, sheet, {2 * tile + 1, 0, tile - 1, tile});
    std::set<int> columns;
    int previous = -1;
    for (int x = 0; x < tile; ++x) {
        // Red carries the source column; the sheet is 144 wide, so the number fits a byte without
        // wrapping.
        const int column = target.Pixel(x, 5).r;
        EXPECT_GE(column, previous);
        previous = column;
        columns.insert(column);
        EXPECT_EQ(target.Pixel(x, 5).g, 5);  // rows are copied 1:1
    }
    EXPECT_EQ(*columns.begin(), 2 * tile + 1);
    EXPECT_EQ(*columns.rbegin(), 3 * tile - 1);
    EXPECT_EQ(columns.size(), static_cast<std::size_t>(tile - 1));
}

// One stretch case: dst is in canvas coordinates, while srcRect is in picture coordinates and may
// reach outside the picture.
struct CopyCase {
    const char* name;
    Rect clip;  // canvas clip in target pixels
    Point origin;
    Rect dst;
    Rect srcRect;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasCopyCaseTest : public ::testing::TestWithParam<CopyCase> {};

TEST_P(CanvasCopyCaseTest, MatchesPixelRule) {
    const CopyCase c = GetParam();
    const Bitmap src = test::CoordinatePicture(9, 7);
    Bitmap target = test::Filled(16, 12, kBackground);
    // Must come before the copy, since it needs the target as it was.
    const Bitmap expected = Expected(target, c.origin, c.clip, c.dst, src, c.srcRect);
    Canvas(target, c.origin, c.clip).CopyRect(c.dst, src, c.srcRect);
    ExpectSame(target, expected);
}

const Rect kWhole{0, 0, 16, 12};

// In ShrunkThroughOrigin, target pixel (1,2) is canvas point (3,-1) and reads source column 3 * 9
// / 5 = 5, row 0. The case names become test names, so they must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasCopyCaseTest,
    ::testing::Values(
        CopyCase{"OneToOneInside", kWhole, {0, 0}, {3, 2, 5, 4}, {1, 1, 5, 4}},
        CopyCase{"OneToOneClipped", {4, 3, 5, 4}, {0, 0}, {2, 1, 9, 7}, {0, 0, 9, 7}},
        CopyCase{"OneToOneThroughOrigin", {2, 2, 10, 8}, {5, 4}, {-3, -2, 9, 7}, {0, 0, 9, 7}},
        CopyCase{"SourceLeftOfPicture", kWhole, {0, 0}, {0, 0, 6, 3}, {-3, 0, 6, 3}},
        CopyCase{"SourcePastBottomRight", kWhole, {0, 0}, {1, 1, 6, 6}, {5, 4, 6, 6}},
        CopyCase{"SourceWhollyOutside", kWhole, {0, 0}, {0, 0, 5, 5}, {20, 20, 5, 5}},
        CopyCase{"StretchedClipped", {3, 2, 7, 5}, {0, 0}, {0, 0, 16, 12}, {0, 0, 9, 7}},
        CopyCase{"StretchedSourcePartlyOutside", kWhole, {0, 0}, {0, 0, 15, 11}, {-4, -3, 9, 7}},
        CopyCase{"ShrunkThroughOrigin", {1, 1, 13, 9}, {-2, 3}, {0, -1, 5, 4}, {0, 0, 9, 7}},
        CopyCase{"DestinationOffTarget", kWhole, {0, 0}, {-20, 3, 10, 10}, {0, 0, 9, 7}},
        CopyCase{"ClipLargerThanTarget", {-5, -5, 40, 40}, {0, 0}, {-2, -2, 30, 30}, {0, 0, 9, 7}},
        CopyCase{"EmptyDestination", kWhole, {0, 0}, {2, 2, 0, 5}, {0, 0, 9, 7}},
        CopyCase{"EmptySource", kWhole, {0, 0}, {2, 2, 5, 5}, {0, 0, -1, 5}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

struct DrawCase {
    const char* name;
    Point at;
};

void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

class CanvasDrawClipTest : public ::testing::TestWithParam<DrawCase> {};

// A 4x3 picture drawn around a clip of (2,1)-(8,6) on a 10x8 target, at every edge and corner.
TEST_P(CanvasDrawClipTest, DrawsOnlyInsideClip) {
    const Point at = GetParam().at;
    const Rect clip{2, 1, 6, 5};
    const Bitmap src = test::CoordinatePicture(4, 3);
    Bitmap target = test::Filled(10, 8, kBackground);
    Canvas(target, {0, 0}, clip).Draw(at.x, at.y, src);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 10; ++x) {
            // A pixel is drawn only where the clip and the picture's rectangle overlap; SourceAt
            // is evaluated just for those.
            const bool drawn = clip.Contains({x, y}) && Rect{at.x, at.y, 4, 3}.Contains({x, y});
            EXPECT_EQ(target.Pixel(x, y), drawn ? SourceAt(x - at.x, y - at.y) : kBackground)
                << x << "," << y;
        }
    }
}

// The Outside cases miss the clip by exactly one step: at x = -2 the picture covers columns -2 to
// 1 and the clip starts at 2. AcrossLeft still shows two columns.
INSTANTIATE_TEST_SUITE_P(
    Edges, CanvasDrawClipTest,
    ::testing::Values(DrawCase{"Inside", {3, 2}}, DrawCase{"AcrossLeft", {0, 2}},
                      DrawCase{"AcrossRight", {6, 2}}, DrawCase{"AcrossTop", {3, -1}},
                      DrawCase{"AcrossBottom", {3, 5}}, DrawCase{"TopLeftCorner", {-1, -1}},
                      DrawCase{"BottomRightCorner", {7, 5}}, DrawCase{"OutsideLeft", {-2, 2}},
                      DrawCase{"OutsideRight", {8, 2}}, DrawCase{"OutsideAbove", {3, -2}},
                      DrawCase{"OutsideBelow", {3, 6}}, DrawCase{"FarAway", {-100000, 100000}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(CanvasCopyRectTest, CopyWithinOneBitmapReadsTheOriginalPixels) {
    Bitmap target = test::CoordinatePicture(8, 6);
    const Bitmap before = target;
    const Bitmap expected = Expected(before, {0, 0}, before.Bounds(), {1, 1, 6, 4}, before, {0, 0, 6, 4});
    // Source and destination overlap, shifted by one. A plain forward copy would write (0,0) to
    // (1,1) and later read that as the source of (2,2), smearing the picture.
    Canvas(target).CopyRect({1, 1, 6, 4}, target, {0, 0, 6, 4});
    ExpectSame(target, expected);
}

}  // namespace
}  // namespace bp::ui
