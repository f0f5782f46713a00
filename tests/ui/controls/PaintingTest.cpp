// Painting: transparency, clipping by panels, and dirty rectangles that repaint and present only what
// changed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Fixture.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/Panel.h"

namespace bp::ui::testing {
namespace {

// Checks which pixels reach the window and which rectangles are presented. A test changes controls
// or draws on an image canvas, pumps ProcessMessages to repaint, then reads window pixels with
// Shown or the rectangles with LastPresent. Control positions are relative to the parent, so
// expected window coordinates add the parent's and the control's offsets. Where a test must prove
// that little or nothing was presented, it first pumps and clears the earlier presents.
constexpr Color kRed{200, 0, 0};
constexpr Color kBlue{0, 0, 200};
constexpr Color kGreen{0, 160, 0};

// Tells caption pixels from the background: kRed has r = 200 and fails the test, while black
// passes. Blended edge pixels count only once their red falls below 100.
bool IsDark(Color c) {
    return c.r < 100 && c.g < 100 && c.b < 100;
}

using PaintingTest = FormFixture;

TEST_F(PaintingTest, TransparentLabelShowsThePictureAroundItsText) {
    auto& image = form->Add<Image>("ImTlo");
    image.SetBounds(0, 0, 200, 150);
    image.Canvas().FillRect(image.ClientRect(), kRed);
    auto& label = form->Add<Label>("LStatus1");
    label.SetBounds(20, 20, 120, 20);
    label.SetCaption("WWWWWWWW");
    label.SetFontColor(colors::kBlack);
    app->ProcessMessages();

    int ink = 0;
    for (int y = 20; y < 40; ++y) {
        for (int x = 20; x < 140; ++x) {
            const Color c = Shown(x, y);
            if (IsDark(c))
                ++ink;
            // Black text blended over kRed keeps green and blue at 0, so this holds for text edges
            // too and fails for any pixel with green or blue in it.
            EXPECT_TRUE(c.g == 0 && c.b == 0) << "at " << x << "," << y << " the form colour shows through";
        }
    }
    EXPECT_GT(ink, 20) << "the caption was not drawn";
    // (139, 39) is the label's last pixel, since 20 + 120 - 1 = 139 and 20 + 20 - 1 = 39. The same
    // pixel turns green below once the label is opaque.
    EXPECT_EQ(Shown(139, 39), kRed) << "the label's empty corner hides the picture";

    label.SetTransparent(false);
    label.SetColor(kGreen);
    app->ProcessMessages();
    EXPECT_EQ(Shown(139, 39), kGreen);
}

TEST_F(PaintingTest, PanelClipsAWiderChildInPaintingAndHitTesting) {
    auto& holder = form->Add<Panel>("PPodSkory");
    holder.SetBounds(10, 10, 50, 20);
    holder.SetColor(kRed);
    auto& wide = holder.Add<Panel>("Wide");
    wide.SetBounds(0, 0, 100, 20);
    wide.SetColor(kBlue);
    int wideDowns = 0;
    int formDowns = 0;
    wide.OnMouseDown = [&](MouseButton, ShiftState, int, int) { ++wideDowns; };
    form->OnMouseDown = [&](MouseButton, ShiftState, int, int) { ++formDowns; };
    app->ProcessMessages();

    // The panel covers x 10 to 59, while its child would reach 109. The child's colour must stop
    // at 59, with the form visible from 60 on.
    EXPECT_EQ(Shown(59, 15), kBlue);
    EXPECT_EQ(Shown(60, 15), kFormColor);
    EXPECT_EQ(Shown(100, 15), kFormColor);

    // x = 80 lies within the child's bounds but outside its panel, so the form gets this press; x
    // = 40 is inside both and goes to the child.
    backend->MouseDown(*form, 80, 15);
    backend->MouseUp(*form, 80, 15);
    backend->MouseDown(*form, 40, 15);
    backend->MouseUp(*form, 40, 15);
    app->ProcessMessages();
    EXPECT_EQ(wideDowns, 1);
    EXPECT_EQ(formDowns, 1);
}

TEST_F(PaintingTest, DrawingOnAnImagePresentsOnlyTheDrawnCells) {
    auto& face = form->Add<Panel>("PTlo");
    face.SetBounds(20, 10, 170, 130);
    auto& image = face.Add<Image>("ImTlo");
    image.SetBounds(0, 0, 170, 130);
    Bitmap tiles(48, 24);
    Canvas(tiles).FillRect(tiles.Bounds(), kBlue);
    app->ProcessMessages();
    // The first pump presents the newly added controls. Clearing that record leaves only what
    // later pumps present.
    backend->ClearPresents();

    app->ProcessMessages();
    EXPECT_TRUE(backend->WindowOf(*form).presents.empty()) << "nothing changed, yet something was presented";

    ImageCanvas canvas = image.Canvas();
    // The source is 23 pixels wide and the target 24; the changed area is the target cell. Shifted
    // by the panel's (20, 10), {30, 40} becomes {50, 50} in the window.
    canvas.CopyRect({30, 40, 24, 24}, tiles, {1, 0, 23, 24});
    canvas.CopyRect({100, 40, 24, 24}, tiles, {0, 0, 24, 24});
    app->ProcessMessages();

    const std::vector<Rect> expected{{50, 50, 24, 24}, {120, 50, 24, 24}};
    EXPECT_EQ(LastPresent(), expected);
    EXPECT_EQ(Shown(50, 50), kBlue);
    EXPECT_EQ(Shown(73, 73), kBlue);
    // One pixel right of the first cell, whose last column is 73. An image with nothing drawn on
    // it is black.
    EXPECT_EQ(Shown(74, 50), colors::kBlack);
}

TEST_F(PaintingTest, OverlappingChangesArePresentedOnceAsTheirUnion) {
    auto& image = form->Add<Image>("ImTlo");
    image.SetBounds(0, 0, 200, 150);
    app->ProcessMessages();
    ImageCanvas canvas = image.Canvas();
    canvas.FillRect({10, 10, 20, 20}, kRed);
    canvas.FillRect({20, 20, 20, 20}, kBlue);
    canvas.FillRect({190, 140, 30, 30}, kGreen);  // partly outside the picture and the window
    app->ProcessMessages();
    // The first two fills cover 10 to 29 and 20 to 39, so they merge into one 30 by 30 rectangle.
    // The third is cut to the 200 by 150 picture, which leaves 10 by 10, and stays separate
    // because it does not touch the others.
    const std::vector<Rect> expected{{10, 10, 30, 30}, {190, 140, 10, 10}};
    EXPECT_EQ(LastPresent(), expected);
}

TEST_F(PaintingTest, HidingAndShowingRepaintsTheAreaUnderneath) {
    auto& panel = form->Add<Panel>("PMenuDlugie");
    panel.SetBounds(40, 30, 60, 50);
    panel.SetColor(kRed);
    app->ProcessMessages();
    EXPECT_EQ(Shown(50, 40), kRed);

    panel.Hide();
    app->ProcessMessages();
    // Hiding presents exactly the panel's old rectangle, and the form is painted there again.
    EXPECT_EQ(LastPresent(), (std::vector<Rect>{{40, 30, 60, 50}}));
    EXPECT_EQ(Shown(50, 40), kFormColor);

    // Changes made while hidden cost nothing until the panel shows again.
    panel.SetColor(kBlue);
    backend->ClearPresents();
    app->ProcessMessages();
    EXPECT_TRUE(backend->WindowOf(*form).presents.empty());
    panel.Show();
    app->ProcessMessages();
    EXPECT_EQ(Shown(50, 40), kBlue);
}

TEST_F(PaintingTest, LostOrResizedWindowIsPresentedWhole) {
    backend->ClearPresents();
    Event expose;
    expose.type = EventType::Expose;
    expose.window = form->Window();
    backend->Queue(expose);
    app->ProcessMessages();
    EXPECT_EQ(LastPresent(), (std::vector<Rect>{{0, 0, 200, 150}}));

    form->SetBounds(50, 60, 320, 240);
    app->ProcessMessages();
    // Presented rectangles are relative to the window, so they start at 0, 0 although the form was
    // moved to 50, 60.
    EXPECT_EQ(LastPresent(), (std::vector<Rect>{{0, 0, 320, 240}}));
    EXPECT_EQ(backend->WindowOf(*form).bounds, (Rect{50, 60, 320, 240}));
    EXPECT_EQ(Shown(319, 239), kFormColor);
}

TEST_F(PaintingTest, StretchedImageFillsTheControl) {
    auto& image = form->Add<Image>("ImMenuDlugie");
    image.SetBounds(0, 0, 100, 60);
    image.SetStretch(true);
    Bitmap small(2, 2);
    small.SetPixel(0, 0, kRed);
    small.SetPixel(1, 1, kBlue);
    image.SetPicture(small);
    app->ProcessMessages();
    // Each source pixel is enlarged to 50 by 30. Both samples lie well inside their blocks, away
    // from the edges between colours.
    EXPECT_EQ(Shown(10, 10), kRed);
    EXPECT_EQ(Shown(90, 50), kBlue);
}

TEST_F(PaintingTest, ImagePictureIsMadeAtTheControlSizeOnFirstUse) {
    auto& image = form->Add<Image>("ImUstawienia");
    image.SetBounds(5, 5, 64, 32);
    // No picture was assigned; asking for it creates one with the control's size.
    EXPECT_EQ(image.Picture().Width(), 64);
    EXPECT_EQ(image.Picture().Height(), 32);
    // A larger drawing is clipped to the control.
    Bitmap big(100, 100);
    Canvas(big).FillRect(big.Bounds(), kGreen);
    image.Canvas().Draw(0, 0, big);
    app->ProcessMessages();
    // The control spans x 5 to 68 and y 5 to 36, so this is its last pixel, and the next one to
    // the right must still be the form.
    EXPECT_EQ(Shown(68, 36), kGreen);
    EXPECT_EQ(Shown(69, 36), kFormColor);
}

TEST_F(PaintingTest, TiledImageRepeatsItsTileUntilThePictureIsAskedFor) {
    auto& image = form->Add<Image>("ImTloBig");
    image.SetBounds(10, 5, 170, 120);
    Bitmap tile(30, 50);
    for (int y = 0; y < tile.Height(); ++y) {
        // Each tile pixel stores its own coordinates, so a repeat shifted by even one pixel gives
        // a different colour.
        for (int x = 0; x < tile.Width(); ++x)
            tile.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 77});
    }
    image.SetTiled(tile);
    app->ProcessMessages();
    // The points are the tile's first and last pixels, the start of the next repeat, one further
    // inside and the control's last pixel. For example, (95, 63) maps to tile pixel (5, 13).
    for (const Point p : {Point{0, 0}, Point{29, 49}, Point{30, 50}, Point{95, 63}, Point{169, 119}}) {
        EXPECT_EQ(Shown(10 + p.x, 5 + p.y), tile.Pixel(p.x % 30, p.y % 50)) << p.x << "," << p.y;
    }
    // Asking for the picture makes it from the same tiles; drawing then goes onto it.
    backend->ClearPresents();
    EXPECT_EQ(image.Picture().Width(), 170);
    EXPECT_EQ(image.Picture().Pixel(95, 63), tile.Pixel(5, 13));
    image.Canvas().FillRect({100, 100, 4, 4}, kRed);
    app->ProcessMessages();
    // Making the picture changes nothing visible, so only the 4 by 4 fill is presented, moved by
    // the image's offset of (10, 5).
    EXPECT_EQ(LastPresent(), (std::vector<Rect>{{110, 105, 4, 4}}));
    EXPECT_EQ(Shown(110, 105), kRed);
    // Just right of the fill, at image position (104, 100), the picture still holds the tile
    // pattern.
    EXPECT_EQ(Shown(114, 105), tile.Pixel(104 % 30, 100 % 50));

    image.SetTiled({});  // no tile: the control is black
    app->ProcessMessages();
    EXPECT_EQ(Shown(100, 60), colors::kBlack);
}

TEST_F(PaintingTest, DrawingPutOffWaitsUntilTheImageIsShownAndKeepsItsOrder) {
    auto& panel = form->Add<Panel>("PMenuDlugie");
    panel.SetBounds(20, 20, 80, 60);
    panel.Hide();
    auto& image = panel.Add<Image>("ImMenuDlugie");
    image.SetBounds(0, 0, 80, 60);
    std::vector<std::string> drawn;
    // The returned function runs later, after this call has ended, so it copies the name,
    // rectangle and colour. Only the log is held by reference.
    const auto fill = [&drawn](std::string name, Rect r, Color c) {
        return [&drawn, name, r, c](Bitmap& picture) {
            drawn.push_back(name);
            Canvas(picture).FillRect(r, c);
        };
    };
    image.DrawLater({0, 0, 40, 30}, fill("red", {0, 0, 40, 30}, kRed));
    image.DrawLater({0, 0, 40, 60}, fill("blue", {0, 0, 40, 60}, kBlue));  // covers red: red is dropped
    app->ProcessMessages();
    EXPECT_TRUE(drawn.empty()) << "a hidden image drew its picture";

    image.DrawLater({30, 0, 50, 10}, fill("green", {30, 0, 50, 10}, kGreen));  // does not cover blue
    // Green covers only part of blue, so blue can't be dropped. It is drawn at once, even though
    // the panel is hidden, and green takes its place as the waiting drawing.
    EXPECT_EQ(drawn, (std::vector<std::string>{"blue"})) << "the drawing waiting first is done first";
    panel.Show();
    app->ProcessMessages();
    EXPECT_EQ(drawn, (std::vector<std::string>{"blue", "green"}));
    EXPECT_EQ(Shown(25, 50), kBlue);
    // Image position (35, 5) lies where blue and green overlap, so green here proves the order.
    // (75, 55), checked next, was covered by neither and stays black.
    EXPECT_EQ(Shown(55, 25), kGreen);
    EXPECT_EQ(Shown(95, 75), colors::kBlack);

    image.DrawLater({0, 0, 80, 60}, fill("red", {0, 0, 80, 60}, kRed));
    EXPECT_EQ(image.Picture().Pixel(70, 50), kRed);  // asking for the picture draws it
    EXPECT_EQ(drawn.back(), "red");
}

}  // namespace
}  // namespace bp::ui::testing
