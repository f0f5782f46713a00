// ballpush-levelgates: the quality gates of one level set, measured on its stored lines. Prints a
// Markdown table with one row per level, the set's own measures, and the gates each level and the set fail;
// exit code 0 when every gate passes, 1 when one fails, 2 for bad arguments or a file it cannot read.
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "generator/LevelQuality.h"
#include "levels/LevelReader.h"
#include "tools/levels/SolutionsFile.h"

using namespace bp::leveltools;

namespace {

// Unknown breaks out to the shared "?" return, which also catches a value outside the enumerators.
// Leaving out a default case lets a compiler warn when SerialAnswer gains an enumerator.
const char* SerialText(SerialAnswer answer) {
    switch (answer) {
        case SerialAnswer::Serial:
            return "yes";
        case SerialAnswer::NotSerial:
            return "no";
        case SerialAnswer::Unknown:
            break;
    }
    return "?";
}

// The separator goes in front of an item once text holds something, so {"a", "b"} gives "a; b"
// with no trailing separator. An empty list gives an empty string, which leaves the fails cell of
// a passing level blank.
std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : "; ") + item;
    }
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: ballpush-levelgates <set.slc> <solutions.txt> [lessons]\n");
        return 2;
    }
    try {
        const bp::levels::LevelSetContents set = bp::levels::ReadLevelSet(argv[1]);
        const std::vector<StoredSolution> solutions = ReadSolutionsFile(argv[2]);
        // Counts the leading levels to be judged as lessons; without the argument it is 0 and no
        // level is. Text that does not start with a number makes std::stoul throw, which ends in
        // the catch below with exit code 2.
        const std::size_t lessons = argc == 4 ? std::stoul(argv[3]) : 0;
        // Levels and stored lines are paired by position, so equal counts are what keeps
        // solutions[i] in range in the loop.
        if (solutions.size() != set.levels.size()) {
            std::fprintf(stderr, "ballpush-levelgates: %zu levels but %zu solutions\n", set.levels.size(),
                         solutions.size());
            return 2;
        }
        // The header, the separator row and the row format in the loop must keep the same columns
        // in the same order.
        std::printf(
            "| level | balls | pushes | bound | depth | ball by ball | traps | traps/ball | solvable | "
            "floor used | fewest pushes of a ball | dead | stray walls | ball by a hole | keeper wedged | "
            "hole "
            "layout | effort | fails |\n");
        std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n");
        // Holds one entry per level in set order. MeasureSet and SetGateFailures get this vector
        // together with the lesson count, so a skipped or reordered level would shift which
        // entries count as lessons.
        std::vector<LevelQuality> quality;
        bool allPass = true;
        for (std::size_t i = 0; i < set.levels.size(); ++i) {
            const auto began = std::chrono::steady_clock::now();
            quality.push_back(MeasureLevel(set.levels[i], solutions[i].lurd, {}));
            // This reference points into the vector and is valid only until the next push_back.
            const LevelQuality& q = quality.back();
            // The index is zero-based: with lessons = 2, levels 1 and 2 are judged as lessons and
            // level 3 is the first that is not.
            const std::vector<std::string> failed = LevelGateFailures(q, i < lessons);
            // A failing level only clears the flag; the loop goes on, so the table still gets its
            // remaining rows.
            allPass = allPass && failed.empty();
            // Shares are fractions and become percent here, so 0.42 prints as 42 %. "(part)" marks
            // a solvable share whose count was not complete.
            std::printf(
                "| %zu | %d | %d | %d | %.2f | %s | %d | %.1f | %.0f %%%s | %.0f %% | %d | %.0f %% | %d | %s "
                "| "
                "%s | %s | %zu | %s |\n",
                i + 1, q.balls, q.pushes, q.bound, q.depth, SerialText(q.serial), q.traps.traps,
                q.TrapsPerBall(), q.solvable.Share() * 100, q.solvable.complete ? "" : " (part)",
                q.use.touchedShare * 100, q.fewestBallPushes, q.deadShare * 100, q.strayPillars,
                q.ballOnePushFromHole ? "yes" : "no", q.keeperWedged ? "yes" : "no", q.holeShape.c_str(),
                q.effort, Join(failed).c_str());
            // Timings go to stderr, so redirected standard output holds just the report.
            std::fprintf(stderr, "level %zu measured in %.1f s\n", i + 1,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        }
        const SetMeasures measures = MeasureSet(quality, lessons);
        std::printf("\n| over the levels after the lessons | |\n|---|---|\n");
        std::printf("| median hidden traps per ball | %.1f |\n", measures.medianTrapsPerBall);
        std::printf("| median solvable positions | %.0f %% |\n", measures.medianSolvable * 100);
        std::printf("| median floor used | %.0f %% |\n", measures.medianTouched * 100);
        std::printf("| median dead floor | %.0f %% |\n", measures.medianDead * 100);
        std::printf("| balls pushed two times or fewer | %d |\n", measures.fewPushBalls);
        // Capping lessons at the number of levels keeps the unsigned subtraction from wrapping: 3
        // levels with lessons = 5 gives 3 - 3 = 0.
        std::printf("| levels of the commonest hole layout | %d of %zu (%s) |\n",
                    measures.commonestShapeLevels, quality.size() - std::min(lessons, quality.size()),
                    measures.commonestShape.c_str());
        std::printf("| rank correlation of level number and effort | %.2f |\n", measures.rankCorrelation);
        const std::vector<std::string> setFailed = SetGateFailures(set.levels, quality, lessons);
        std::printf("\nSet gates: %s\n", setFailed.empty() ? "all pass" : Join(setFailed).c_str());
        return allPass && setFailed.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "ballpush-levelgates: %s\n", error.what());
        return 2;
    }
}
