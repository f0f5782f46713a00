// The hint's answer time over every shipped level: at the start, halfway along the stored line, and at
// the first position of the line where a hidden trap is on offer (where a player is most likely to ask).
// A timed harness, one hint at a time on one core; prints each level's slowest answer and the worst of
// all. Goal: every answer within 0.25 s on the release build.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assist/Hint.h"
#include "generator/HiddenTraps.h"
#include "generator/LevelPuzzle.h"
#include "kernel/CellIndex.h"
#include "levels/LevelReader.h"
#include "solver/BoardPuzzle.h"
#include "tools/levels/SolutionsFile.h"

namespace {

using namespace bp;

// The board after the first `pushes` pushes of the line, the keeper where it stood for the next push.
kernel::Board BoardAfter(const levels::LevelRows& level, const std::string& lurd, int pushes) {
    kernel::Board board = levels::PlaceLevelRows(level, "(level)", 1);
    int made = 0;
    for (const char letter : lurd) {
        const auto move = kernel::ParseMoveLetter(letter);
        if (!move || (move->push && made == pushes)) {
            break;
        }
        const kernel::CellPos next = kernel::Neighbour(board.keeper, move->direction);
        if (move->push) {
            board.SetCode(kernel::Neighbour(next, move->direction), kernel::CellCode::Ball);
            ++made;
        }
        board.SetCode(next, kernel::CellCode::Keeper);
        board.SetCode(board.keeper, board.VacatedCode(board.keeper));
        board.keeper = next;
    }
    return board;
}

// The seconds the hint takes; a position the hint does not answer with a push counts as a failure of
// the sweep (the positions are all on a solving line).
double SecondsForHint(const kernel::Board& board, bool& answered) {
    const auto began = std::chrono::steady_clock::now();
    const assist::Hint hint = assist::FindHint(board, assist::kHintSeconds, nullptr);
    answered = answered && hint.status == assist::HintStatus::Push;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

}  // namespace

int main() {
    const std::filesystem::path root(BALLPUSH_SOURCE_DIR);
    double worst = 0;
    std::string worstWhere;
    std::vector<std::filesystem::path> sets;
    for (const auto& entry : std::filesystem::directory_iterator(root / "data" / "Levels")) {
        if (entry.path().extension() == ".slc") {
            sets.push_back(entry.path());
        }
    }
    std::sort(sets.begin(), sets.end());
    std::printf("| set | level | start s | halfway s | first trap s |\n|---|---|---|---|---|\n");
    for (const auto& path : sets) {
        const std::string set = path.stem().string();
        const levels::LevelSetContents contents = levels::ReadLevelSet(path.string());
        const auto lines = leveltools::ReadSolutionsFile(
            (root / "tools" / "levels" / "solutions" / (set + ".txt")).string());
        for (std::size_t i = 0; i < contents.levels.size() && i < lines.size(); ++i) {
            const levels::LevelRows& level = contents.levels[i];
            const std::string& lurd = lines[i].lurd;
            const solver::Puzzle puzzle = generator::PuzzleFromLevel(level);
            const solver::PushGraph graph(puzzle);
            generator::PositionSpace space(graph);
            const generator::TrapCount traps =
                generator::CountHiddenTraps(space, {puzzle.balls, puzzle.keeper}, lurd, 300'000);
            bool answered = true;
            const double atStart = SecondsForHint(BoardAfter(level, lurd, 0), answered);
            const double halfway = SecondsForHint(BoardAfter(level, lurd, lines[i].pushes / 2), answered);
            const double atTrap = traps.firstTrapPush >= 0
                                      ? SecondsForHint(BoardAfter(level, lurd, traps.firstTrapPush), answered)
                                      : 0.0;
            std::printf("| %s | %zu | %.3f | %.3f | %.3f |%s\n", set.c_str(), i + 1, atStart, halfway, atTrap,
                        answered ? "" : " no push found");
            const double slowest = std::max({atStart, halfway, atTrap});
            if (slowest > worst) {
                worst = slowest;
                worstWhere = set + " " + std::to_string(i + 1);
            }
        }
    }
    std::printf("\nworst answer: %.3f s (%s); goal 0.25 s\n", worst, worstWhere.c_str());
    return 0;
}
