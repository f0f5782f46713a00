// The board renderer against a tile sheet whose every pixel tells where on the sheet it came from
// (red = sheet column, green = sheet row), so each drawn pixel shows which copy made it.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/Host.h"
#include "render/BoardRenderer.h"
#include "ui/Canvas.h"

namespace bp::render {
namespace {

constexpr std::int32_t kT = 24;
constexpr ui::Color kBackground{1, 2, 3};
constexpr ui::Color kWiped{200, 100, 50};

class BoardRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CreateSkinBitmaps(bitmaps);
        ui::Bitmap& sheet = bitmaps.SheetFor(kT);
        for (int y = 0; y < sheet.Height(); ++y) {
            for (int x = 0; x < sheet.Width(); ++x) {
                sheet.SetPixel(x, y, {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7});
            }
        }
        bitmaps.boardBackground.Fill(kWiped);
        picture.SetBounds(0, 0, 1000, 800);
        picture.Picture().Fill(kBackground);

        // W @       (row 1: wall, ball, outside)
        // K F H     (row 2: keeper, floor, hole)
        game.board.width = 3;
        game.board.height = 2;
        game.board.SetCode({1, 1}, kernel::CellCode::Wall);
        game.board.SetCode({2, 1}, kernel::CellCode::Ball);
        game.board.SetCode({1, 2}, kernel::CellCode::Keeper);
        game.board.SetCode({2, 2}, kernel::CellCode::EmptyFloor);
        game.board.SetCode({3, 2}, kernel::CellCode::EmptyHole);
        game.placement = {kT, {100, 100}};
    }

    // The sheet position a board-picture pixel was copied from, or nothing for an untouched pixel.
    ui::Color At(int x, int y) { return picture.Picture().Pixel(x, y); }
    ui::Color Sheet(int x, int y) { return {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 7}; }
    // A pixel of a cell, dx and dy inside it.
    ui::Color CellPixel(kernel::CellPos cell, int dx, int dy) {
        const ui::Rect r = CellRect(game.placement, cell);
        return At(r.left + dx, r.top + dy);
    }

    core::NullHost host;
    core::Game game{host, "/nowhere/"};
    SkinBitmaps bitmaps;
    ui::Image picture{"ImTlo"};
    BoardRenderer renderer{picture, game, bitmaps};
};

TEST_F(BoardRendererTest, FullRedrawCopiesWholeTilesForEveryCellButOutside) {
    renderer.DrawBoard();
    struct Case {
        kernel::CellPos cell;
        Tile tile;
    };
    for (const Case c : {Case{{1, 1}, Tile::Wall}, Case{{2, 1}, Tile::Ball}, Case{{1, 2}, Tile::Keeper},
                         Case{{2, 2}, Tile::Floor}, Case{{3, 2}, Tile::Hole}}) {
        const int k = static_cast<int>(c.tile);
        EXPECT_EQ(CellPixel(c.cell, 0, 0), Sheet(k * kT, 0)) << c.cell.x << "," << c.cell.y;
        EXPECT_EQ(CellPixel(c.cell, kT - 1, kT - 1), Sheet(k * kT + kT - 1, kT - 1));
    }
}

TEST_F(BoardRendererTest, ShadowShowsOnlyWhereNoCellCoversIt) {
    renderer.DrawBoard();
    const int shadow = static_cast<int>(Tile::Shadow) * kT;
    // Cell (3,1) is Outside: the ball's shadow falls onto its left five columns below its fifth row.
    EXPECT_EQ(CellPixel({3, 1}, 2, 10), Sheet(shadow + kT + 2 - 5, 10 - 5));
    EXPECT_EQ(CellPixel({3, 1}, 10, 10), kBackground);
    EXPECT_EQ(CellPixel({3, 1}, 2, 2), kBackground);
    // Below the board, the bottom row casts its shadow; right of the hole too.
    EXPECT_EQ(CellPixel({2, 3}, 10, 2), Sheet(shadow + 10 - 5, kT + 2 - 5));
    EXPECT_EQ(CellPixel({4, 2}, 2, 10), Sheet(shadow + kT + 2 - 5, 10 - 5));
    // The floor cell covers the shadow the wall above-left cast onto it.
    EXPECT_EQ(CellPixel({2, 2}, 2, 2), Sheet(static_cast<int>(Tile::Floor) * kT + 2, 2));
}

TEST_F(BoardRendererTest, SingleCellsCopyTheWholeTileAsTheFullRedrawDoes) {
    renderer.DrawBoard();
    renderer.DrawBallCell({2, 2});
    const int ball = static_cast<int>(Tile::Ball) * kT;
    EXPECT_EQ(CellPixel({2, 2}, 0, 0), Sheet(ball, 0));
    EXPECT_EQ(CellPixel({2, 2}, 1, 0), Sheet(ball + 1, 0));
    EXPECT_EQ(CellPixel({2, 2}, kT - 1, kT - 1), Sheet(ball + kT - 1, kT - 1));
    // No shadow comes with a single cell: the Outside neighbour's background is untouched below.
    EXPECT_EQ(CellPixel({3, 1}, 10, 10), kBackground);
    // Untouched cells keep their full-tile copies.
    EXPECT_EQ(CellPixel({2, 1}, 0, 0), Sheet(ball, 0));

    for (auto [draw, tile] : {std::pair{&BoardRenderer::DrawFloorCell, Tile::Floor},
                              std::pair{&BoardRenderer::DrawHoleCell, Tile::Hole},
                              std::pair{&BoardRenderer::DrawKeeperCell, Tile::Keeper}}) {
        (renderer.*draw)({1, 1});
        for (const int dx : {0, 1, kT / 2, kT - 1}) {
            EXPECT_EQ(CellPixel({1, 1}, dx, 5), Sheet(static_cast<int>(tile) * kT + dx, 5)) << dx;
        }
    }
}

TEST_F(BoardRendererTest, ClearingPaintsTheBackgroundExactlyOverTheBoardArea) {
    renderer.DrawBoard();
    game.boardArea = {90, 95};
    renderer.ClearBoardArea();
    EXPECT_EQ(At(90, 95), kWiped);
    EXPECT_EQ(At(90 + 614, 95 + 424), kWiped);
    EXPECT_EQ(CellPixel({1, 1}, 0, 0), kWiped);
    EXPECT_EQ(At(89, 95), kBackground);
    EXPECT_EQ(At(90, 95 + 425), kBackground);
}

TEST_F(BoardRendererTest, LevelLargerThanThePictureIsClippedNotOverrun) {
    game.board.width = 40;
    game.board.height = 40;
    for (std::int32_t x = 1; x <= 40; ++x) {
        for (std::int32_t y = 1; y <= 40; ++y) {
            game.board.SetCode({x, y}, kernel::CellCode::Wall);
        }
    }
    game.placement = {24, {-30, 500}};  // sticks out left and below the picture
    renderer.DrawBoard();
    renderer.DrawKeeperCell({40, 40});
    EXPECT_EQ(At(0, 799), Sheet(static_cast<int>(Tile::Wall) * kT + 6, (799 - 500) % kT));
}

// A 40-row level does not fit the board area even with the smallest tiles; whatever it drew beyond the
// area must go when the area is cleared (a smaller level or a panel follows), and only the face returns.
TEST_F(BoardRendererTest, ABoardBeyondTheAreaLeavesNothingOnceTheAreaIsCleared) {
    game.board.width = 40;
    game.board.height = 40;
    for (std::int32_t x = 1; x <= 40; ++x) {
        for (std::int32_t y = 1; y <= 40; ++y) {
            game.board.SetCode({x, y}, kernel::CellCode::Wall);
        }
    }
    game.placement = {15, core::PlaceBoard(15, 40, 40, game.boardArea)};
    const ui::Rect area{game.boardArea.x, game.boardArea.y, core::kBoardAreaWidth, core::kBoardAreaHeight};
    const auto expectOnlyTheArea = [&](ui::Color outside, const char* when) {
        int wrong = 0;
        for (int y = 0; y < 800; ++y) {
            for (int x = 0; x < 1000; ++x) {
                const ui::Color expected = area.Contains({x, y}) ? kWiped : outside;
                wrong += At(x, y) == expected ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << when;
    };

    renderer.DrawBoard();
    ASSERT_NE(At(area.left + 20, area.top - 10), kBackground);  // it does reach above the area
    renderer.DrawBoard();  // drawn again over itself, as after a panel closes
    renderer.DrawKeeperCell({3, 1});
    renderer.ClearBoardArea();
    expectOnlyTheArea(kBackground, "cleared after drawing");

    // A skin load paints a new face over everything: the kept pixels of the old face must not return.
    renderer.DrawBoard();
    constexpr ui::Color kNewFace{9, 9, 9};
    picture.Picture().Fill(kNewFace);
    ++bitmaps.skinLoads;
    renderer.DrawBoard();
    renderer.ClearBoardArea();
    expectOnlyTheArea(kNewFace, "cleared after a skin load");
}

}  // namespace
}  // namespace bp::render
