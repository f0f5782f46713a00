// ballpush-levelgen: rebuilds one shipped level set from its recipe and writes
// the set file and the file of stored solutions (one "<level> <LURD>" a line).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "tools/levels/LevelSetFile.h"
#include "tools/levels/SetRecipes.h"

namespace {

using namespace bp::leveltools;

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: ballpush-levelgen <set name> <levels folder> <solutions folder>\n"
                 "       ballpush-levelgen --list\n");
}

int Generate(const SetRecipe& recipe, const std::string& levelsFolder, const std::string& solutionsFolder) {
    std::vector<DesignedLevel> designed;
    for (std::size_t i = 0; i < recipe.levels.size(); ++i) {
        const auto began = std::chrono::steady_clock::now();
        // A recipe whose rooms all fall short of its push target is retried
        // with fresh seeds and a lower target rather than leaving a gap.
        std::optional<DesignedLevel> level;
        for (int attempt = 0; attempt < 3 && !level; ++attempt) {
            LevelRecipe relaxed = recipe.levels[i];
            relaxed.minPushes = std::max(1, relaxed.minPushes * (2 - attempt) / 2);
            level = DesignLevel(relaxed, (recipe.seed * 1000 + i) * 4 + static_cast<std::uint64_t>(attempt));
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        if (!level) {
            std::fprintf(stderr, "%s: recipe %zu gave no acceptable level (%.1f s)\n", recipe.name.c_str(),
                         i + 1, seconds);
            return 1;
        }
        std::fprintf(stderr, "%s: recipe %zu -> %dx%d, %d balls, %d pushes, %d moves (%.1f s)\n",
                     recipe.name.c_str(), i + 1, level->level.width, level->level.height, level->balls,
                     level->pushes, level->moves, seconds);
        designed.push_back(std::move(*level));
    }
    std::stable_sort(designed.begin(), designed.end(), [](const DesignedLevel& a, const DesignedLevel& b) {
        return DifficultyOf(a) < DifficultyOf(b);
    });
    LevelSet set{recipe.title, recipe.author, {}};
    std::string solutions;
    for (std::size_t n = 0; n < designed.size(); ++n) {
        set.levels.push_back(designed[n].level);
        solutions += std::to_string(n + 1) + " " + designed[n].solution + "\n";
    }
    WriteFileAtomically(levelsFolder + "/" + recipe.name + ".slc", FormatLevelSet(set));
    WriteFileAtomically(solutionsFolder + "/" + recipe.name + ".txt", solutions);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<SetRecipe> recipes = ShippedSets();
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const SetRecipe& recipe : recipes) {
            std::printf("%s (%zu levels)\n", recipe.name.c_str(), recipe.levels.size());
        }
        return 0;
    }
    if (argc != 4) {
        PrintUsage();
        return 2;
    }
    const auto found = std::find_if(recipes.begin(), recipes.end(),
                                    [&](const SetRecipe& recipe) { return recipe.name == argv[1]; });
    if (found == recipes.end()) {
        std::fprintf(stderr, "ballpush-levelgen: no set named %s (try --list)\n", argv[1]);
        return 2;
    }
    try {
        return Generate(*found, argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ballpush-levelgen: %s\n", error.what());
        return 2;
    }
}
