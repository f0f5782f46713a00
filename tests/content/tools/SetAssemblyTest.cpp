// Picking a set from a pool: a slot is never left short while another slot could give up a hole layout
// both want for one of its own spare levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tools/levels/SetAssembly.h"
#include "tools/levels/SetRecipes.h"

namespace {

using namespace bp::leveltools;

// A level after the lessons that passes the set's medians, in a straight corridor of its own length:
// corridors of lengths far enough apart are never near copies.
Measured Passing(int slot, int length, const std::string& holeShape, double rank) {
    Measured level;
    level.entry.slot = slot;
    level.entry.designed = true;
    const std::string wall(static_cast<std::size_t>(length + 2), '#');
    level.entry.level = {
        length + 2, 3, {wall, "#@" + std::string(static_cast<std::size_t>(length - 1), ' ') + "#", wall}};
    level.quality.balls = 2;
    level.quality.traps.traps = 6;
    level.quality.solvable = {100, 60, true};
    level.quality.use.touchedShare = 0.8;
    level.quality.deadShare = 0.2;
    level.quality.holeShape = holeShape;
    level.quality.depth = rank;  // the pool is looked at best first
    level.quality.effort = static_cast<std::size_t>(length) * 100;
    level.passes = true;
    return level;
}

TEST(SetAssemblyTest, ASlotShortOfAHoleLayoutGetsItFromASlotWithLevelsToSpare) {
    SetRecipe recipe;
    recipe.name = "Test";
    recipe.slots = {{{}, 2}, {{}, 3}};  // five levels: one of each hole layout at most
    // The first slot's best level takes layout X, which the second slot cannot do without; the first
    // slot has a level of layout Z to spare.
    std::vector<Measured> pool{
        Passing(0, 3, "X", 9),  Passing(0, 5, "Y", 8),  Passing(0, 8, "Z", 1),
        Passing(1, 12, "X", 7), Passing(1, 18, "V", 6), Passing(1, 27, "W", 5),
    };
    const std::optional<std::vector<const Measured*>> set = AssembleSet(recipe, pool);
    ASSERT_TRUE(set.has_value());
    std::vector<std::string> picked;
    for (const Measured* level : *set) {
        picked.push_back(std::to_string(level->entry.slot) + level->quality.holeShape);
    }
    std::sort(picked.begin(), picked.end());
    EXPECT_EQ(picked, (std::vector<std::string>{"0Y", "0Z", "1V", "1W", "1X"}));
}

}  // namespace
