// Recipes of the shipped level sets. Sizes are chosen for the game's tile
// sizes: the first set fits 24-pixel tiles (at most 18 x 16), the second uses
// 21- and 18-pixel tiles, the third boards just past 33 x 22 for 15-pixel tiles.
#include "tools/levels/SetRecipes.h"

namespace bp::leveltools {
namespace {

constexpr const char* kAuthor = "ballpush team";

struct Slot {
    int width;
    int height;
    int balls;
    int wallPercent;
    int minPushes;
};

LevelRecipe RecipeOf(const Slot& slot, std::size_t searchPositions, int candidates) {
    LevelRecipe recipe;
    recipe.shape.width = slot.width;
    recipe.shape.height = slot.height;
    recipe.shape.wallPercent = slot.wallPercent;
    recipe.shape.minFloorCells = (slot.width - 2) * (slot.height - 2) / 3;
    recipe.balls = slot.balls;
    recipe.minPushes = slot.minPushes;
    recipe.candidates = candidates;
    recipe.searchPositions = searchPositions;
    return recipe;
}

SetRecipe FirstSet() {
    // From a one-ball lesson in a tiny room to six balls in a full-size one.
    static constexpr Slot kSlots[] = {
        {7, 6, 1, 10, 2},    {8, 7, 1, 15, 4},    {9, 7, 1, 20, 6},    {9, 8, 2, 18, 6},
        {10, 8, 2, 20, 8},   {10, 9, 2, 20, 10},  {11, 9, 2, 22, 12},  {11, 9, 3, 20, 12},
        {12, 9, 3, 22, 14},  {12, 10, 3, 22, 15}, {12, 10, 3, 24, 16}, {13, 10, 3, 24, 18},
        {13, 10, 4, 22, 18}, {13, 11, 4, 24, 20}, {14, 10, 4, 24, 20}, {14, 11, 4, 24, 22},
        {14, 11, 4, 26, 24}, {15, 11, 4, 26, 24}, {15, 12, 4, 26, 26}, {15, 12, 5, 24, 24},
        {16, 12, 5, 26, 26}, {16, 12, 5, 26, 28}, {16, 13, 5, 28, 28}, {17, 13, 5, 28, 30},
        {17, 13, 5, 28, 30}, {17, 14, 6, 28, 30}, {18, 14, 6, 28, 32}, {18, 15, 6, 28, 32},
        {18, 16, 6, 30, 34}, {18, 16, 7, 30, 34},
    };
    SetRecipe set{"Tervasol1-1", "Tervasol 1-1", kAuthor, 1101, {}};
    for (const Slot& slot : kSlots) {
        set.levels.push_back(RecipeOf(slot, 600'000, 8));
    }
    return set;
}

SetRecipe WideSet() {
    // Twelve boards for 21-pixel tiles (up to 27 x 19), then eight for 18-pixel tiles.
    static constexpr Slot kSlots[] = {
        {20, 12, 4, 30, 20}, {21, 12, 4, 30, 20}, {21, 13, 4, 30, 22}, {22, 13, 5, 30, 22},
        {22, 14, 5, 32, 24}, {23, 14, 5, 32, 24}, {24, 14, 5, 32, 26}, {24, 15, 5, 32, 26},
        {25, 15, 6, 32, 26}, {25, 16, 6, 34, 28}, {26, 17, 6, 34, 28}, {27, 19, 6, 34, 30},
        {28, 17, 6, 34, 28}, {29, 18, 6, 34, 30}, {30, 18, 7, 34, 30}, {30, 19, 7, 36, 30},
        {31, 20, 7, 36, 32}, {32, 20, 7, 36, 32}, {33, 21, 8, 36, 32}, {33, 22, 8, 36, 34},
    };
    SetRecipe set{"Wide-Rooms", "Wide Rooms", kAuthor, 2202, {}};
    for (const Slot& slot : kSlots) {
        set.levels.push_back(RecipeOf(slot, 500'000, 4));
    }
    return set;
}

SetRecipe BigSet() {
    // Boards just past 33 x 22, so the game draws them with 15-pixel tiles; at most 37 x 25 keeps them
    // inside the 615 x 425 board area.
    static constexpr Slot kSlots[] = {
        {34, 23, 6, 36, 28}, {34, 23, 6, 36, 28},  {35, 23, 7, 36, 30},  {34, 24, 7, 36, 30},
        {35, 24, 7, 38, 30}, {36, 23, 7, 38, 30},  {36, 24, 8, 38, 32},  {35, 25, 8, 38, 32},
        {36, 25, 8, 38, 32}, {37, 24, 8, 40, 34},  {37, 24, 9, 40, 34},  {36, 25, 9, 40, 34},
        {37, 25, 9, 40, 34}, {37, 25, 10, 40, 36}, {37, 25, 10, 40, 36},
    };
    SetRecipe set{"Big-Halls", "Big Halls", kAuthor, 3303, {}};
    for (const Slot& slot : kSlots) {
        LevelRecipe recipe = RecipeOf(slot, 600'000, 3);
        // A tighter proof keeps every big level within the solver's ten-second goal.
        recipe.solverStates = 700'000;
        set.levels.push_back(recipe);
    }
    return set;
}

}  // namespace

std::vector<SetRecipe> ShippedSets() {
    return {FirstSet(), WideSet(), BigSet()};
}

}  // namespace bp::leveltools
