// The recipes of the level sets the game ships: sizes, ball counts and seeds.
// Rebuilding a set from its recipe gives the same file every time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/levels/LevelGenerator.h"

namespace bp::leveltools {

struct SetRecipe {
    std::string name;  // file name without extension: letters, digits and '-', at most 14
    std::string title;
    std::string author;
    std::uint64_t seed = 0;
    std::size_t lessons = 0;  // the first levels, kept in recipe order
    std::vector<LevelRecipe> levels;
};

std::vector<SetRecipe> ShippedSets();

}  // namespace bp::leveltools
