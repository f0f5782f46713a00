// The rules kernel on its own: the move bounds at the grid's edges, the move letters, the tile sizes and
// the text grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kernel/Direction.h"
#include "kernel/MoveRules.h"
#include "kernel/TextGrid.h"
#include "kernel/TileSize.h"

namespace bp::kernel {
namespace {

TEST(MoveBounds, LopsidedAtTheEdgesOfTheLevel) {
    // A 6 x 5 level: a step may reach column 1, column 6 and row 1 but never row 5; a pushed ball stays
    // off the edge rows and columns.
    const struct {
        CellPos keeper;
        Direction direction;
        bool step, push;
    } cases[] = {
        {{2, 3}, Direction::Left, true, false},  {{1, 3}, Direction::Left, false, false},
        {{4, 3}, Direction::Left, true, true},   {{3, 2}, Direction::Up, true, false},
        {{3, 1}, Direction::Up, false, false},   {{3, 4}, Direction::Up, true, true},
        {{5, 3}, Direction::Right, true, false}, {{6, 3}, Direction::Right, false, false},
        {{3, 3}, Direction::Right, true, true},  {{4, 3}, Direction::Right, true, false},
        {{3, 3}, Direction::Down, true, false},  {{3, 4}, Direction::Down, false, false},
        {{3, 2}, Direction::Down, true, true},   {{3, 5}, Direction::Down, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StepInBounds(c.keeper, c.direction, 6, 5), c.step)
            << c.keeper.x << "," << c.keeper.y << " dir " << static_cast<int>(c.direction);
        EXPECT_EQ(PushInBounds(c.keeper, c.direction, 6, 5), c.push)
            << c.keeper.x << "," << c.keeper.y << " dir " << static_cast<int>(c.direction);
    }
}

TEST(MoveLetters, EveryLetterRoundTripsAndNothingElseIsAMove) {
    for (Direction d : kDirections) {
        for (bool push : {false, true}) {
            const char letter = MoveLetter(d, push);
            EXPECT_EQ(ParseMoveLetter(letter), (LetterMove{d, push})) << letter;
        }
    }
    EXPECT_EQ(MoveLetter(Direction::Left, false), 'l');
    EXPECT_EQ(MoveLetter(Direction::Down, true), 'D');
    for (char other : {'x', 'a', 'z', 'Z', ' ', '\0', '1', '\xE9'}) {
        EXPECT_FALSE(ParseMoveLetter(other).has_value()) << static_cast<int>(other);
    }
    EXPECT_TRUE(IsMoveLine("lurdLURD"));
    EXPECT_FALSE(IsMoveLine(""));
    EXPECT_FALSE(IsMoveLine("lur d"));
}

TEST(MoveLetters, DirectionBetweenNeighbours) {
    const CellPos c{5, 5};
    for (Direction d : kDirections) {
        EXPECT_EQ(DirectionBetween(c, Neighbour(c, d)), d);
        EXPECT_EQ(Opposite(Opposite(d)), d);
        EXPECT_EQ(Neighbour(Neighbour(c, d), Opposite(d)), c);
    }
}

TEST(TileSize, LargestSizeThatFits) {
    struct Case {
        std::int32_t w, h, tile;
    };
    for (const Case& c : {Case{18, 16, 24}, Case{19, 16, 21}, Case{27, 19, 21}, Case{28, 10, 18},
                          Case{33, 22, 18}, Case{34, 5, 15}, Case{10, 23, 15}, Case{40, 40, 15}}) {
        EXPECT_EQ(ChooseTileSize(c.w, c.h), c.tile) << c.w << " x " << c.h;
    }
}

TEST(TextGrid, RowsPlaceAndReadBack) {
    const std::vector<std::string> rows{
        "  #####  ", "###   ###", "#  $*.  #", "# @  +  #", "#########",
    };
    Board board;
    const PlacedRows placed = PlaceRows(board, 9, 5, rows);
    EXPECT_EQ(placed.keepers, 2);
    EXPECT_EQ(board.keeper, (CellPos{6, 4}));  // the last keeper character wins
    EXPECT_EQ(board.levelHoleCount, 1);        // only the empty hole counts
    EXPECT_EQ(board.Code({1, 1}), CellCode::Outside);
    EXPECT_EQ(board.Code({4, 2}), CellCode::EmptyFloor);
    EXPECT_EQ(board.At({5, 3}), (Cell{1, CellCode::Ball}));
    EXPECT_EQ(board.At({6, 4}), (Cell{1, CellCode::Keeper}));
    EXPECT_EQ(RowsOf(board), rows);
}

TEST(TextGrid, OtherCharactersAndOverlongRowsStayOutside) {
    Board board;
    PlaceRows(board, 3, 2, {"#x#" + std::string(40, '#'), "###", "###"});
    EXPECT_EQ(board.Code({2, 1}), CellCode::Outside);
    EXPECT_EQ(board.Code({40, 1}), CellCode::Wall);    // placed up to the grid's edge, not beyond
    EXPECT_EQ(board.Code({1, 3}), CellCode::Outside);  // rows past the height are not placed
    EXPECT_FALSE(IsGridChar('x'));
    EXPECT_TRUE(IsGridChar(' '));
}

}  // namespace
}  // namespace bp::kernel
