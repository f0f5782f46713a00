// Recording solves and keeping Records.dat in step with the registry.
#include "core/Records.h"

#include <ctime>

#include "core/Lurd.h"

namespace bp::core {

std::int32_t LocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (localtime_r(&now, &local) == nullptr) {
        return 0;
    }
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

std::optional<std::string> PlayerInPlay(const Game& game) {
    if (game.state.anonymousMode || !game.registry.HasCurrentPlayer()) {
        return std::nullopt;
    }
    return game.registry.players[players::PlayerRegistry::Index(game.registry.currentPlayer)].name;
}

const players::LevelBest* BestOfPlayer(const Game& game, std::int32_t level) {
    const auto player = PlayerInPlay(game);
    if (!player) {
        return nullptr;
    }
    return players::FindBest(game.records, *player, game.settings.LevelSetName(), level);
}

levels::ParTable ParOfSetInPlay(const Game& game) {
    return levels::ReadParFile(levels::ParPathFor(game.settings.LevelSetPath()));
}

void ReportRecordsError(Game& game, const players::DataFileError& error) {
    game.host.MessageBox(text::TextId::ClassicErrorTitle, error.Message());
}

SolveSummary SetlessSolve(const Game& game) {
    const players::SolveResult result = players::ResultOfLine(SolvedLine(game.state), 0);
    SolveSummary summary;
    summary.level = 1;
    summary.moves = result.moves;
    summary.pushes = result.pushes;
    summary.hints = game.state.hintsUsed;
    if (game.setless) {
        summary.par = game.setless->par;
    }
    return summary;
}

SolveSummary RecordSolve(Game& game) {
    const players::SolveResult result =
        players::ResultOfLine(SolvedLine(game.state), game.Today ? game.Today() : LocalDate());
    SolveSummary summary;
    summary.level = game.state.currentLevel;
    summary.moves = result.moves;
    summary.pushes = result.pushes;
    summary.hints = game.state.hintsUsed;
    const levels::ParTable par = ParOfSetInPlay(game);
    if (const auto found = par.find(summary.level); found != par.end()) {
        summary.par = found->second;
    }
    const auto player = PlayerInPlay(game);
    if (!player) {
        return summary;  // anonymous play keeps nothing
    }
    summary.registered = true;
    summary.outcome =
        players::KeepSolve(game.records, *player, game.settings.LevelSetName(), summary.level, result);
    if (const players::LevelBest* best = BestOfPlayer(game, summary.level)) {
        summary.fewestPushes = best->fewestPushes;
        summary.fewestMoves = best->fewestMoves;
    }
    if (summary.outcome.fewerPushes || summary.outcome.fewerMoves) {
        try {
            players::SaveBestResults(game.records);
        } catch (const players::DataFileError& error) {
            ReportRecordsError(game, error);
        }
    }
    return summary;
}

void ForgetRemovedPlayers(Game& game) {
    std::vector<std::string> names;
    for (const players::PlayerRecord& record : game.registry.players) {
        names.push_back(record.name);
    }
    if (!players::KeepOnlyPlayers(game.records, names)) {
        return;
    }
    try {
        players::SaveBestResults(game.records);
    } catch (const players::DataFileError& error) {
        ReportRecordsError(game, error);
    }
}

}  // namespace bp::core
