// The recipes of the level sets the game ships: each set a character of its own, given as slots of room
// size, ball count and hole layout, each slot filling a number of the set's levels. Rebuilding a set
// from its recipe gives the same files every time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "generator/LevelGenerator.h"
#include "tools/levels/GeneratorNames.h"

namespace bp::leveltools {

struct SlotRecipe {
    LevelRecipe level;
    int count = 1;  // levels of the set taken from this slot
};

struct SetRecipe {
    std::string name;  // file name without extension: letters, digits and '-', at most 14
    std::string title;
    std::string author;
    std::uint64_t seed = 0;
    std::size_t lessons = 0;  // the first slots' levels, kept first and in slot order
    std::vector<SlotRecipe> slots;
    // Levels that pass the gates kept in the pool per place in the set, so the set maker has a choice
    // that meets the set's own gates (medians, hole layouts, no near copies).
    int poolFactor = 2;

    std::size_t LevelCount() const;
    // The seed of a slot's n-th try.
    std::uint64_t SeedOf(std::size_t slot, std::uint64_t attempt) const {
        return seed * 1'000'000 + slot * 10'000 + attempt;
    }
};

std::vector<SetRecipe> ShippedSets();

}  // namespace bp::leveltools
