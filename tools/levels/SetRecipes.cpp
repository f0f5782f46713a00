// Recipes of the shipped level sets. Sizes are chosen for the game's tile
// sizes (24 pixels up to 18 x 16, 21 up to 27 x 19, 18 up to 33 x 22) and
// asked for well inside each range, since a room is cropped to its walls.
#include "tools/levels/SetRecipes.h"

namespace bp::leveltools {
namespace {

constexpr const char* kAuthor = "ballpush team";

struct Slot {
    int width;
    int height;
    int balls;
    int count;        // levels made from this slot
    int openPercent;  // share of plain floor among the pieces
};

struct Budget {
    int minPushesPerBall;
    std::size_t searchPositions;
    int rooms;
    double maxDeadShare = 0.35;
    std::size_t solverStates = 3'000'000;
    double minRatio = 1.25;
    double dullRatio = 0.0;
};

void AddSlots(SetRecipe& set, std::initializer_list<Slot> slots, const Budget& budget) {
    for (const Slot& slot : slots) {
        for (int i = 0; i < slot.count; ++i) {
            LevelRecipe recipe;
            recipe.shape.width = slot.width;
            recipe.shape.height = slot.height;
            recipe.shape.openPercent = slot.openPercent;
            recipe.shape.minFloorCells = slot.balls * 5 + 8;
            recipe.balls = slot.balls;
            recipe.minPushes = slot.balls * budget.minPushesPerBall;
            recipe.rooms = budget.rooms;
            recipe.searchPositions = budget.searchPositions;
            recipe.maxDeadShare = budget.maxDeadShare;
            recipe.solverStates = budget.solverStates;
            recipe.minRatio = budget.minRatio;
            recipe.dullRatio = budget.dullRatio;
            set.levels.push_back(recipe);
        }
    }
}

SetRecipe FirstSet() {
    // For beginners: four lessons with one and two balls, then up to five balls.
    // With one or two holes most of a room's edge is out of a ball's reach, so
    // the lessons may leave more floor unused.
    SetRecipe set{"Tervasol1-1", "Tervasol 1-1", kAuthor, 1101, 4, {}};
    AddSlots(set, {{7, 6, 1, 1, 45}, {8, 7, 1, 1, 40}, {8, 7, 2, 1, 40}, {9, 8, 2, 1, 35}},
             {3, 300'000, 8, 0.5, 3'000'000, 1.0});
    AddSlots(set,
             {{9, 8, 2, 2, 30},
              {10, 8, 3, 1, 30},
              {10, 9, 3, 4, 30},
              {11, 9, 3, 4, 30},
              {12, 10, 3, 3, 30},
              {12, 10, 4, 4, 30},
              {13, 11, 4, 4, 25},
              {14, 11, 4, 2, 25},
              {15, 12, 5, 2, 25}},
             {5, 800'000, 8, 0.35, 3'000'000, 1.2});
    return set;
}

SetRecipe SecondSet() {
    // Sixteen rooms for 24-pixel tiles, then fourteen for 21-pixel tiles.
    SetRecipe set{"Cellars", "Cellars", kAuthor, 2202, 0, {}};
    AddSlots(set,
             {{13, 11, 4, 4, 25},
              {14, 11, 4, 4, 25},
              {15, 12, 4, 4, 25},
              {16, 12, 5, 4, 25},
              {22, 11, 4, 5, 20},
              {24, 12, 4, 5, 20},
              {12, 18, 4, 4, 20}},
             {8, 1'000'000, 6, 0.35, 3'000'000, 1.3, 1.2});
    return set;
}

SetRecipe ThirdSet() {
    // Eighteen rooms for 21-pixel tiles, then twelve long or tall ones for
    // 18-pixel tiles. Four balls and few open pieces keep the large rooms
    // tight enough for the balls to meet and small enough to search in depth.
    SetRecipe set{"Galleries", "Galleries", kAuthor, 3303, 0, {}};
    AddSlots(set,
             {
                 {21, 10, 4, 6, 15},
                 {22, 11, 4, 6, 15},
                 {12, 18, 4, 6, 15},
                 {30, 8, 4, 6, 15},
                 {12, 21, 4, 6, 15},
             },
             {7, 600'000, 4, 0.35, 1'000'000, 1.3, 1.2});
    return set;
}

}  // namespace

std::vector<SetRecipe> ShippedSets() {
    return {FirstSet(), SecondSet(), ThirdSet()};
}

}  // namespace bp::leveltools
