// Visits to solved levels and the way back.
#include "core/Revisit.h"

#include "core/LevelFlow.h"
#include "core/Records.h"

namespace bp::core {

// A stored visit counts only while the player in play has the name saved with it, so one left over
// from another player reads as no visit.
bool RevisitActive(const Game& game) {
    const auto player = PlayerInPlay(game);
    return game.revisit.has_value() && player && *player == game.revisit->player;
}

std::int32_t LevelReached(const Game& game) {
    return RevisitActive(game) ? game.revisit->level : game.state.currentLevel;
}

bool CanRevisit(const Game& game, std::int32_t level) {
    const GameState& state = game.state;
    if (!state.playAllowed || state.moveInProgress || !PlayerInPlay(game) || level < 1 ||
        level > state.levelCount) {
        return false;
    }
    return level == LevelReached(game) || SolvedByPlayer(game, level);
}

void LeaveRevisit(Game& game) {
    // A visit that is not the current player's is dropped without touching the level or totals, so
    // one player's numbers do not land on another.
    if (!RevisitActive(game)) {
        game.revisit.reset();
        return;
    }
    const Game::Revisit saved = *game.revisit;
    game.revisit.reset();
    game.state.currentLevel = saved.level;
    game.state.moveCount = saved.moveCount;
    game.state.pushCount = saved.pushCount;
    game.state.ballsInserted = saved.ballsInserted;
}

void RevisitLevel(Game& game, std::int32_t level) {
    if (!CanRevisit(game, level)) {
        return;
    }
    if (level == LevelReached(game)) {
        if (RevisitActive(game)) {
            // The level reached must be back in currentLevel before StartLevel runs, or the
            // visited level would start again. With no visit, asking for the level in play does
            // nothing and leaves the board alone.
            LeaveRevisit(game);
            StartLevel(game, false);
        }
        return;
    }
    GameState& state = game.state;
    // Going from one visited level to another keeps the first saved state: with level 12 reached,
    // visits to 3 and then 5 still lead back to 12.
    const bool newVisit = !RevisitActive(game);
    if (newVisit) {
        game.revisit = Game::Revisit{*PlayerInPlay(game), state.currentLevel, state.moveCount,
                                     state.pushCount, state.ballsInserted};
    }
    const std::int32_t before = state.currentLevel;
    state.currentLevel = level;
    try {
        StartLevel(game, false);
    } catch (...) {
        state.currentLevel = before;  // the board did not change: play stays where it was
        if (newVisit) {
            game.revisit.reset();
        }
        throw;
    }
}

void FinishRevisit(Game& game) {
    game.host.ProcessMessages();
    if (game.settings.EffectsOn) {
        game.host.PlayCue(Cue::Nowa);
    }
    game.host.Sleep(kNextLevelPause);
    LeaveRevisit(game);
    StartLevel(game, false);
}

}  // namespace bp::core
