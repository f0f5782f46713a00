// Level start, level completion, and player removal as the level flow sees it.
#include "core/LevelFlow.h"

#include <optional>

#include "core/Journal.h"
#include "core/Records.h"
#include "core/Revisit.h"
#include "levels/LevelSetError.h"
#include "text/TextError.h"

namespace bp::core {

namespace {

bool RegisteredPlay(const Game& game) {
    return !game.state.anonymousMode && !game.loose && game.registry.HasCurrentPlayer();
}

void StoreProgress(Game& game, players::PlayerRecord& record, std::int32_t balls) {
    record.level = game.state.currentLevel;
    record.moves = game.state.moveCount;
    record.pushes = game.state.pushCount;
    record.balls = balls;
}

// Saves the registry; a failure is handed back as its message instead of raised, so that play can go on
// and the player be told afterwards.
std::optional<text::Message> SaveProgress(Game& game) {
    try {
        players::SavePlayers(game.registry);
    } catch (const text::TextError& e) {
        return e.Message();
    }
    return std::nullopt;
}

void SayProgressNotSaved(Game& game, const std::optional<text::Message>& failure) {
    if (failure) {
        game.host.MessageBox(text::TextId::ClassicErrorTitle,
                             text::Message(text::TextId::ProgressNotSaved).WithMessage(*failure));
    }
}

void GoToNextLevel(Game& game) {
    GameState& state = game.state;
    ++state.currentLevel;
    std::optional<text::Message> failure;
    if (players::PlayerRecord* record = game.registry.CurrentRecord()) {
        StoreProgress(game, *record, state.ballsInserted + game.board.levelHoleCount);
        state.ballsInserted = record->balls;
        failure = SaveProgress(game);
    }
    game.host.ProcessMessages();
    if (game.settings.EffectsOn) {
        game.host.PlayCue(Cue::Nowa);
    }
    game.host.PauseBeforeNextLevel(kNextLevelPause);
    // A progress that could not be written does not stop play: the next level opens, then the player
    // learns that it is not stored (the record in memory holds it, for the next save that succeeds).
    StartLevel(game, false);
    SayProgressNotSaved(game, failure);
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
        // The finished player leaves the list; the statistics still name it, and their results stay.
        std::optional<text::Message> failure;
        if (const auto index = players::FindPlayer(game.registry, finishing)) {
            try {
                players::RemovePlayer(game.registry, *index);
            } catch (const text::TextError& e) {
                failure = e.Message();
            }
        }
        game.host.FillStatistics(true);
        game.host.ShowStatisticsModal();
        SayProgressNotSaved(game, failure);
    }
}

}  // namespace

void RequireSafeLevelSetName(const players::Settings& settings) {
    if (!players::IsSafeLevelSetName(settings.LevelSetName())) {
        // No file can have such a name: to the player it is a set whose file is missing.
        throw levels::LevelSetError(text::Message(text::TextId::LevelSetBadName)
                                        .WithPath(settings.LevelSetPath())
                                        .WithText(settings.LevelSetName()),
                                    true);
    }
}

namespace {

// Places the board in play on the board picture, draws it and opens play on an empty journal.
void OpenPlay(Game& game) {
    const Board& board = game.board;
    game.startBoard = board;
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

}  // namespace

void StartSetLevel(Game& game, bool readHeader) {
    if (readHeader) {
        game.revisit.reset();  // a set newly taken up: whoever plays it starts from their own place
    }
    const players::Settings& settings = game.settings;
    RequireSafeLevelSetName(settings);
    const levels::LoadOutcome outcome =
        levels::LoadLevel(game.setFileCache, settings.LevelSetPath(), game.state.currentLevel, readHeader,
                          {game.board, game.levelSet, game.state.levelCount});
    game.loose.reset();  // only once the set's level is read: a failed read leaves play as it was
    ++game.levelStarts;
    if (outcome != levels::LoadOutcome::Ignored) {
        game.host.ShowLevelInfo();
    }
    OpenPlay(game);
}

void StartLevel(Game& game, bool readHeader) {
    if (readHeader || !game.loose) {
        StartSetLevel(game, readHeader);
        return;
    }
    game.board = game.loose->board;
    ++game.levelStarts;
    game.host.ShowLevelInfo();
    OpenPlay(game);
}

void CompleteLevel(Game& game) {
    game.state.playAllowed = false;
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
    if (index < 0 || index >= game.registry.PlayerCount()) {
        return false;
    }
    const std::string name = game.registry.players[players::PlayerRegistry::Index(index)].name;
    const bool saved = players::RemovePlayer(game.registry, index);
    ForgetPlayer(game, name);
    if (wasInPlay && !game.registry.HasCurrentPlayer()) {
        game.state.anonymousMode = true;
    }
    return saved;
}

}  // namespace bp::core
