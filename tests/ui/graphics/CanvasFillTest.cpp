// Child canvases and the plain drawing operations: fills, outlines, lines and gradients, all clipped.
#include <gtest/gtest.h>

#include <vector>

#include "TestPictures.h"
#include "ui/Canvas.h"

namespace bp::ui {
namespace {

// Draws through canvases onto small bitmaps and compares the outcome as rows of text. Marks shows
// which pixels changed but not to what colour, so tests that care about colour also read single
// pixels. Canvases made by Sub draw into the same bitmap as their parent; their clip stays in
// target pixels, while drawing coordinates are relative to their own origin.
constexpr Color kBackground{1, 2, 3};
constexpr Color kInk{250, 10, 20};

// The set of pixels that differ from the background, as a picture of '#' and '.'.
std::vector<std::string> Marks(const Bitmap& b) {
    std::vector<std::string> rows;
    for (int y = 0; y < b.Height(); ++y) {
        std::string row;
        for (int x = 0; x < b.Width(); ++x)
            row += b.Pixel(x, y) == kBackground ? '.' : '#';
        rows.push_back(row);
    }
    return rows;
}

TEST(CanvasSubTest, MovesOriginAndNarrowsClip) {
    Bitmap target = test::Filled(10, 8, kBackground);
    const Canvas whole(target);
    const Canvas child = whole.Sub({3, 2, 4, 4});
    EXPECT_EQ(child.Origin(), (Point{3, 2}));
    EXPECT_EQ(child.Clip(), (Rect{3, 2, 4, 4}));

    // A grandchild reaching out of its parent is cut back to the parent's area.
    Canvas grandchild = child.Sub({-1, -1, 3, 10});
    // Origins add up, (3,2) + (-1,-1) = (2,1). The wanted area covers columns 2 to 4 and rows 1 to
    // 10; cut to the parent's columns 3 to 6 and rows 2 to 5, it leaves {3, 2, 2, 4}.
    EXPECT_EQ(grandchild.Origin(), (Point{2, 1}));
    EXPECT_EQ(grandchild.Clip(), (Rect{3, 2, 2, 4}));
    grandchild.FillRect({-100, -100, 1000, 1000}, kInk);
    EXPECT_EQ(Marks(target), (std::vector<std::string>{
                                 "..........",
                                 "..........",
                                 "...##.....",
                                 "...##.....",
                                 "...##.....",
                                 "...##.....",
                                 "..........",
                                 "..........",
                             }));
}

TEST(CanvasSubTest, AreaOutsideParentDrawsNothing) {
    Bitmap target = test::Filled(6, 6, kBackground);
    // The second Sub starts at target column 2 + 5 = 7, past its parent's columns 2 and 3, so
    // nothing of it remains.
    Canvas outside = Canvas(target).Sub({2, 2, 2, 2}).Sub({5, 0, 3, 3});
    EXPECT_TRUE(outside.Clip().Empty());
    outside.FillRect({0, 0, 3, 3}, kInk);
    outside.Draw(0, 0, test::CoordinatePicture(3, 3));
    outside.TextOut(0, 0, "x", kInk);
    EXPECT_EQ(Marks(target), std::vector<std::string>(6, "......"));
}

TEST(CanvasSubTest, ClipBeyondTargetIsCutToTarget) {
    Bitmap target = test::Filled(4, 3, kBackground);
    // The origin lies off the bitmap, so a fill from (0,0) begins at target (-2,-2) and still has
    // to cover all of it.
    Canvas wide(target, {-2, -2}, {-10, -10, 100, 100});
    EXPECT_EQ(wide.Clip(), target.Bounds());
    wide.FillRect({0, 0, 100, 100}, kInk);
    EXPECT_EQ(Marks(target), std::vector<std::string>(3, "####"));
}

TEST(CanvasSubTest, CanvasOutlivingAShrinkOfItsBitmapStaysInside) {
    Bitmap target = test::Filled(8, 8, kBackground);
    Canvas canvas(target);
    // The canvas was made for 8x8 pixels. Drawing has to respect the size the bitmap has now, or
    // it would write past the remaining 3x2.
    target.Resize(3, 2);
    canvas.FillRect({0, 0, 8, 8}, kInk);
    canvas.Draw(0, 0, test::CoordinatePicture(8, 8));
    // The last remaining pixel shows the picture, drawn over the ink.
    EXPECT_EQ(target.Pixel(2, 1), (Color{2, 1, 200}));
}

TEST(CanvasShapesTest, FrameAndLinesStayInsideTheirRectangles) {
    Bitmap target = test::Filled(8, 6, kBackground);
    Canvas canvas(target, {0, 0}, {0, 0, 7, 6});  // the last column is outside the clip
    // Covers columns 1 to 4 and rows 1 to 3, leaving (2,2) and (3,2) hollow.
    canvas.FrameRect({1, 1, 4, 3}, kInk);
    canvas.HLine(5, 0, 10, kInk);  // runs into the clipped column
    canvas.VLine(6, 2, 100, kInk);
    canvas.HLine(0, 5, -3, kInk);  // negative lengths draw nothing
    canvas.VLine(0, 0, 0, kInk);
    EXPECT_EQ(Marks(target), (std::vector<std::string>{
                                 ".....##.",
                                 ".####...",
                                 ".#..#.#.",
                                 ".####.#.",
                                 "......#.",
                                 "......#.",
                             }));
    EXPECT_EQ(target.Pixel(1, 1), kInk);
}

TEST(CanvasShapesTest, FrameOfThinRectangleIsFilled) {
    Bitmap target = test::Filled(4, 4, kBackground);
    // With a width of 1 the left and right edges are the same column.
    Canvas(target).FrameRect({1, 0, 1, 3}, kInk);
    EXPECT_EQ(Marks(target), (std::vector<std::string>{".#..", ".#..", ".#..", "...."}));
}

TEST(CanvasShapesTest, GradientRunsFromTopColourToBottomColour) {
    Bitmap target = test::Filled(3, 6, kBackground);
    Canvas canvas(target, {0, 0}, {0, 0, 3, 5});  // the last row is clipped away
    const Color top{0, 200, 100};
    const Color bottom{200, 0, 100};
    // The steps follow the rectangle's full height, not the clipped one: over six rows row 4 has
    // red 160, whereas five rows would give steps of 50.
    canvas.GradientRect({1, 0, 2, 6}, top, bottom);
    EXPECT_EQ(target.Pixel(1, 0), top);
    EXPECT_EQ(target.Pixel(2, 0), top);
    EXPECT_EQ(target.Pixel(0, 0), kBackground);
    EXPECT_EQ(target.Pixel(1, 5), kBackground);
    for (int y = 1; y < 5; ++y) {
        const Color c = target.Pixel(1, y);
        EXPECT_EQ(c.r, 40 * y) << y;  // six rows: five equal steps of 40
        EXPECT_EQ(c.g, 200 - 40 * y) << y;
        EXPECT_EQ(c.b, 100);
    }
    // The bottom row gets exactly the bottom colour.
    Bitmap row = test::Filled(1, 2, kBackground);
    Canvas(row).GradientRect({0, 0, 1, 2}, top, bottom);
    EXPECT_EQ(row.Pixel(0, 1), bottom);
    // A single row has no steps to divide by; it takes the first colour given, here the one named
    // bottom.
    Canvas(row).GradientRect({0, 0, 1, 1}, bottom, top);
    EXPECT_EQ(row.Pixel(0, 0), bottom);
}

}  // namespace
}  // namespace bp::ui
