// ballpush-levelgen: rebuilds one shipped level set from its recipe and writes
// the set file, the par file the game reads beside it, and the file of stored
// solutions ("<level> <pushes> proven <LURD>" a line).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "solver/PushRules.h"
#include "solver/Solver.h"
#include "tools/levels/LevelPuzzle.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetWriter.h"
#include "players/AtomicFile.h"
#include "tools/levels/LineTrim.h"
#include "tools/levels/SetRecipes.h"
#include "tools/levels/SolutionsFile.h"

namespace {

using namespace bp::leveltools;

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: ballpush-levelgen <set name> <levels folder> <solutions folder>\n"
                 "       ballpush-levelgen --list\n"
                 "       ballpush-levelgen --trim <set.slc> <solutions.txt>\n"
                 "       ballpush-levelgen --try <width> <height> <balls> <seed> [rooms] [positions]\n");
}

void Report(const char* what, const DesignedLevel& level, double seconds) {
    std::fprintf(
        stderr,
        "%s -> %dx%d, %d balls, %d pushes (bound %d, ratio %.2f), %d moves%s, %d changes, %d reruns, "
        "dead %.0f%%, score %.0f (%.1f s)\n",
        what, level.level.width, level.level.height, level.balls, level.pushes, level.lowerBound,
        static_cast<double>(level.pushes) / std::max(1, level.lowerBound), level.moves,
        level.movesProven ? "" : " (walks not proven shortest)", level.ballChanges, level.reruns,
        level.deadShare * 100, level.score, seconds);
}

constexpr int kAttempts = 6;
constexpr int kDullRetries = 3;  // attempts after which a dull level is taken

bool IsDull(const DesignedLevel& level, const LevelRecipe& recipe) {
    return level.pushes < recipe.dullRatio * std::max(1, level.lowerBound);
}

double SecondsSince(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

int Generate(const SetRecipe& recipe, const std::string& levelsFolder, const std::string& solutionsFolder) {
    std::vector<DesignedLevel> designed;
    for (std::size_t i = 0; i < recipe.levels.size(); ++i) {
        const auto began = std::chrono::steady_clock::now();
        // A recipe whose rooms all fall short is retried with fresh seeds and
        // a lower push target rather than leaving a gap; a dull level is
        // designed again a few times and kept only when nothing better comes.
        std::optional<DesignedLevel> level;
        std::optional<DesignedLevel> dull;
        for (int attempt = 0; attempt < kAttempts && !level; ++attempt) {
            LevelRecipe relaxed = recipe.levels[i];
            relaxed.minPushes = std::max(1, relaxed.minPushes * (kAttempts - attempt) / kAttempts);
            std::optional<DesignedLevel> made =
                DesignLevel(relaxed, (recipe.seed * 1000 + i) * 4 + static_cast<std::uint64_t>(attempt));
            if (!made || !IsDull(*made, relaxed)) {
                level = std::move(made);
            } else if (!dull) {
                dull = std::move(made);
            } else if (attempt >= kDullRetries) {
                break;
            }
        }
        if (!level) {
            level = std::move(dull);
        }
        if (!level) {
            std::fprintf(stderr, "%s: recipe %zu gave no acceptable level (%.1f s)\n", recipe.name.c_str(),
                         i + 1, SecondsSince(began));
            return 1;
        }
        const std::string what = recipe.name + ": recipe " + std::to_string(i + 1);
        Report(what.c_str(), *level, SecondsSince(began));
        if (std::optional<bp::levels::LevelRows> trimmed = TrimToLine(level->level, level->solution)) {
            level->level = std::move(*trimmed);
        }
        designed.push_back(std::move(*level));
    }
    // Lessons stay first; the rest goes from easier to harder.
    std::stable_sort(designed.begin() + static_cast<std::ptrdiff_t>(recipe.lessons), designed.end(),
                     [](const DesignedLevel& a, const DesignedLevel& b) { return a.score < b.score; });
    bp::levels::LevelSetContents set{recipe.title, recipe.author, {}};
    std::string solutions;
    std::string par = "# Fewest pushes that solve each level of " + recipe.name +
                      ": \"proven\" when no line with fewer exists.\n";
    for (std::size_t n = 0; n < designed.size(); ++n) {
        set.levels.push_back(designed[n].level);
        // Every push count is the depth at which the breadth-first backward search
        // first met the start, so no line with fewer pushes exists.
        const StoredSolution stored{static_cast<int>(n + 1), designed[n].pushes, true, designed[n].solution};
        solutions += FormatSolutionLine(stored) + "\n";
        par += std::to_string(stored.level) + " " + std::to_string(stored.pushes) + " proven\n";
    }
    bp::players::WriteTextAtomically(levelsFolder + "/" + recipe.name + ".slc", bp::levels::FormatLevelSet(set));
    bp::players::WriteTextAtomically(levelsFolder + "/" + recipe.name + ".par", par);
    bp::players::WriteTextAtomically(solutionsFolder + "/" + recipe.name + ".txt", solutions);
    return 0;
}

// The last step of a rebuild, for sets made before it: every level is trimmed
// to its stored line. The solver checks that the pushes and moves stay.
int Trim(const std::string& setPath, const std::string& solutionsPath) {
    bp::levels::LevelSetContents set = bp::levels::ReadLevelSet(setPath);
    const std::vector<StoredSolution> solutions = ReadSolutionsFile(solutionsPath);
    if (solutions.size() != set.levels.size()) {
        std::fprintf(stderr, "ballpush-levelgen: %zu levels but %zu solutions\n", set.levels.size(),
                     solutions.size());
        return 1;
    }
    for (std::size_t i = 0; i < set.levels.size(); ++i) {
        const std::optional<bp::levels::LevelRows> trimmed = TrimToLine(set.levels[i], solutions[i].lurd);
        if (!trimmed) {
            std::fprintf(stderr, "level %zu: kept as it is\n", i + 1);
            continue;
        }
        const Puzzle before = PuzzleFromLevel(set.levels[i]);
        const Puzzle after = PuzzleFromLevel(*trimmed);
        SolverLimits limits;
        limits.knownPushes = solutions[i].pushes;
        limits.seconds = 300;
        const SolveResult solved = Solve(after, limits);
        const ReplayResult stored = ReplayLurd(after, solutions[i].lurd);
        if (!solved.found || solved.pushes != solutions[i].pushes ||
            (solved.movesOptimal && solved.moves != stored.moves)) {
            std::fprintf(stderr, "level %zu: the solver disagrees with the stored line after trimming\n",
                         i + 1);
            return 1;
        }
        const auto floorOf = [](const Puzzle& p) { return std::count(p.floor.begin(), p.floor.end(), 1); };
        std::fprintf(stderr, "level %zu: %dx%d -> %dx%d, floor %td -> %td\n", i + 1, before.width,
                     before.height, after.width, after.height, floorOf(before), floorOf(after));
        set.levels[i] = *trimmed;
    }
    bp::players::WriteTextAtomically(setPath, bp::levels::FormatLevelSet(set));
    return 0;
}

// One level from a one-off recipe, for trying out sizes and budgets.
int Try(char** argv, int argc) {
    LevelRecipe recipe;
    recipe.shape.width = std::atoi(argv[2]);
    recipe.shape.height = std::atoi(argv[3]);
    recipe.balls = std::atoi(argv[4]);
    recipe.shape.minFloorCells = recipe.balls * 5 + 8;
    if (argc > 6) {
        recipe.rooms = std::atoi(argv[6]);
    }
    if (argc > 7) {
        recipe.searchPositions = static_cast<std::size_t>(std::atol(argv[7]));
    }
    const auto began = std::chrono::steady_clock::now();
    const std::optional<DesignedLevel> level = DesignLevel(recipe, std::strtoull(argv[5], nullptr, 10));
    if (!level) {
        std::fprintf(stderr, "no level (%.1f s)\n", SecondsSince(began));
        return 1;
    }
    Report("try", *level, SecondsSince(began));
    for (const std::string& row : level->level.rows) {
        std::printf("%s\n", row.c_str());
    }
    std::printf("%s\n", level->solution.c_str());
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
    if (argc == 4 && std::string(argv[1]) == "--trim") {
        try {
            return Trim(argv[2], argv[3]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "ballpush-levelgen: %s\n", error.what());
            return 2;
        }
    }
    if (argc >= 6 && std::string(argv[1]) == "--try") {
        return Try(argv, argc);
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
