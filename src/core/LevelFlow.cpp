// Level start, level completion, and player removal as the level flow sees it.
#include "core/LevelFlow.h"

#include "core/Journal.h"
#include "core/Records.h"
#include "core/Revisit.h"
#include "levels/LevelSetError.h"

namespace bp::core {

namespace {

bool RegisteredPlay(const Game& game) {
    return !game.state.anonymousMode && game.registry.HasCurrentPlayer();
}

void StoreProgress(Game& game, players::PlayerRecord& record, std::int32_t balls) {
    record.level = game.state.currentLevel;
    record.moves = game.state.moveCount;
    record.pushes = game.state.pushCount;
    record.balls = balls;
}

void GoToNextLevel(Game& game) {
    GameState& state = game.state;
    ++state.currentLevel;
    if (players::PlayerRecord* record = game.registry.CurrentRecord()) {
        StoreProgress(game, *record, state.ballsInserted + game.board.levelHoleCount);
        state.ballsInserted = record->balls;
        players::SavePlayers(game.registry);
    }
    game.host.ProcessMessages();
    if (game.settings.EffectsOn) {
        game.host.PlayCue(Cue::Nowa);
    }
    game.host.PauseBeforeNextLevel(kNextLevelPause);
    StartLevel(game, false);
}

void EndPlay(Game& game, bool registered) {
    GameState& state = game.state;
    state.ballsInserted += game.board.levelHoleCount;
    // Names are unique: the finishing player is found by name after the events below, which may add,
    // remove or switch players meanwhile.
    std::string finishing;
    if (registered) {
        StoreProgress(game, *game.registry.CurrentRecord(), state.ballsInserted);
        finishing = game.registry.CurrentRecord()->name;
    }
    game.host.ProcessMessages();
    if (game.settings.EffectsOn) {
        game.host.PlayCue(Cue::KoniecZestawu);
    }
    if (registered) {
        // The finished player leaves the list; the statistics still name it.
        if (const auto index = players::FindPlayer(game.registry, finishing)) {
            players::RemovePlayer(game.registry, *index);
        }
        ForgetRemovedPlayers(game);
        game.host.FillStatistics(true);
        game.host.ShowStatisticsModal();
    }
}

}  // namespace

void RequireSafeLevelSetName(const players::Settings& settings) {
    if (!players::IsSafeLevelSetName(settings.LevelSetName())) {
        throw levels::LevelSetError(text::Message(text::TextId::LevelSetBadName)
                                        .WithPath(settings.LevelSetPath())
                                        .WithText(settings.LevelSetName()));
    }
}

void StartLevel(Game& game, bool readHeader) {
    if (readHeader) {
        game.revisit.reset();  // a set newly taken up: whoever plays it starts from their own place
        game.setless.reset();
    }
    if (game.setless) {
        game.board = game.setless->start;
        ++game.levelStarts;
        game.host.ShowLevelInfo();
    } else {
        const players::Settings& settings = game.settings;
        RequireSafeLevelSetName(settings);
        const levels::LoadOutcome outcome =
            levels::LoadLevel(settings.LevelSetPath(), game.state.currentLevel, readHeader,
                              {game.board, game.levelSet, game.state.levelCount});
        ++game.levelStarts;
        if (outcome != levels::LoadOutcome::Ignored) {
            game.host.ShowLevelInfo();
        }
    }
    const Board& board = game.board;
    game.placement.tileSize = kernel::ChooseTileSize(board.width, board.height);
    game.placement.boardOrigin =
        PlaceBoard(game.placement.tileSize, board.width, board.height, game.boardArea);
    game.host.ClearBoardArea();
    game.host.DrawBoard();
    ClearJournal(game.state);
    game.state.hintsUsed = 0;
    game.state.levelLoaded = true;
    game.state.playAllowed = true;
}

void StartSetlessLevel(Game& game, const Board& start, std::optional<levels::Par> par) {
    game.setless = Game::SetlessLevel{start, par};
    game.state.anonymousMode = true;
    StartLevel(game, false);
}

void CompleteLevel(Game& game) {
    game.state.playAllowed = false;
    if (game.setless) {
        game.host.ShowSolved(SetlessSolve(game));
        return;
    }
    game.host.ShowSolved(RecordSolve(game));
    if (RevisitActive(game)) {
        FinishRevisit(game);
        return;
    }
    const bool registered = RegisteredPlay(game);
    if (registered && game.state.currentLevel < game.state.levelCount) {
        GoToNextLevel(game);
    } else {
        EndPlay(game, registered);
    }
}

bool RemovePlayerAt(Game& game, std::int32_t index) {
    const bool wasInPlay = game.registry.HasCurrentPlayer() && game.registry.currentPlayer == index;
    const bool saved = players::RemovePlayer(game.registry, index);
    ForgetRemovedPlayers(game);
    if (wasInPlay && !game.registry.HasCurrentPlayer()) {
        game.state.anonymousMode = true;
    }
    return saved;
}

}  // namespace bp::core
