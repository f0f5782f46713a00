// The level tools' reader, move rules, solver and generator. The tools must
// see a level exactly as the game does, or a stored solution could fail in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generator/HoleLayouts.h"
#include "generator/LevelGenerator.h"
#include "generator/LevelPuzzle.h"
#include "generator/LineMetrics.h"
#include "generator/LineTrim.h"
#include "generator/RoomBuilder.h"
#include "generator/RoomFeatures.h"
#include "kernel/TileSize.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetError.h"
#include "levels/LevelSetWriter.h"
#include "solver/PushRules.h"
#include "tools/levels/SetRecipes.h"
#include "tools/levels/SolutionsFile.h"

namespace {

using namespace bp::leveltools;
namespace levels = bp::levels;
namespace kernel = bp::kernel;
using bp::levels::kLevelSetHeader;

std::string SetText(const std::string& levelLine, const std::vector<std::string>& rows) {
    std::string text = std::string(kLevelSetHeader) + "\n<LevelSet>\n<Title>Test set</Title>\n";
    text += "<LevelCollection Copyright=\"tester\">\n" + levelLine + "\n";
    for (const std::string& row : rows) {
        text += "  <L>" + row + "</L>\n";
    }
    return text + "</Level>\n</LevelCollection>\n";
}

levels::LevelRows Level(const std::vector<std::string>& rows) {
    levels::LevelRows level;
    level.height = static_cast<int>(rows.size());
    level.width = static_cast<int>(rows.front().size());
    level.rows = rows;
    return level;
}

TEST(LevelSetFileTest, ReadsTitleAuthorAndRowsWhateverTheLineEnds) {
    std::string text = SetText(R"(<Level Id="a" Width="5" Height="3">)", {"#####", "#@$.#", "#####"});
    for (const char* lineEnd : {"\n", "\r\n", "\r"}) {
        std::string converted;
        for (char c : text) {
            converted += c == '\n' ? std::string(lineEnd) : std::string(1, c);
        }
        const levels::LevelSetContents set = levels::ParseLevelSet(converted);
        EXPECT_EQ(set.title, "Test set");
        EXPECT_EQ(set.author, "tester");
        ASSERT_EQ(set.levels.size(), 1u);
        EXPECT_EQ(set.levels[0].rows, (std::vector<std::string>{"#####", "#@$.#", "#####"}));
    }
}

TEST(LevelSetFileTest, RefusesWhatTheGameCannotPlace) {
    const std::string row40(40, '#');
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"header with a byte-order mark",
         "\xEF\xBB\xBF" + SetText(R"(<Level Id="a" Width="3" Height="1">)", {"#@#"})},
        {"Height before Width", SetText(R"(<Level Id="a" Height="1" Width="3">)", {"#@#"})},
        {"width not a number", SetText(R"(<Level Id="a" Width="x3" Height="1">)", {"#@#"})},
        {"width beyond the grid", SetText(R"(<Level Id="a" Width="41" Height="1">)", {"#@#"})},
        {"row beyond the grid", SetText(R"(<Level Id="a" Width="40" Height="1">)", {row40 + "#"})},
        {"missing rows", std::string(kLevelSetHeader) +
                             "\n<Title>t</Title>\nCopyright=\"a\"\n<Level Id=\"a\" "
                             "Width=\"3\" Height=\"4\">\n<L>#@#</L>\n"},
        {"no title", std::string(kLevelSetHeader) + "\nCopyright=\"a\"\n"},
    };
    for (const auto& bad : cases) {
        EXPECT_THROW(levels::ParseLevelSet(bad.text), levels::LevelSetError) << bad.what;
    }
}

TEST(LevelSetFileTest, FormattedSetReadsBackUnchanged) {
    levels::LevelSetContents set{
        "Round trip", "ballpush team", {Level({"#####", "#@$.#", "#####"}), Level({" ### ", "##@$.#"})}};
    set.levels[1].width = 6;
    const levels::LevelSetContents reread = levels::ParseLevelSet(levels::FormatLevelSet(set));
    EXPECT_EQ(reread.title, set.title);
    EXPECT_EQ(reread.author, set.author);
    ASSERT_EQ(reread.levels.size(), 2u);
    EXPECT_EQ(reread.levels[1].rows, set.levels[1].rows);
    EXPECT_EQ(reread.levels[1].width, 6);
}

// Empty cells become floor by the game's four-ray rule, not by a flood fill:
// a gap in the top wall leaves the gap and the cell below it outside, because
// nothing stands above either of them.
TEST(PuzzleTest, PlacesFloorByTheRayRule) {
    const Puzzle puzzle = PuzzleFromLevel(Level({"## ####", "#@ $ .#", "#######"}));
    EXPECT_FALSE(puzzle.floor[static_cast<std::size_t>(CellAt(3, 1))]) << "gap in the top wall";
    EXPECT_FALSE(puzzle.floor[static_cast<std::size_t>(CellAt(3, 2))]) << "cell below the gap";
    EXPECT_TRUE(puzzle.floor[static_cast<std::size_t>(CellAt(5, 2))]);
    EXPECT_TRUE(puzzle.floor[static_cast<std::size_t>(CellAt(6, 2))]);
    EXPECT_EQ(puzzle.balls, std::vector<int>{CellAt(4, 2)});
    EXPECT_EQ(puzzle.HoleCount(), 1);
    EXPECT_THROW(PuzzleFromLevel(Level({"#####", "# $.#", "#####"})), levels::LevelSetError);
}

// The game's bounds are lopsided; levels open at the edge show it.
TEST(PushRulesTest, ReplayFollowsTheGamesEdgeBounds) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::string lurd;
        bool legal;
    } cases[] = {
        // Edge cells hold holes: an empty edge cell never passes the ray rule.
        {"step onto row H is refused", {"#####", "#.$@#", "#  .#"}, "d", false},
        {"step onto column W is allowed", {"#####", "#.$@.", "#####"}, "r", true},
        {"push onto column 1 is refused", {"#####", ".$@ #", "#####"}, "L", false},
        {"push within bounds", {"#####", "#. $@#", "#####"}, "L", true},
        {"push letter without a ball", {"#####", "#.$ @#", "#####"}, "L", false},
        {"step letter into a ball", {"#####", "#.$@#", "#####"}, "l", false},
    };
    for (const auto& c : cases) {
        levels::LevelRows level = Level(c.rows);
        for (const std::string& row : c.rows) {
            level.width = std::max(level.width, static_cast<int>(row.size()));
        }
        const ReplayResult result = ReplayLurd(PuzzleFromLevel(level), c.lurd);
        EXPECT_EQ(result.legal, c.legal) << c.what << ": " << result.problem;
    }
}

TEST(PushRulesTest, MovesAfterTheSolvingPushAreRefused) {
    const Puzzle puzzle = PuzzleFromLevel(Level({"######", "#.$@ #", "######"}));
    EXPECT_TRUE(ReplayLurd(puzzle, "L").solved);
    EXPECT_FALSE(ReplayLurd(puzzle, "Lr").legal);
}

TEST(LevelGeneratorTest, SameSeedGivesTheSameProvenLevel) {
    LevelRecipe recipe;
    recipe.shape = RoomShape{10, 8, 30, 16, 200};
    recipe.balls = 2;
    recipe.minPushes = 4;
    recipe.rooms = 3;
    const std::optional<DesignedLevel> first = DesignLevel(recipe, 77);
    const std::optional<DesignedLevel> again = DesignLevel(recipe, 77);
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(first->level.rows, again->level.rows);
    const Puzzle puzzle = PuzzleFromLevel(first->level);
    EXPECT_EQ(static_cast<int>(puzzle.balls.size()), 2);
    for (int ball : puzzle.balls) {
        EXPECT_FALSE(puzzle.hole[static_cast<std::size_t>(ball)]) << "a ball starts in its hole";
    }
    EXPECT_GE(first->pushes, recipe.minPushes);
    const ReplayResult replay = ReplayLurd(puzzle, first->solution);
    EXPECT_TRUE(replay.legal && replay.solved) << replay.problem;
    EXPECT_EQ(replay.pushes, first->pushes) << "the backward search's count is the fewest pushes";
    EXPECT_LE(first->deadShare, recipe.maxDeadShare);
}

// Pillars no ball of the line passes are cleared only where a new proof keeps the pushes: the cleared
// room has none of them left, and its stored line solves it with the pushes the room with pillars needed.
TEST(LevelGeneratorTest, ClearedPillarsKeepTheProvenPushes) {
    LevelRecipe recipe;
    recipe.shape = RoomShape{11, 9, 10, 16, 200};
    recipe.balls = 2;
    recipe.minPushes = 4;
    recipe.rooms = 2;
    recipe.applyGates = false;
    LevelRecipe clearing = recipe;
    clearing.clearStrayPillars = true;
    int cleared = 0;
    for (std::uint64_t seed = 81; seed <= 92; ++seed) {
        const std::optional<DesignedLevel> kept = DesignLevel(recipe, seed);
        const std::optional<DesignedLevel> clear = DesignLevel(clearing, seed);
        ASSERT_EQ(kept.has_value(), clear.has_value()) << seed;
        if (!kept) {
            continue;
        }
        const Puzzle puzzle = PuzzleFromLevel(clear->level);
        const ReplayResult replay = ReplayLurd(puzzle, clear->solution);
        EXPECT_TRUE(replay.legal && replay.solved) << seed << ": " << replay.problem;
        EXPECT_EQ(replay.pushes, kept->pushes) << seed;
        if (clear->level.rows != kept->level.rows) {
            ++cleared;
            // The pieces the first line left free are gone (the new line may pass others).
            EXPECT_EQ(StrayPillars(clear->level, MeasureLineUse(puzzle, kept->solution)), 0) << seed;
        }
    }
    EXPECT_GT(cleared, 0) << "no seed left a pillar to clear";
}

// Rooms are one connected floor inside a tidy outline: no wall that touches no
// floor, no one-cell slit of outside, and the tile size the shape asked for.
TEST(RoomBuilderTest, RoomsAreConnectedAndTidy) {
    Random random(5);
    int built = 0;
    for (int attempt = 0; attempt < 400 && built < 20; ++attempt) {
        const RoomShape shape{14, 11, 25, 20, 200};
        const std::optional<Room> room = BuildRoom(shape, random);
        if (!room) {
            continue;
        }
        ++built;
        EXPECT_TRUE(TidyOutline(*room));
        EXPECT_EQ(kernel::ChooseTileSize(room->width, room->height),
                  kernel::ChooseTileSize(shape.width, shape.height));
        std::vector<int> queue;
        std::vector<std::uint8_t> seen(kCellCount, 0);
        for (int cell = 0; cell < kCellCount && queue.empty(); ++cell) {
            if (room->floor[static_cast<std::size_t>(cell)]) {
                queue.push_back(cell);
                seen[static_cast<std::size_t>(cell)] = 1;
            }
        }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            for (int offset : {-1, 1, -kStride, kStride}) {
                const auto next = static_cast<std::size_t>(queue[head] + offset);
                if (room->floor[next] && !seen[next]) {
                    seen[next] = 1;
                    queue.push_back(static_cast<int>(next));
                }
            }
        }
        EXPECT_EQ(static_cast<int>(queue.size()), room->floorCount) << "floor split in parts";
    }
    EXPECT_GE(built, 5);
}

Room RoomFromRows(const std::vector<std::string>& rows) {
    Room room;
    room.width = static_cast<int>(rows.front().size());
    room.height = static_cast<int>(rows.size());
    for (int y = 1; y <= room.height; ++y) {
        for (int x = 1; x <= room.width; ++x) {
            const bool wall = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)] == '#';
            room.wall[static_cast<std::size_t>(CellAt(x, y))] = wall ? 1 : 0;
            room.floor[static_cast<std::size_t>(CellAt(x, y))] = wall ? 0 : 1;
            room.floorCount += wall ? 0 : 1;
        }
    }
    return room;
}

// A hole in a dead end or a corner takes a ball from one side only: never there. A straight stretch of
// corridor takes one from either end, and rooms made of corridors may ask for holes there.
TEST(HoleLayoutsTest, HolesStandInCorridorsOnlyWhenAskedAndNeverInCorners) {
    const Room room = RoomFromRows({
        "############",
        "#   #      #",
        "#   # #### #",
        "#   # #  # #",
        "#          #",
        "############",
    });
    const auto walls = [&](int cell) {
        int count = 0;
        for (int offset : {-1, 1, -kStride, kStride}) {
            count += room.floor[static_cast<std::size_t>(cell + offset)] ? 0 : 1;
        }
        return count;
    };
    const auto straight = [&](int cell) {
        return walls(cell) == 2 && (room.floor[static_cast<std::size_t>(cell - 1)] ==
                                    room.floor[static_cast<std::size_t>(cell + 1)]);
    };
    for (const bool inCorridors : {false, true}) {
        int corridorHoles = 0;
        for (const HoleLayout layout :
             {HoleLayout::Cluster, HoleLayout::Scattered, HoleLayout::AlongWalls, HoleLayout::StoreRoom}) {
            for (std::uint64_t seed = 1; seed <= 20; ++seed) {
                Random random(seed);
                for (const int hole : PlaceHoles(room, 3, layout, random, inCorridors)) {
                    ASSERT_TRUE(room.floor[static_cast<std::size_t>(hole)]);
                    EXPECT_TRUE(walls(hole) <= 1 || (inCorridors && straight(hole)))
                        << "hole at " << CellX(hole) << "," << CellY(hole) << " corridors " << inCorridors;
                    corridorHoles += straight(hole) ? 1 : 0;
                }
            }
        }
        EXPECT_EQ(corridorHoles > 0, inCorridors);
    }
}

// Ball switches and balls fetched again are what the generator ranks starts by.
TEST(LineMetricsTest, CountsBallChangesRerunsAndTheKeepersCells) {
    const Puzzle puzzle = PuzzleFromLevel(Level({"############", "#.$  @   $.#", "############"}));
    const LineMetrics metrics = MeasureLurd(puzzle, "llLrrrrrrR");
    EXPECT_EQ(metrics.pushes, 2);
    EXPECT_EQ(metrics.moves, 10);
    EXPECT_EQ(metrics.ballChanges, 1);
    EXPECT_EQ(metrics.reruns, 0);
    EXPECT_EQ(metrics.keeperCells, 8);

    const int a = CellAt(2, 2), b = CellAt(5, 2);
    const std::vector<Push> line{{a, a + 1}, {b, b + 1}, {a + 1, a + 2}, {a + 2, a + 3}, {b + 1, b + 2}};
    const LineMetrics pushes = MeasurePushLine({a, b}, line);
    EXPECT_EQ(pushes.pushes, 5);
    EXPECT_EQ(pushes.ballChanges, 3);
    EXPECT_EQ(pushes.reruns, 2);
}

// A hall the line never enters is cut away; the keeper, balls and holes move
// with the crop and the line still solves the smaller room.
TEST(LineTrimTest, CutsFloorTheLineNeverComesNear) {
    const levels::LevelRows level =
        Level({"###########", "#@$  .    #", "#######   #", "      #   #", "      #####"});
    const std::optional<levels::LevelRows> trimmed = TrimToLine(level, "RRR");
    ASSERT_TRUE(trimmed.has_value());
    EXPECT_EQ(trimmed->rows, (std::vector<std::string>{"#######", "#@$  .#", "#######"}));
    const ReplayResult replay = ReplayLurd(PuzzleFromLevel(*trimmed), "RRR");
    EXPECT_TRUE(replay.legal && replay.solved);

    // Nothing to cut when the line walks the whole room.
    const levels::LevelRows small = Level({"######", "#@$ .#", "######"});
    EXPECT_FALSE(TrimToLine(small, "RR").has_value());
}

// The shipped sets are what a rebuild writes: every room is already cut to its
// stored line, so a change to the cutting that is not carried into the sets
// shows here.
TEST(LineTrimTest, ShippedRoomsAreAlreadyCutToTheirLines) {
    // Each set is cut with the dead floor its recipe lets a cut leave.
    const auto trimDeadShare = [](const std::string& name) {
        double share = bp::generator::kTrimDeadShare;
        for (const SetRecipe& recipe : ShippedSets()) {
            for (const SlotRecipe& slot : recipe.slots) {
                share = recipe.name == name ? std::min(share, slot.level.trimDeadShare) : share;
            }
        }
        return share;
    };
    for (const char* name : {"Tervasol1-1", "Cellars", "Galleries", "Corridors", "Storerooms"}) {
        const double share = trimDeadShare(name);
        const std::string source = BALLPUSH_SOURCE_DIR;
        const levels::LevelSetContents set = levels::ReadLevelSet(source + "/data/Levels/" + name + ".slc");
        const std::vector<StoredSolution> lines =
            ReadSolutionsFile(source + "/tools/levels/solutions/" + name + ".txt");
        ASSERT_EQ(set.levels.size(), lines.size()) << name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FALSE(TrimToLine(set.levels[i], lines[i].lurd, share).has_value())
                << name << " level " << i + 1;
        }
    }
}

TEST(SolutionsFileTest, ReadsWhatItWritesAndNamesABadLine) {
    const StoredSolution proven{1, 12, true, "rrUUl"};
    const StoredSolution best{2, 40, false, "dL"};
    const std::vector<StoredSolution> read =
        ParseSolutions(FormatSolutionLine(proven) + "\n" + FormatSolutionLine(best) + "\n");
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0].pushes, 12);
    EXPECT_TRUE(read[0].proven);
    EXPECT_EQ(read[1].lurd, "dL");
    EXPECT_FALSE(read[1].proven);
    for (const char* bad : {"1 rrUU", "1 12 maybe rr", "x 12 proven rr"}) {
        EXPECT_THROW(ParseSolutions(std::string(bad) + "\n"), std::runtime_error) << bad;
    }
}

}  // namespace
