// Every shipped level is read by the game's reader and solved by its stored
// LURD line, played key by key through the game's move rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Host.h"
#include "core/Moves.h"
#include "core/Placement.h"
#include "kernel/Direction.h"
#include "levels/LevelReader.h"

namespace {

using namespace bp;

// The parameter of the whole suite. The name leads to the level file, the par file and the stored
// solutions, and also labels the tests, so the three files must share it exactly.
struct ShippedSet {
    const char* name;
    std::int32_t levelCount;
    std::set<std::int32_t> tileSizes;  // the tile sizes its levels must get, every one of them used
};

// One set a line, however short the lines.
// clang-format off
const ShippedSet kShippedSets[] = {
    {"Tervasol1-1", 30, {24}},
    {"Cellars", 30, {24}},
    {"Galleries", 30, {24, 21}},
    {"Corridors", 30, {24, 21}},
    {"Storerooms", 30, {24}},
};
// clang-format on

void PrintTo(const ShippedSet& set, std::ostream* out) {
    *out << set.name;
}

std::string DataFolder() {
    // The closing slash is needed because SetPath appends "Levels/" directly.
    return std::string(BALLPUSH_SOURCE_DIR) + "/data/";
}
std::string SetPath(const ShippedSet& set) {
    return DataFolder() + "Levels/" + set.name + ".slc";
}

// One line of a solutions file, without its level number: that is given by the line's place in the
// list, level 1 at index 0.
struct StoredLine {
    int pushes = 0;  // the fewest pushes (par), as the level tools proved or found them
    bool proven = false;
    std::string lurd;
};

// Lines "<level> <pushes> <proven|best> <LURD>" in level order.
std::vector<StoredLine> ReadSolutions(const ShippedSet& set) {
    // A file that can't be opened gives an empty list. The solving test catches that by asking for
    // exactly levelCount lines.
    std::ifstream in(std::string(BALLPUSH_SOURCE_DIR) + "/tools/levels/solutions/" + set.name + ".txt");
    std::vector<StoredLine> solutions;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        int number = 0;
        std::string proof;
        StoredLine stored;
        fields >> number >> stored.pushes >> proof >> stored.lurd;
        // Later code picks a solution by level - 1, so the numbers must run 1, 2, 3 without gaps
        // or repeats: with three lines stored, the next must be 4. A blank line leaves the number
        // at 0 and fails here too.
        EXPECT_EQ(number, static_cast<int>(solutions.size()) + 1) << set.name << ": solutions out of order";
        EXPECT_TRUE(proof == "proven" || proof == "best") << set.name << " line " << number;
        stored.proven = proof == "proven";
        solutions.push_back(stored);
    }
    return solutions;
}

// The par file the game reads: "<level> <pushes> <proven|best>" lines, "#" comments.
std::vector<std::string> ReadParLines(const ShippedSet& set) {
    // Cuts the four characters of ".slc" and adds the new ending, so ".../Cellars.slc" becomes
    // ".../Cellars.par". The cut relies on SetPath ending in a four-character extension.
    std::ifstream in(SetPath(set).substr(0, SetPath(set).size() - 4) + ".par");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] != '#') {
            lines.push_back(line);
        }
    }
    return lines;
}

// Cells the keeper's area spans if balls were no obstacle: every cell with
// something enterable on it must be among them, and none of them may touch
// Outside, or the board would show floor outside its walls.
struct AreaCheck {
    // Enterable cells that the search from the keeper never arrived at.
    int unreached = 0;
    // Counts sides, not cells: a reached cell with two open sides adds two. Zero means closed.
    int touchingOutside = 0;
};

// Spreads from the keeper's cell to its four neighbours, cell by cell, then scans the board for
// enterable cells left over. A level is well formed when both counts come back 0.
AreaCheck CheckEnclosedArea(const kernel::Board& board) {
    // A ball counts as enterable, so a ball blocking a corridor doesn't make the floor behind it
    // look cut off.
    auto enterable = [&](kernel::CellPos p) {
        const kernel::CellCode code = board.Code(p);
        return code != kernel::CellCode::Outside && code != kernel::CellCode::Wall;
    };
    // Board cells count from 1, so each dimension has one extra slot and index 0 stays unused.
    std::vector<std::vector<bool>> reached(
        static_cast<std::size_t>(board.width) + 1,
        std::vector<bool>(static_cast<std::size_t>(board.height) + 1, false));
    std::vector<kernel::CellPos> queue{board.keeper};
    reached[static_cast<std::size_t>(board.keeper.x)][static_cast<std::size_t>(board.keeper.y)] = true;
    AreaCheck check;
    // The list grows while it is walked, so the loop goes by index and copies the cell: push_back
    // may move the storage and leave iterators or references dangling.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const kernel::CellPos cell = queue[head];
        for (const kernel::CellPos next :
             {kernel::CellPos{cell.x - 1, cell.y}, kernel::CellPos{cell.x + 1, cell.y},
              kernel::CellPos{cell.x, cell.y - 1}, kernel::CellPos{cell.x, cell.y + 1}}) {
            // InLevel comes first so that Code is asked only about cells on the board. Stepping
            // off the edge counts like Outside: floor in the last column has a neighbour at width
            // + 1 and is reported as open.
            if (!board.InLevel(next) || board.Code(next) == kernel::CellCode::Outside) {
                ++check.touchingOutside;
                continue;
            }
            std::vector<bool>& column = reached[static_cast<std::size_t>(next.x)];
            // Cells are marked when queued, not when visited, so a cell with several reached
            // neighbours enters the list once and the loop ends.
            if (enterable(next) && !column[static_cast<std::size_t>(next.y)]) {
                column[static_cast<std::size_t>(next.y)] = true;
                queue.push_back(next);
            }
        }
    }
    for (std::int32_t x = 1; x <= board.width; ++x) {
        for (std::int32_t y = 1; y <= board.height; ++y) {
            const bool wasReached = reached[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            check.unreached += enterable({x, y}) && !wasReached ? 1 : 0;
        }
    }
    return check;
}

class ShippedLevels : public ::testing::TestWithParam<ShippedSet> {
  protected:
    // Reads one level straight into the game's own board, level set and level count. A fatal
    // failure here only leaves this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well. Exceptions are caught so that the message can name the set and level.
    void Load(std::int32_t level) {
        try {
            const levels::LoadOutcome outcome =
                levels::LoadLevel(SetPath(GetParam()), level, true,
                                  levels::LevelTarget{game.board, game.levelSet, game.state.levelCount});
            ASSERT_EQ(outcome, levels::LoadOutcome::Placed) << GetParam().name << " level " << level;
        } catch (const std::exception& error) {
            FAIL() << GetParam().name << " level " << level << ": " << error.what();
        }
    }

    // The host must stay declared before the game: members are built in this order, and the game
    // is constructed with a reference to it.
    core::NullHost host;
    core::Game game{host, DataFolder()};
};

TEST_P(ShippedLevels, HeaderNamesOurSetAndCountsItsLevels) {
    // One level is enough here, as the set's title, author and level count are filled in along
    // with it.
    ASSERT_NO_FATAL_FAILURE(Load(1));
    EXPECT_EQ(game.state.levelCount, GetParam().levelCount);
    EXPECT_FALSE(game.levelSet.LevelSetTitle.empty());
    EXPECT_EQ(game.levelSet.LevelSetAuthor, "ballpush team");
    const std::string name = GetParam().name;
    EXPECT_LE(name.size(), 14u) << "the start file keeps 14 characters of a set name";
    EXPECT_TRUE(std::all_of(name.begin(), name.end(),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }));
}

// A level worth shipping is closed by walls with no stray floor, starts with
// every ball out of the holes, has one ball per hole, and has a size that gets
// the tile size its set is made for and fits the board area.
TEST_P(ShippedLevels, LevelsAreFairAndSizedForTheirTiles) {
    std::set<std::int32_t> tileSizesUsed;
    for (std::int32_t level = 1; level <= GetParam().levelCount; ++level) {
        ASSERT_NO_FATAL_FAILURE(Load(level));
        const kernel::Board& board = game.board;
        int balls = 0;
        int holes = 0;
        for (std::int32_t x = 1; x <= board.width; ++x) {
            for (std::int32_t y = 1; y <= board.height; ++y) {
                const kernel::CellPos cell{x, y};
                balls += board.Code(cell) == kernel::CellCode::Ball ? 1 : 0;
                // Holes are counted apart from what stands on them, so one under the keeper is
                // included.
                holes += board.HasHole(cell) ? 1 : 0;
                EXPECT_FALSE(board.Code(cell) == kernel::CellCode::Ball && board.HasHole(cell))
                    << GetParam().name << " level " << level << " starts with a ball in a hole";
            }
        }
        EXPECT_GT(balls, 0) << GetParam().name << " level " << level;
        EXPECT_EQ(balls, holes) << GetParam().name << " level " << level;
        // The count kept on the board is held against the cells actually counted.
        EXPECT_EQ(board.levelHoleCount, holes) << GetParam().name << " level " << level;
        const AreaCheck area = CheckEnclosedArea(board);
        EXPECT_EQ(area.unreached, 0) << GetParam().name << " level " << level
                                     << " has floor cut off from the keeper";
        EXPECT_EQ(area.touchingOutside, 0)
            << GetParam().name << " level " << level << " is not closed by walls";
        // Drawn at its tile size, the level fits the 615 x 425 board area.
        const std::int32_t tile = kernel::ChooseTileSize(board.width, board.height);
        EXPECT_LE(board.width * tile, 615) << GetParam().name << " level " << level;
        EXPECT_LE(board.height * tile, 425) << GetParam().name << " level " << level;
        tileSizesUsed.insert(tile);
    }
    // Equality works both ways: a level that gets a size outside the list fails, and so does a
    // listed size that no level uses. Galleries must show 24, 21 and 18.
    EXPECT_EQ(tileSizesUsed, GetParam().tileSizes) << GetParam().name;
}

TEST_P(ShippedLevels, StoredSolutionsSolveEveryLevelThroughKeyMove) {
    const std::vector<StoredLine> solutions = ReadSolutions(GetParam());
    // Fatal, because the loop below indexes the solutions by level and would run past the end of a
    // short list.
    ASSERT_EQ(static_cast<std::int32_t>(solutions.size()), GetParam().levelCount) << GetParam().name;
    for (std::int32_t level = 1; level <= GetParam().levelCount; ++level) {
        SCOPED_TRACE(std::string(GetParam().name) + " level " + std::to_string(level));
        ASSERT_NO_FATAL_FAILURE(Load(level));
        // Load fills the board but doesn't touch these fields, so they are set for each level.
        // Play has to be opened again each time because the move that solved the level before
        // closed it.
        game.state.currentLevel = level;
        game.state.anonymousMode = true;
        game.state.playAllowed = true;
        const StoredLine& stored = solutions[static_cast<std::size_t>(level - 1)];
        const std::string& lurd = stored.lurd;
        const std::int32_t pushesAtStart = game.state.pushCount;  // the counts run on over the levels
        ASSERT_FALSE(lurd.empty());
        for (std::size_t i = 0; i < lurd.size(); ++i) {
            // A character that is no move letter gives an empty result and stops the test before
            // it is used.
            const std::optional<kernel::LetterMove> move = kernel::ParseMoveLetter(lurd[i]);
            ASSERT_TRUE(move.has_value()) << "letter " << i + 1 << " is not a move";
            // Asked before each letter, so a line that carries on after the level is solved fails,
            // even if its end position is solved too.
            ASSERT_FALSE(core::IsSolved(game.board)) << "solved before letter " << i + 1;
            // Whether a key was accepted is read from the counters: a refused move leaves
            // moveCount where it was. Both are taken anew before each key.
            const std::int32_t movesBefore = game.state.moveCount;
            const std::int32_t pushesBefore = game.state.pushCount;
            core::KeyMove(game, move->direction);
            ASSERT_EQ(game.state.moveCount, movesBefore + 1) << "letter " << i + 1 << " was refused";
            const bool pushLetter = move->push;
            // Checks both directions: a push letter that only walks and a step letter that moves a
            // ball are equally wrong, even if the line still solves the level.
            ASSERT_EQ(game.state.pushCount, pushesBefore + (pushLetter ? 1 : 0))
                << "letter " << i + 1 << (pushLetter ? " pushed nothing" : " pushed a ball");
        }
        EXPECT_TRUE(core::IsSolved(game.board));
        EXPECT_FALSE(game.state.playAllowed) << "the solving move closes play";
        // If earlier levels brought the count to 50 and this one ends at 62, the line must be
        // stored with 12 pushes.
        EXPECT_EQ(game.state.pushCount - pushesAtStart, stored.pushes)
            << "the stored push count is the line's";
    }
}

// The par the game shows is the stored line's push count, level by level.
TEST_P(ShippedLevels, ParFileMatchesTheStoredLines) {
    const std::vector<StoredLine> solutions = ReadSolutions(GetParam());
    const std::vector<std::string> par = ReadParLines(GetParam());
    // The loop runs over the par lines and reads the solutions at the same index, so the lengths
    // must agree first.
    ASSERT_EQ(par.size(), solutions.size()) << GetParam().name;
    for (std::size_t i = 0; i < par.size(); ++i) {
        // The whole text is compared, so spacing counts too: level 3 with 41 proven pushes must
        // read exactly "3 41 proven".
        const std::string expected = std::to_string(i + 1) + " " + std::to_string(solutions[i].pushes) + " " +
                                     (solutions[i].proven ? "proven" : "best");
        EXPECT_EQ(par[i], expected) << GetParam().name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sets, ShippedLevels, ::testing::ValuesIn(kShippedSets),
                         [](const ::testing::TestParamInfo<ShippedSet>& setInfo) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "Tervasol1-1" becomes "Tervasol1_1". Two sets differing
                             // only in "-" and "_" would clash.
                             std::string name = setInfo.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
