// Choosing a set's levels from its pool: the levels that pass every gate of one level are picked slot by
// slot so that the set as a whole passes its own gates, and ordered by the effort they take.
#pragma once

#include <optional>
#include <vector>

#include "generator/LevelQuality.h"
#include "tools/levels/LevelPool.h"
#include "tools/levels/SetRecipes.h"

namespace bp::leveltools {

// A designed level of the pool with its measures, and whether it passes every gate of one level.
struct Measured {
    PoolEntry entry;
    generator::LevelQuality quality;
    bool passes = false;
};

Measured MeasureEntry(const PoolEntry& entry, bool lesson);

// The designed levels of the pool that belong to the recipe's slots, measured.
std::vector<Measured> MeasurePool(const SetRecipe& recipe, const std::vector<PoolEntry>& pool);

// The levels of the set in their order: the lessons, then the rest from the least effort to the most.
// Nothing when the pool cannot give a set that passes every set gate; what held it back is said on
// standard error.
// The levels point into `measured`, which is put in the order it is looked at.
std::optional<std::vector<const Measured*>> AssembleSet(const SetRecipe& recipe,
                                                        std::vector<Measured>& measured);

// The number of levels the lessons take at the start of the set.
std::size_t LessonLevels(const SetRecipe& recipe);

}  // namespace bp::leveltools
