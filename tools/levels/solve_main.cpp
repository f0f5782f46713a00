// ballpush-solve: prints a LURD solution of one level of a level-set file, or
// with "all" a table of the solver's effort on every level of the set.
// Exit codes: 0 solved, 1 no solution within the limits, 2 bad arguments or input.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "generator/LevelPuzzle.h"
#include "levels/LevelReader.h"
#include "solver/PushRules.h"
#include "solver/Solver.h"
#include "tools/levels/GeneratorNames.h"

namespace {

using namespace bp::leveltools;

void PrintUsage() {
    std::fprintf(stderr,
                 "usage: ballpush-solve <set.slc> <level number | all> [--seconds S] [--states N]\n"
                 "Prints the solution in LURD letters (lower case: step, upper case: push).\n"
                 "With \"all\", prints a Markdown table of the positions the solver explores on each level:\n"
                 "to prove the fewest pushes, and to find the fewest moves for them as well.\n");
}

// Succeeds only if strtod consumes the whole text and the result is above zero: "60" and "2.5"
// pass, while "60s" stops at the s, and "0" and "-3" fail the last test. The value is written even
// on failure, so callers must check the result before using it.
bool ParsePositive(const char* text, double& value) {
    char* end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0' && value > 0;
}

// Only the LURD line goes to stdout; errors and statistics go to stderr, so the solution can be
// piped or redirected by itself.
int SolveOne(const Puzzle& puzzle, const SolverLimits& limits) {
    const SolveResult result = Solve(puzzle, limits);
    // Tested before found, so that a refused level exits with 2 instead of passing for a search
    // that ran out, which exits with 1.
    if (result.status == SolveStatus::BadInput) {
        std::fprintf(stderr, "ballpush-solve: the solver cannot take this level: %s\n",
                     result.reason.c_str());
        return 2;
    }
    if (!result.found) {
        std::fprintf(stderr, "ballpush-solve: no solution found (%s, %zu positions)\n", result.reason.c_str(),
                     result.statesSeen);
        return 1;
    }
    // The solution is replayed on the puzzle before it is printed. Both flags matter, since a
    // legal sequence can still end short of a solved position.
    const ReplayResult check = ReplayLurd(puzzle, result.lurd);
    if (!check.legal || !check.solved) {
        std::fprintf(stderr, "ballpush-solve: internal error, solution does not replay: %s\n",
                     check.problem.c_str());
        return 2;
    }
    std::printf("%s\n", result.lurd.c_str());
    std::fprintf(stderr, "moves %d, pushes %d%s%s, %zu positions\n", result.moves, result.pushes,
                 result.pushOptimal ? " (fewest pushes)" : "",
                 result.movesOptimal ? " (fewest moves for those pushes)" : "", result.statesSeen);
    return 0;
}

// The positions are what a change to the bound or the pruning shows in; the
// time depends on the machine, so it is left out.
int SolveEvery(const bp::levels::LevelSetContents& set, const SolverLimits& limits) {
    std::printf("| level | pushes | positions for the fewest pushes | positions with the fewest moves |\n");
    std::printf("|---:|---:|---:|---:|\n");
    // One unproven level sets this to 1 for the whole run; the loop still goes on to the remaining
    // levels, and none of them resets it.
    int status = 0;
    for (std::size_t n = 0; n < set.levels.size(); ++n) {
        const Puzzle puzzle = PuzzleFromLevel(set.levels[n]);
        // A copy, so the two runs differ only in fewestMoves and the second still gets the
        // caller's limits unchanged.
        SolverLimits pushesOnly = limits;
        pushesOnly.fewestMoves = false;
        const SolveResult proof = Solve(puzzle, pushesOnly);
        const SolveResult full = Solve(puzzle, limits);
        const auto mark = [](const SolveResult& r) {
            return r.status == SolveStatus::BadInput ? " (refused)" : r.pushOptimal ? "" : " (not proven)";
        };
        std::printf("| %zu | %d | %zu%s | %zu%s |\n", n + 1, full.pushes, proof.statesSeen, mark(proof),
                    full.statesSeen, mark(full));
        // Redirected output is usually block-buffered, so without the flush finished rows could
        // stay unseen during a long level.
        std::fflush(stdout);
        if (!proof.pushOptimal || !full.pushOptimal) {
            status = 1;
        }
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Options come in name and value pairs after the two fixed arguments: argc 3, 5 or 7 passes, 4
    // leaves a name without its value.
    if (argc < 3 || (argc - 3) % 2 != 0) {
        PrintUsage();
        return 2;
    }
    SolverLimits limits;
    for (int i = 3; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        double value = 0;
        if (!ParsePositive(argv[i + 1], value) || (option != "--seconds" && option != "--states")) {
            PrintUsage();
            return 2;
        }
        if (option == "--seconds") {
            limits.seconds = value;
        } else {
            limits.maxStates = static_cast<std::size_t>(value);
        }
    }
    const bool every = std::string(argv[2]) == "all";
    double levelValue = 0;
    // "all" skips the parsing. Otherwise the round trip through int rejects fractions: 2.5 becomes
    // 2 and no longer matches, while 3 stays 3.
    if (!every && (!ParsePositive(argv[2], levelValue) ||
                   levelValue != static_cast<double>(static_cast<int>(levelValue)))) {
        std::fprintf(stderr, "ballpush-solve: level number must be a whole number from 1, or \"all\"\n");
        return 2;
    }
    try {
        const bp::levels::LevelSetContents set = bp::levels::ReadLevelSet(argv[1]);
        if (every) {
            return SolveEvery(set, limits);
        }
        const auto number = static_cast<std::size_t>(levelValue);
        // The number is already whole and positive, so number - 1 cannot wrap below zero and only
        // the upper end needs a check: in a set of 10, level 10 reads index 9 and 11 is refused.
        if (number > set.levels.size()) {
            std::fprintf(stderr, "ballpush-solve: the set has %zu levels\n", set.levels.size());
            return 2;
        }
        return SolveOne(PuzzleFromLevel(set.levels[number - 1]), limits);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ballpush-solve: %s\n", error.what());
        return 2;
    }
}
