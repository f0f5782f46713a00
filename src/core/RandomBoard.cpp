// Drawing and starting a random level of the current set.
#include "core/RandomBoard.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "core/LevelFlow.h"
#include "levels/LevelReader.h"
#include "text/TextTable.h"

namespace bp::core {

std::string_view AnonymousName(std::int32_t language) {
    return text::Text(text::TextId::AnonymousName, language);
}

namespace {

// Reads the set's header (and its first level) into scratch copies, and takes them over only when the
// set has levels: a set without any leaves the game exactly as it was.
bool ReadHeaderIfNeeded(core::Game& game) {
    if (game.state.levelCount != 0) {
        return true;
    }
    const players::Settings& settings = game.settings;
    RequireSafeLevelSetName(settings);
    kernel::Board board = game.board;
    levels::LevelSet set = game.levelSet;
    std::int32_t levelCount = 0;
    const levels::LoadOutcome outcome =
        levels::LoadLevel(settings.LevelSetPath(), 1, true, {board, set, levelCount});
    if (levelCount == 0) {
        return false;
    }
    game.board = board;
    game.levelSet = std::move(set);
    game.state.levelCount = levelCount;
    if (outcome != levels::LoadOutcome::Ignored) {
        game.host.ShowLevelInfo();
    }
    return true;
}

}  // namespace

void RandomBoard(core::Game& game, std::uint32_t seed) {
    if (!ReadHeaderIfNeeded(game)) {
        return;
    }
    std::mt19937 generator(seed);
    const std::int32_t highest = std::max(0, game.state.levelCount - 2);
    std::uniform_int_distribution<std::int32_t> draw(0, highest);
    game.state.currentLevel = draw(generator) + 1;
    core::StartSetLevel(game, false);
    game.state.anonymousMode = true;
    game.registry.playerName = AnonymousName(game.settings.Language);
    game.host.ShowLevelInfo();
}

void RandomBoard(core::Game& game) {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    RandomBoard(
        game, static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count()));
}

}  // namespace bp::core
