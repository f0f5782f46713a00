// ballpush-levelgen: rebuilds one shipped level set from its recipe and writes
// the set file, the par file the game reads beside it, and the file of stored
// solutions ("<level> <pushes> proven <LURD>" a line).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <optional>
#include <string>

#include "generator/LevelPuzzle.h"
#include "generator/LevelQuality.h"
#include "generator/LineTrim.h"
#include "levels/LevelReader.h"
#include "levels/LevelSetWriter.h"
#include "players/AtomicFile.h"
#include "solver/PushRules.h"
#include "solver/Solver.h"
#include "tools/levels/LevelPool.h"
#include "tools/levels/SetAssembly.h"
#include "tools/levels/SetRecipes.h"
#include "tools/levels/SolutionsFile.h"

namespace {

using namespace bp::leveltools;

void PrintUsage() {
    std::fprintf(
        stderr,
        "usage: ballpush-levelgen --fill <set name> <pool file> [minutes] [slot]\n"
        "       ballpush-levelgen --assemble <set name> <pool file> <levels folder> <solutions folder>\n"
        "       ballpush-levelgen --survey <set name> <pool file>\n"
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

double SecondsSince(std::chrono::steady_clock::time_point began) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// Tries new seeds, the neediest slot first, until every slot has the recipe's pool factor times as many
// levels that pass the gates as the set takes from it, or the time is up. Every try goes to the pool at
// once. Given one slot, only that slot is filled: one process a slot can then fill a pool side by side,
// each slot's seeds still following one another, and every try still a line of its own in the file.
int Fill(const SetRecipe& recipe, const std::string& poolPath, double minutes,
         std::optional<std::size_t> onlySlot) {
    const auto began = std::chrono::steady_clock::now();
    std::vector<PoolEntry> pool = ReadPool(poolPath);
    if (onlySlot) {
        // The other slots are not this process's business: measuring them would only cost time.
        std::erase_if(pool,
                      [&](const PoolEntry& entry) { return entry.slot != static_cast<int>(*onlySlot); });
    }
    std::vector<std::uint64_t> tries(recipe.slots.size(), 0);
    std::vector<int> passing(recipe.slots.size(), 0);
    for (const PoolEntry& entry : pool) {
        if (entry.slot >= 0 && static_cast<std::size_t>(entry.slot) < recipe.slots.size()) {
            const auto slot = static_cast<std::size_t>(entry.slot);
            tries[slot] = std::max(tries[slot], entry.seed - recipe.SeedOf(slot, 0) + 1);
        }
    }
    for (const Measured& measured : MeasurePool(recipe, pool)) {
        passing[static_cast<std::size_t>(measured.entry.slot)] += measured.passes ? 1 : 0;
    }
    const auto wanted = [&](std::size_t slot) {
        return slot < recipe.lessons ? recipe.slots[slot].count
                                     : recipe.poolFactor * recipe.slots[slot].count;
    };
    // The slot furthest from its share of passing levels goes next: the set can be assembled only once
    // every slot has its levels, so the slot that passes least is the one to spend the time on. Each
    // slot's seeds follow one another whatever the order, so the pool stays reproducible.
    const auto filled = [&](std::size_t slot) { return static_cast<double>(passing[slot]) / wanted(slot); };
    const auto neediest = [&]() -> std::optional<std::size_t> {
        std::optional<std::size_t> pick;
        for (std::size_t slot = 0; slot < recipe.slots.size(); ++slot) {
            const bool mine = !onlySlot || slot == *onlySlot;
            if (mine && passing[slot] < wanted(slot) && (!pick || filled(slot) < filled(*pick))) {
                pick = slot;
            }
        }
        return pick;
    };
    while (const std::optional<std::size_t> next = neediest()) {
        const std::size_t slot = *next;
        if (SecondsSince(began) > minutes * 60) {
            std::fprintf(stderr, "%s: time is up\n", recipe.name.c_str());
            return 3;
        }
        const auto tryBegan = std::chrono::steady_clock::now();
        PoolEntry entry{static_cast<int>(slot), recipe.SeedOf(slot, tries[slot]++), false, {}, 0, {}};
        if (std::optional<DesignedLevel> level = DesignLevel(recipe.slots[slot].level, entry.seed)) {
            entry.designed = true;
            entry.level = level->level;
            // Cut again now the board may take larger tiles, to the recipe's own limit of dead floor:
            // the default limit let a hall searched within the set's median leave it.
            if (std::optional<bp::levels::LevelRows> trimmed =
                    TrimToLine(level->level, level->solution, recipe.slots[slot].level.trimDeadShare)) {
                entry.level = std::move(*trimmed);
            }
            entry.pushes = level->pushes;
            entry.lurd = level->solution;
        }
        AppendToPool(poolPath, entry);
        std::string verdict = "no level";
        if (entry.designed) {
            const Measured measured = MeasureEntry(entry, slot < recipe.lessons);
            passing[slot] += measured.passes ? 1 : 0;
            const std::vector<std::string> failed =
                LevelGateFailures(measured.quality, slot < recipe.lessons);
            verdict = failed.empty() ? "passes" : failed.front() + (failed.size() > 1 ? " ..." : "");
        }
        std::fprintf(stderr, "%s slot %zu seed %llu: %s (%d of %d pass, %.0f s)\n", recipe.name.c_str(),
                     slot + 1, static_cast<unsigned long long>(entry.seed), verdict.c_str(), passing[slot],
                     wanted(slot), SecondsSince(tryBegan));
    }
    return 0;
}

// Counts, slot by slot, the tries of a pool, the levels that pass, and every gate the others fail: where
// a recipe wastes its time.
int Survey(const SetRecipe& recipe, const std::string& poolPath) {
    const std::vector<PoolEntry> pool = ReadPool(poolPath);
    for (std::size_t slot = 0; slot < recipe.slots.size(); ++slot) {
        int tries = 0;
        int designed = 0;
        int passing = 0;
        int withinMedians = 0;
        // Of each passing level: dead floor and solvable positions in percent, median hidden traps per ball.
        std::string passingShares;
        std::map<std::string, int> failures;
        std::map<std::string, int> passingShapes;  // a set may hold only so many of one hole layout
        for (const PoolEntry& entry : pool) {
            if (entry.slot != static_cast<int>(slot)) {
                continue;
            }
            ++tries;
            if (!entry.designed) {
                continue;
            }
            ++designed;
            const Measured measured = MeasureEntry(entry, slot < recipe.lessons);
            passing += measured.passes ? 1 : 0;
            withinMedians += measured.passes && WithinEveryMedian(measured.quality) ? 1 : 0;
            if (measured.passes) {
                char shares[48];
                std::snprintf(shares, sizeof shares, " %.0f/%.0f/%.1f", measured.quality.deadShare * 100,
                              measured.quality.solvable.Share() * 100, measured.quality.TrapsPerBall());
                passingShares += shares;
                ++passingShapes[measured.quality.holeShape];
            }
            for (const std::string& failure : LevelGateFailures(measured.quality, slot < recipe.lessons)) {
                // Numbers left out, so alike failures count together.
                std::string kind;
                for (const char c : failure) {
                    if ((c < '0' || c > '9') && c != '.') {
                        kind += c;
                    }
                }
                ++failures[kind];
            }
        }
        std::printf("%s slot %zu: %d tries, %d designed, %d pass (%d within all four medians)\n",
                    recipe.name.c_str(), slot + 1, tries, designed, passing, withinMedians);
        if (!passingShares.empty()) {
            std::printf("    passing, dead floor %% / solvable %% / traps per ball:%s\n",
                        passingShares.c_str());
        }
        for (const auto& [shape, count] : passingShapes) {
            std::printf("    %3d passing with hole layout %s\n", count, shape.c_str());
        }
        for (const auto& [kind, count] : failures) {
            std::printf("    %3d %s\n", count, kind.c_str());
        }
    }
    return 0;
}

// Picks the set from the pool (see SetAssembly) and writes the set file, its par file and its stored
// solutions.
int Assemble(const SetRecipe& recipe, const std::string& poolPath, const std::string& levelsFolder,
             const std::string& solutionsFolder) {
    std::vector<Measured> measured = MeasurePool(recipe, ReadPool(poolPath));
    const std::optional<std::vector<const Measured*>> chosen = AssembleSet(recipe, measured);
    if (!chosen) {
        return 1;
    }
    bp::levels::LevelSetContents set{recipe.title, recipe.author, {}};
    std::string solutions;
    std::string par = "# Fewest pushes that solve each level of " + recipe.name +
                      ": \"proven\" when no line with fewer exists.\n";
    for (std::size_t n = 0; n < chosen->size(); ++n) {
        const Measured& level = *(*chosen)[n];
        set.levels.push_back(level.entry.level);
        // Every push count is the depth at which the breadth-first backward search first met the start,
        // so no line with fewer pushes exists.
        const StoredSolution stored{static_cast<int>(n + 1), level.entry.pushes, true, level.entry.lurd};
        solutions += FormatSolutionLine(stored) + "\n";
        par += std::to_string(stored.level) + " " + std::to_string(stored.pushes) + " proven\n";
    }
    bp::players::WriteTextAtomically(levelsFolder + "/" + recipe.name + ".slc",
                                     bp::levels::FormatLevelSet(set));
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
            std::printf("%s (%zu levels, %zu slots)\n", recipe.name.c_str(), recipe.LevelCount(),
                        recipe.slots.size());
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
    const bool fill = argc >= 4 && argc <= 6 && std::string(argv[1]) == "--fill";
    const bool assemble = argc == 6 && std::string(argv[1]) == "--assemble";
    const bool survey = argc == 4 && std::string(argv[1]) == "--survey";
    if (!fill && !assemble && !survey) {
        PrintUsage();
        return 2;
    }
    const auto found = std::find_if(recipes.begin(), recipes.end(),
                                    [&](const SetRecipe& recipe) { return recipe.name == argv[2]; });
    if (found == recipes.end()) {
        std::fprintf(stderr, "ballpush-levelgen: no set named %s (try --list)\n", argv[2]);
        return 2;
    }
    try {
        if (fill) {
            std::optional<std::size_t> slot;
            if (argc == 6) {
                const long number = std::atol(argv[5]);  // counted from 1, as the fill's messages do
                if (number < 1 || static_cast<std::size_t>(number) > found->slots.size()) {
                    std::fprintf(stderr, "ballpush-levelgen: %s has slots 1 to %zu\n", argv[2],
                                 found->slots.size());
                    return 2;
                }
                slot = static_cast<std::size_t>(number - 1);
            }
            return Fill(*found, argv[3], argc >= 5 ? std::atof(argv[4]) : 1e9, slot);
        }
        if (survey) {
            return Survey(*found, argv[3]);
        }
        return Assemble(*found, argv[3], argv[4], argv[5]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ballpush-levelgen: %s\n", error.what());
        return 2;
    }
}
