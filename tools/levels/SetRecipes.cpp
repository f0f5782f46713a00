// Recipes of the shipped level sets. Sizes are chosen for the game's tile sizes (24 pixels up to
// 18 x 16, 21 up to 27 x 19, 18 up to 33 x 22) and asked for well inside each range, since a room is
// cropped to its walls and cut to its line.
#include "tools/levels/SetRecipes.h"

#include <optional>

namespace bp::leveltools {
namespace {

constexpr const char* kAuthor = "ballpush team";
// Rooms searched within the set gate's median of dead floor.
constexpr double kMedianDead = bp::generator::kMaxMedianDeadShare;

struct Slot {
    int width;
    int height;
    int balls;
    int count;        // levels taken from this slot
    int openPercent;  // share of plain floor among the pieces
};

struct Budget {
    int minPushesPerBall = 3;
    std::size_t searchPositions = 1'000'000;
    int rooms = 6;
    double maxDeadShare = 0.45;
    std::size_t solverStates = 3'000'000;
    double minRatio = 1.3;
    std::optional<HoleLayout> layout{};
    int medianTries = 0;
    bool everyMedian = false;               // held back for all four set medians, not two
    bool clearStrayPillars = false;         // free pillars no ball passes go, when the par stays
    bool deepFirst = false;                 // rank the starts that meet the depth gate first
    std::optional<double> trimDeadShare{};  // dead floor a cut to the line may leave, when not the default
    bool holesInCorridors = false;          // holes may stand in straight stretches of corridor
};

void AddSlots(SetRecipe& set, std::initializer_list<Slot> slots, const Budget& budget) {
    for (const Slot& slot : slots) {
        LevelRecipe recipe;
        recipe.shape.width = slot.width;
        recipe.shape.height = slot.height;
        recipe.shape.openPercent = slot.openPercent;
        recipe.shape.minFloorCells = slot.balls * 5 + 8;
        recipe.balls = slot.balls;
        recipe.layout = budget.layout;
        recipe.holesInCorridors = budget.holesInCorridors;
        recipe.minPushes = slot.balls * budget.minPushesPerBall;
        recipe.rooms = budget.rooms;
        recipe.searchPositions = budget.searchPositions;
        recipe.maxDeadShare = budget.maxDeadShare;
        recipe.solverStates = budget.solverStates;
        recipe.minRatio = budget.minRatio;
        recipe.medianTries = budget.medianTries;
        recipe.everyMedian = budget.everyMedian;
        recipe.clearStrayPillars = budget.clearStrayPillars;
        recipe.deepFirst = budget.deepFirst ? bp::generator::kMinLevelDepth : 0;
        recipe.trimDeadShare = budget.trimDeadShare.value_or(recipe.trimDeadShare);
        set.slots.push_back({recipe, slot.count});
    }
}

SetRecipe FirstSet() {
    // For beginners: four lessons with one and two balls, then a steady climb to four balls in rooms
    // for 24-pixel tiles. With one or two holes most of a room's edge is out of a ball's reach, so the
    // lessons may leave more floor unused.
    SetRecipe set{"Tervasol1-1", "Tervasol 1-1", kAuthor, 1101, 4, {}};
    AddSlots(set, {{7, 6, 1, 1, 45}, {8, 7, 1, 1, 40}, {8, 7, 2, 1, 40}, {9, 8, 2, 1, 35}},
             {.minPushesPerBall = 3,
              .searchPositions = 300'000,
              .rooms = 8,
              .maxDeadShare = 0.5,
              .minRatio = 1.0});
    const Budget climb{
        .minPushesPerBall = 5, .searchPositions = 800'000, .rooms = 8, .maxDeadShare = kMedianDead};
    AddSlots(set, {{9, 8, 2, 3, 30}, {10, 9, 3, 5, 30}}, climb);
    // Three holes make only four shapes, and holes drawn at random mostly stand apart: the later
    // three-ball rooms gather theirs, so that no shape fills more than a fifth of the set.
    Budget gathered = climb;
    gathered.layout = HoleLayout::Cluster;
    AddSlots(set, {{11, 9, 3, 5, 30}, {12, 10, 3, 4, 30}}, gathered);
    AddSlots(set, {{12, 10, 4, 5, 25}, {13, 11, 4, 4, 25}}, climb);
    // Small rooms have much floor no ball can use: only rooms within the set's median of dead floor are
    // searched, and a wider choice keeps the other medians. Its tries take seconds.
    set.poolFactor = 8;
    return set;
}

SetRecipe Cellars() {
    // Small dense rooms with many balls, for 24-pixel tiles.
    SetRecipe set{"Cellars", "Cellars", kAuthor, 2202, 0, {}};
    const Budget budget{.minPushesPerBall = 4, .searchPositions = 1'500'000, .rooms = 6};
    AddSlots(set, {{11, 9, 5, 6, 20}, {12, 10, 5, 6, 20}}, budget);
    // The first rooms left most passing levels above the set's median of dead floor: the larger ones
    // are held to it, and keep trying a little for a level within the medians. Six balls there passed
    // once in twenty tries; five pass in most.
    Budget withinMedians = budget;
    withinMedians.maxDeadShare = kMedianDead;
    withinMedians.medianTries = 2;
    AddSlots(set, {{13, 10, 5, 6, 20}, {13, 11, 5, 6, 20}}, withinMedians);
    // The largest room mostly failed the depth gate: its deep starts are ranked first.
    withinMedians.deepFirst = true;
    AddSlots(set, {{14, 11, 5, 6, 20}}, withinMedians);
    return set;
}

SetRecipe Galleries() {
    // Wide halls with pillars where four balls are carried a long way to their holes; cut to their
    // lines, most take 24-pixel tiles and the widest 21. Five balls in halls this size seldom gave a
    // level at all, and five-ball halls of 16 x 10 to 20 x 12, cut to their lines, came out as small as
    // the cellars. With four balls the wide halls pass in most tries, at six and eight pushes a ball.
    // Holes of a layout drawn at random passed less often, and scattered or along the walls they all
    // stand alone, a layout a set may hold only a fifth of: they are gathered. Cut to their lines, the
    // halls kept more dead floor than they were searched with: the cut keeps to it. Pillars no ball
    // passes go where the par allows.
    SetRecipe set{"Galleries", "Galleries", kAuthor, 7707, 0, {}};
    Budget budget{.minPushesPerBall = 6,
                  .searchPositions = 2'000'000,
                  .rooms = 4,
                  .maxDeadShare = kMedianDead,
                  .solverStates = 1'500'000,
                  .layout = HoleLayout::Cluster,
                  .medianTries = 3,
                  .everyMedian = true,
                  .clearStrayPillars = true,
                  .deepFirst = true,
                  .trimDeadShare = kMedianDead};
    AddSlots(set,
             {{22, 11, 4, 3, 15},
              {24, 10, 4, 3, 15},
              {22, 12, 4, 3, 25},
              {26, 10, 4, 3, 15},
              {20, 12, 4, 3, 15},
              {23, 11, 4, 3, 15},
              {25, 11, 4, 3, 15},
              {24, 12, 4, 3, 20}},
             budget);
    budget.minPushesPerBall = 8;
    AddSlots(set, {{22, 11, 4, 3, 15}, {24, 10, 4, 3, 15}}, budget);
    // A choice of three levels a place in the set leaves room for its limit on one hole layout.
    set.poolFactor = 3;
    return set;
}

SetRecipe Storerooms() {
    // Every level keeps its holes in a store room at the far end, filled from the back. Store rooms leave
    // much dead floor, and a passing level seldom kept the set's medians of forgiveness and hidden traps
    // per ball: every room is held to the median of dead floor and keeps trying for a level within all
    // four medians. Most large rooms failed for pillars no ball passes: they go where the par allows.
    SetRecipe set{"Storerooms", "Storerooms", kAuthor, 4404, 0, {}};
    const Budget budget{.minPushesPerBall = 6,
                        .searchPositions = 1'000'000,
                        .rooms = 6,
                        .maxDeadShare = kMedianDead,
                        .layout = HoleLayout::StoreRoom,
                        .medianTries = 3,
                        .everyMedian = true,
                        .clearStrayPillars = true};
    AddSlots(
        set,
        {{13, 10, 4, 6, 25}, {15, 11, 4, 6, 25}, {16, 12, 5, 6, 25}, {18, 12, 5, 6, 25}, {20, 13, 5, 6, 25}},
        budget);
    return set;
}

SetRecipe Corridors() {
    // Few open pieces: long winding corridors where the balls must pass each other. Corridors leave much
    // dead floor and forgive much: they are held to the set's median of dead floor and try for a level
    // within all four medians (held to two, few passing corridors had two hidden traps per ball).
    SetRecipe set{"Corridors", "Corridors", kAuthor, 5505, 0, {}};
    Budget budget{.minPushesPerBall = 6,
                  .searchPositions = 1'000'000,
                  .rooms = 6,
                  .maxDeadShare = kMedianDead,
                  .medianTries = 3,
                  .everyMedian = true,
                  .clearStrayPillars = true};
    // Three balls in a corridor meet too seldom: none of eight passing levels with three had two hidden
    // traps per ball and forgave little enough. The small corridors take four balls, the large five.
    // Holes shunned corridors, so in the smaller rooms they stood alone at the few junctions and open
    // spots: fifteen of eighteen passing levels had four lone holes, more than the set may hold.
    budget.holesInCorridors = true;
    AddSlots(set, {{14, 10, 4, 6, 5}, {16, 11, 4, 6, 5}}, budget);
    budget.holesInCorridors = false;
    AddSlots(set, {{18, 12, 4, 6, 5}}, budget);
    // With five balls at six pushes a ball, most tries found no start long enough: five will do, and
    // the search looks deeper.
    budget.minPushesPerBall = 5;
    budget.searchPositions = 2'000'000;
    AddSlots(set, {{20, 12, 5, 6, 5}}, budget);
    // The largest corridors mostly failed the depth gate: their deep starts are ranked first. Pillars
    // no ball passes, the other common failure there, go where the par allows.
    budget.deepFirst = true;
    AddSlots(set, {{22, 13, 5, 6, 5}}, budget);
    return set;
}

}  // namespace

std::size_t SetRecipe::LevelCount() const {
    std::size_t count = 0;
    for (const SlotRecipe& slot : slots) {
        count += static_cast<std::size_t>(slot.count);
    }
    return count;
}

std::vector<SetRecipe> ShippedSets() {
    return {FirstSet(), Cellars(), Galleries(), Storerooms(), Corridors()};
}

}  // namespace bp::leveltools
