// Recording solves and keeping Records.dat in step with the registry.
#include "core/Records.h"

#include <ctime>

#include "core/Lurd.h"
#include "levels/LevelSetError.h"

namespace bp::core {

std::int32_t LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        // Zero stands for a date that could not be worked out.
        return 0;
    }
    // tm_year counts from 1900 and tm_mon from 0, so 100, 0 and 9 give 2000 * 10000 + 1 * 100 + 9
    // = 20000109. Numbers built this way sort in calendar order.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// Gives nothing in anonymous play even when a current player is set, so callers that test this
// result neither read nor keep records then.
std::optional<std::string> PlayerInPlay(const Game& game) {
    if (game.state.anonymousMode || !game.registry.HasCurrentPlayer()) {
        return std::nullopt;
    }
    return game.registry.players[players::PlayerRegistry::Index(game.registry.currentPlayer)].name;
}

// Builds a test for stored lines by loading the level into local copies, leaving the board in play
// alone. The returned function owns its board, so it can outlive this call and be used for several
// lines.
players::LineSolvesLevel SolvesLevelOfSet(const Game& game, std::int32_t level) {
    Board board;
    levels::LevelSet header;
    std::int32_t levelCount = 0;
    try {
        const levels::LoadOutcome outcome = levels::LoadLevel(game.setFileCache, game.settings.LevelSetPath(),
                                                              level, false, {board, header, levelCount});
        if (outcome == levels::LoadOutcome::Placed) {
            return [board](const std::string& line) { return LineSolves(board, line); };
        }
    } catch (const levels::LevelSetError&) {
    }
    // When the level cannot be loaded or placed, every line passes: a stored result is not doubted
    // just because its level could not be read.
    return [](const std::string&) { return true; };
}

std::optional<players::LevelBest> BestOfPlayer(const Game& game, std::int32_t level) {
    const auto player = PlayerInPlay(game);
    if (!player) {
        return std::nullopt;
    }
    const players::LevelBest* stored =
        players::FindBest(game.records, *player, game.settings.LevelSetName(), level);
    if (stored == nullptr) {
        return std::nullopt;
    }
    // The stored result is checked against the level as the set file holds it now, since the set
    // may have changed under the same level number.
    return players::FittingBest(*stored, SolvesLevelOfSet(game, level));
}

// Only looks for an entry and replays nothing, so it is cheaper than BestOfPlayer but does not
// check that the stored lines still solve the level.
bool SolvedByPlayer(const Game& game, std::int32_t level) {
    const auto player = PlayerInPlay(game);
    return player && players::FindBest(game.records, *player, game.settings.LevelSetName(), level) != nullptr;
}

levels::ParTable ParOfSetInPlay(const Game& game) {
    levels::ParTable par =
        levels::ReadParFile(game.parCache, levels::ParPathFor(game.settings.LevelSetPath()));
    const auto player = PlayerInPlay(game);
    if (!player) {
        return par;
    }
    // A result kept for an older level of the same number says nothing about this one's par.
    for (const players::LevelBest& stored : game.records.entries) {
        if (stored.player != *player || stored.set != game.settings.LevelSetName()) {
            continue;
        }
        const auto found = par.find(stored.level);
        // This comparison comes first because the next step loads the level and may replay lines;
        // most work is spared when the stored pushes do not contradict the par.
        if (found == par.end() || !levels::ContradictedBy(found->second, stored.fewestPushes.pushes)) {
            continue;
        }
        const auto best = players::FittingBest(stored, SolvesLevelOfSet(game, stored.level));
        if (best && levels::ContradictedBy(found->second, best->fewestPushes.pushes)) {
            // Only the local table loses the entry; the par file is not written.
            par.erase(found);
        }
    }
    return par;
}

void ReportRecordsError(Game& game, const players::DataFileError& error) {
    game.host.MessageBox(text::TextId::ClassicErrorTitle, error.Message());
}

// Must run while the journal and lastMove still describe the finished level, because the line is
// rebuilt from them. Game::Today, when set, replaces the system clock.
SolveSummary RecordSolve(Game& game) {
    const players::SolveResult result =
        players::ResultOfLine(SolvedLine(game.state), game.Today ? game.Today() : LocalDate());
    SolveSummary summary;
    summary.moves = result.moves;
    summary.pushes = result.pushes;
    summary.hints = game.state.hintsUsed;
    // Handled before anything that uses currentLevel or the set's name, which do not describe a
    // loose level.
    if (game.loose) {
        summary.level = 1;  // a level on its own: the status bar calls it level 1 of 1
        summary.loose = true;
        summary.par = game.loose->par;
        return summary;  // it belongs to no set, so no record can name it
    }
    summary.level = game.state.currentLevel;
    // The table reflects results kept before this solve, so the new push count is compared
    // separately below. That comparison also covers anonymous play, where no stored result is
    // consulted.
    const levels::ParTable par = ParOfSetInPlay(game);
    if (const auto found = par.find(summary.level);
        found != par.end() && !levels::ContradictedBy(found->second, summary.pushes)) {
        summary.par = found->second;
    }
    const auto player = PlayerInPlay(game);
    if (!player) {
        return summary;  // anonymous play keeps nothing
    }
    summary.registered = true;
    // A result kept for an older level of this number must not stand against this solve.
    players::RefitBest(game.records, *player, game.settings.LevelSetName(), summary.level,
                       SolvesLevelOfSet(game, summary.level));
    // Runs after the refit, so the outcome is judged against results that fit the present level.
    summary.outcome =
        players::KeepSolve(game.records, *player, game.settings.LevelSetName(), summary.level, result);
    // Looked up again after KeepSolve, so the summary shows the bests with this solve taken into
    // account.
    if (const players::LevelBest* best =
            players::FindBest(game.records, *player, game.settings.LevelSetName(), summary.level)) {
        summary.fewestPushes = best->fewestPushes;
        summary.fewestMoves = best->fewestMoves;
    }
    // A solve that improves neither count causes no write here. A failed write is reported and the
    // summary is still returned.
    if (summary.outcome.fewerPushes || summary.outcome.fewerMoves) {
        try {
            players::SaveBestResults(game.records);
        } catch (const players::DataFileError& error) {
            ReportRecordsError(game, error);
        }
    }
    return summary;
}

namespace {

void SaveAfterDropping(Game& game) {
    try {
        players::SaveBestResults(game.records);
    } catch (const players::DataFileError& error) {
        ReportRecordsError(game, error);
    }
}

}  // namespace

// The player must already be off the registry when this is called; otherwise the name is found
// there and nothing is dropped.
void ForgetPlayer(Game& game, const std::string& name) {
    if (players::PlayerExists(game.registry, name)) {
        return;  // a namesake is still on the list, and the results cannot tell the two apart
    }
    // The file is rewritten only when the call reports a change to the records.
    if (players::ForgetPlayer(game.records, name)) {
        SaveAfterDropping(game);
    }
}

}  // namespace bp::core
