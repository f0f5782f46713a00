// The skin list built from the Skins folder, the rounding that centres the face in the window, and the
// built-in skins' cells drawn alone against the same cells of a full redraw.
#include <algorithm>

#include "ShellFixture.h"
#include "core/Placement.h"
#include "render/TileSheets.h"
#include "shell/SkinLoader.h"

namespace bp::shell::testing {
namespace {

TEST(HalfRoundedToEvenTest, HalvesGoToTheEvenNeighbour) {
    // An odd difference leaves a half: 225 / 2 is 112.5 and goes down to 112, while 227 / 2 is
    // 113.5 and goes up to 114, where integer division would give 113. Below zero the rule is the
    // same: -1.5 becomes -2 and -0.5 becomes 0.
    const std::pair<int, int> cases[] = {{224, 112}, {225, 112}, {227, 114}, {0, 0},
                                         {-1, 0},    {-3, -2},   {-4, -2}};
    for (const auto& [difference, expected] : cases) {
        EXPECT_EQ(HalfRoundedToEven(difference), expected) << difference;
    }
}

TEST_F(ShellTest, SkinListHoldsTheBuiltInSkinsThenEveryFileEndingInSkv) {
    WriteBytes(folder.File("Skins/Wood.skv"), "x");
    WriteBytes(folder.File("Skins/Zen.skv"), "x");
    WriteBytes(folder.File("Skins/Wood.txt"), "x");
    Start();
    auto names = Named<ui::ListBox>("mUstawieniaSkorka").Items();
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"Air", "Floor", "Snake"}));
    // The part of the list that comes from files is sorted first, so this test checks which names
    // are there and not their order.
    std::sort(names.begin() + 3, names.end());
    EXPECT_EQ(names[3], "Wood");
    EXPECT_EQ(names[4], "Zen");
    EXPECT_EQ(window->Skins().SkinCount, 5);
    EXPECT_FALSE(Named("PPrzyciskiSkory").Visible());

    // The list is built at start, so the program is started anew; the window goes first because it
    // is built on the app.
    window.reset();
    app.reset();
    WriteBytes(folder.File("Skins/Wood.askv"), "x");
    Start();
    EXPECT_EQ(window->Skins().SkinCount, 6);
    // Wood.askv counts because its name ends in skv, and it is listed without its extension, so
    // two entries are now called Wood: equal names are not merged. The sixth skin also brings up
    // the panel that stayed hidden at five.
    EXPECT_EQ(std::count(window->Skins().Skins().begin(), window->Skins().Skins().end(), _Skora{"Wood"}), 2);
    EXPECT_TRUE(Named("PPrzyciskiSkory").Visible());
}

// A cell drawn alone, as a step draws it, looks exactly like the same cell of a full redraw, in every
// built-in skin and at every tile size: a walk leaves no trail.
TEST_F(ShellTest, ACellDrawnAloneEqualsTheSameCellOfAFullRedraw) {
    using kernel::CellCode;
    // W B F
    // K F H
    const std::pair<kernel::CellPos, CellCode> cells[] = {
        {{1, 1}, CellCode::Wall},   {{2, 1}, CellCode::Ball},       {{3, 1}, CellCode::EmptyFloor},
        {{1, 2}, CellCode::Keeper}, {{2, 2}, CellCode::EmptyFloor}, {{3, 2}, CellCode::EmptyHole},
    };
    for (std::int32_t skin = 1; skin <= 3; ++skin) {
        players::StartRecord record;
        record.skin = skin;
        WriteStart(record);
        Start();
        ASSERT_EQ(Game().settings.SkinIndex, skin);
        kernel::Board& board = Game().board;
        board.width = 3;
        board.height = 2;
        for (const auto& [cell, code] : cells) {
            board.SetCode(cell, code);
        }
        // Held by reference so that pixels sees the surface as it is at each call; comparing
        // against a copy made here would prove nothing.
        const ui::Bitmap& picture = Named<ui::Image>("ImTlo").Picture();
        const auto pixels = [&](kernel::CellPos cell) {
            const ui::Rect r = render::CellRect(Game().placement, cell);
            std::vector<ui::Color> colours;
            for (int y = r.top; y < r.Bottom(); ++y) {
                for (int x = r.left; x < r.Right(); ++x) {
                    colours.push_back(picture.Pixel(x, y));
                }
            }
            return colours;
        };
        for (const std::int32_t t : render::kTileSizes) {
            // Both the cell rectangles and the drawing depend on the placement, so it is set for
            // the new tile size before anything is drawn.
            Game().placement = {t, core::PlaceBoard(t, board.width, board.height, Game().boardArea)};
            window->DrawBoard();
            for (const auto& [cell, code] : cells) {
                if (code == CellCode::Wall) {
                    continue;  // walls never move
                }
                // This is a copy, so the full redraw's pixels are kept when the single cell is
                // painted over them.
                const std::vector<ui::Color> redrawn = pixels(cell);
                switch (code) {
                    case CellCode::Ball:
                        window->DrawBallCell(cell);
                        break;
                    case CellCode::Keeper:
                        window->DrawKeeperCell(cell);
                        break;
                    case CellCode::EmptyHole:
                        window->DrawHoleCell(cell);
                        break;
                    default:
                        window->DrawFloorCell(cell);
                        break;
                }
                EXPECT_TRUE(pixels(cell) == redrawn)
                    << "skin " << skin << ", " << t << " px, cell " << cell.x << "," << cell.y;
            }
        }
        // Ends this run so that the next skin starts from its own Start.dat. The test framework
        // calls TearDown again after the body, so it has to bear a second call.
        TearDown();
    }
}

}  // namespace
}  // namespace bp::shell::testing
