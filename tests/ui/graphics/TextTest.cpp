// The window font: size of an 11-pixel desktop font, colour blended in, nothing outside the clip,
// Windows-1250 letters drawn as themselves, and placement in a box.
#include <gtest/gtest.h>

#include "TestPictures.h"
#include "ui/Canvas.h"
#include "ui/Text.h"

namespace bp::ui {
namespace {

// Writes short texts on white bitmaps and judges them by their ink box or by comparing pixels with
// another drawing. The font face depends on the system, so sizes are checked as ranges and shapes
// only against each other, not against stored pictures. Most tests draw through Written and
// measure with Ink; the canvas tests call TextRect and TextOut themselves.
constexpr Color kPaper = colors::kWhite;
constexpr Color kRed{255, 0, 0};

// The bounding box of every pixel that is no longer paper; empty when nothing was drawn.
Rect Ink(const Bitmap& b) {
    // Starts empty and relies on Union ignoring an empty rectangle; otherwise the box would
    // stretch to the corner (0,0).
    Rect ink;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            if (b.Pixel(x, y) != kPaper)
                ink = ink.Union({x, y, 1, 1});
        }
    }
    return ink;
}

Bitmap Written(std::string_view cp1250, bool bold, Color c = colors::kBlack) {
    Bitmap b = test::Filled(120, 30, kPaper);
    // Starting at (4,4) leaves a margin, so ink straying left of or above the text position would
    // still be seen.
    Canvas(b).TextOut(4, 4, cp1250, c, bold);
    return b;
}

bool SamePixels(const Bitmap& a, const Bitmap& b) {
    // Loops over the size of a, so b must be at least as large.
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
        }
    }
    return true;
}

TEST(WindowFontTest, LooksLikeAnElevenPixelWindowFont) {
    Font& font = Font::Window();
    for (const bool bold : {false, true}) {
        const int line = font.LineHeight(bold);
        EXPECT_GE(line, 12);
        EXPECT_LE(line, 15);
        EXPECT_EQ(font.Measure("Hg", bold).height, line);
        // Empty text has no width but keeps the full line height.
        EXPECT_EQ(font.Measure("", bold), (Size{0, line}));
        // Capitals of a classic 11-pixel window font stand 8 pixels tall.
        const Rect capital = Ink(Written("H", bold));
        // H has no descender, so its ink height is the height of a capital.
        EXPECT_GE(capital.height, 7);
        EXPECT_LE(capital.height, 9);
    }
    EXPECT_GT(font.Measure("WWWW", false).width, font.Measure("WW", false).width);
    EXPECT_GT(font.Measure("WWWW", true).width, font.Measure("WWWW", false).width);
}

TEST(WindowFontTest, RegularAndBoldAreCachedApart) {
    const Bitmap regular = Written("Cached", false);
    const Bitmap bold = Written("Cached", true);
    EXPECT_FALSE(SamePixels(regular, bold));
    // Drawn again after the other weight: a cache that mixed the two up would return bold letters
    // here.
    EXPECT_TRUE(SamePixels(Written("Cached", false), regular));
    EXPECT_TRUE(SamePixels(Written("Cached", true), bold));
}

TEST(WindowFontTest, InkIsTheTextColourBlendedWithTheBackground) {
    // Bold, so that some stems cover whole pixels whatever face the system offers.
    const Bitmap b = Written("Colour", true, kRed);
    const Size size = Font::Window().Measure("Colour", true);
    EXPECT_FALSE(Ink(b).Empty());
    // An intersection equal to the ink itself means that no ink lies outside the measured box.
    EXPECT_TRUE(Rect({4, 4, size.width, size.height}).Intersect(Ink(b)) == Ink(b));
    bool solid = false;
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const Color c = b.Pixel(x, y);
            EXPECT_EQ(c.r, 255) << x << "," << y;  // red over white keeps full red
            EXPECT_EQ(c.g, c.b) << x << "," << y;
            // Partly covered pixels lose green and blue equally, half cover giving about
            // (255,127,127); only full cover gives pure red.
            solid = solid || c == kRed;
        }
    }
    EXPECT_TRUE(solid);
}

TEST(WindowFontTest, NothingIsDrawnOutsideTheClip) {
    const Bitmap whole = Written("Clipped text", false);
    const Rect full = Ink(whole);
    // Makes sure that the clip, half as wide as the ink, really cuts through the text.
    ASSERT_GT(full.width, 20);
    // Takes 5 columns off the left and 2 rows off both top and bottom, so glyphs are cut on all
    // four sides.
    const Rect clip{full.left + 5, full.top + 2, full.width / 2, full.height - 4};

    Bitmap b = test::Filled(120, 30, kPaper);
    Canvas(b, {0, 0}, clip).TextOut(4, 4, "Clipped text", colors::kBlack);
    for (int y = 0; y < b.Height(); ++y) {
        for (int x = 0; x < b.Width(); ++x) {
            const Color expected = clip.Contains({x, y}) ? whole.Pixel(x, y) : kPaper;
            EXPECT_EQ(b.Pixel(x, y), expected) << x << "," << y;
        }
    }
}

TEST(WindowFontTest, Windows1250LettersAreDrawnAsThemselves) {
    // In Windows-1250 these bytes are the small and capital l with stroke and the z with a dot
    // above.
    const std::pair<const char*, const char*> pairs[] = {{"\xB3", "l"}, {"\xA3", "L"}, {"\xBF", "z"}};
    for (const auto& [polish, plain] : pairs) {
        const Bitmap letter = Written(polish, false);
        EXPECT_FALSE(Ink(letter).Empty()) << polish;
        // Differing from the plain letter shows that the stroke or dot was not dropped.
        EXPECT_FALSE(SamePixels(letter, Written(plain, false))) << polish;
    }
    // Each letter has its own glyph: bytes passed on unconverted would all show the same
    // unknown-character box.
    EXPECT_FALSE(SamePixels(Written("\xB3", false), Written("\xA3", false)));
    EXPECT_FALSE(SamePixels(Written("\xB3", false), Written("\xBF", false)));
    EXPECT_FALSE(SamePixels(Written("\xA3", false), Written("\xBF", false)));
}

TEST(CanvasTextTest, TextRectPlacesTextByAlignment) {
    const Rect box{10, 0, 100, 20};
    // Draws the same word with a given alignment and box height and returns its ink; the bitmap is
    // 60 high so that the 40-pixel box fits.
    const auto inkFor = [&](TextAlign align, int boxHeight) {
        Bitmap b = test::Filled(130, 60, kPaper);
        Canvas(b).TextRect({box.left, box.top, box.width, boxHeight}, "Mid", colors::kBlack, false, align);
        return Ink(b);
    };
    const Rect left = inkFor(TextAlign::Left, 20);
    const Rect right = inkFor(TextAlign::Right, 20);
    const Rect centre = inkFor(TextAlign::Center, 20);
    // Two pixels are allowed for the blank space a glyph may have at its sides.
    EXPECT_LE(left.left - box.left, 2);
    EXPECT_LE(box.Right() - right.Right(), 2);
    EXPECT_NEAR(centre.left + centre.width / 2, box.left + box.width / 2, 2);
    EXPECT_EQ(left.top, right.top);
    // Vertically centred: a box 20 pixels taller moves the text 10 pixels down.
    EXPECT_EQ(inkFor(TextAlign::Left, 40).top, left.top + 10);
}

TEST(CanvasTextTest, TextRectClipsToItsBox) {
    Bitmap b = test::Filled(130, 30, kPaper);
    const Rect box{20, 5, 15, 20};
    Canvas(b).TextRect(box, "A rather long caption", colors::kBlack, true, TextAlign::Left);
    const Rect ink = Ink(b);
    // Without this the next check would also pass if nothing had been drawn.
    EXPECT_FALSE(ink.Empty());
    EXPECT_EQ(ink.Intersect(box), ink);
}

TEST(CanvasTextTest, TextOutFollowsTheCanvasOrigin) {
    Bitmap direct = test::Filled(120, 30, kPaper);
    Canvas(direct).TextOut(17, 9, "Origin", colors::kBlack);
    Bitmap viaChild = test::Filled(120, 30, kPaper);
    // The child's origin (10,5) plus (7,4) is (17,9), the position used directly above.
    Canvas(viaChild).Sub({10, 5, 110, 25}).TextOut(7, 4, "Origin", colors::kBlack);
    EXPECT_TRUE(SamePixels(direct, viaChild));
}

}  // namespace
}  // namespace bp::ui
