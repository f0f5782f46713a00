// Taking up a loose level; its restarts are StartLevel's (LevelFlow.cpp).
#include "core/LooseLevel.h"

#include "core/LevelFlow.h"
#include "core/RandomBoard.h"

namespace bp::core {

void PlayLooseLevel(Game& game, const Board& board, std::string title, std::optional<levels::Par> par,
                    std::string author) {
    game.revisit.reset();  // a visit ends with the player's game; the loose level is nobody's
    game.loose = Game::LooseLevel{board, std::move(title), std::move(author), par};
    game.state.anonymousMode = true;
    game.registry.playerName = AnonymousName(game.settings.Language);
    StartLevel(game, false);
}

bool PlayingLooseLevel(const Game& game) {
    return game.loose.has_value();
}

}  // namespace bp::core
