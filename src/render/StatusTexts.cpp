// Status-bar and statistics texts.
#include "render/StatusTexts.h"

namespace bp::render {

namespace {

bool Polish(const StatusValues& values) {
    return values.language == 0;
}

}  // namespace

StatusValues StatusOf(const core::Game& game) {
    StatusValues values;
    values.language = game.settings.Language;
    values.playerName = game.registry.playerName;
    values.currentLevel = game.state.currentLevel;
    values.levelCount = game.state.levelCount;
    values.setTitle = game.levelSet.LevelSetTitle;
    values.setAuthor = game.levelSet.LevelSetAuthor;
    values.moveCount = game.state.moveCount;
    values.pushCount = game.state.pushCount;
    values.ballsInserted = game.state.ballsInserted;
    return values;
}

std::array<std::string, 4> LevelInfoLines(const StatusValues& values) {
    const bool pl = Polish(values);
    const std::string level = std::to_string(values.currentLevel) + "/" + std::to_string(values.levelCount);
    return {
        (pl ? "Gracz: " : "Player: ") + values.playerName,
        (pl ? "Poziom: " : "Level: ") + level,
        (pl ? "Nazwa: " : "Name: ") + values.setTitle,
        (pl ? "Autor: " : "Copyright: ") + values.setAuthor,
    };
}

std::string StatisticsText(const StatusValues& values) {
    const bool pl = Polish(values);
    const std::array<std::string, 6> lines{
        (pl ? "Gracz: " : "Player: ") + values.playerName,
        (pl ? "Plansza: " : "Name: ") + values.setTitle,
        // "Lavel" is the English text the players have always seen; kept as it is.
        (pl ? "Poziom: " : "Lavel: ") + std::to_string(values.currentLevel),
        (pl ? "Ilo\x9C\xE6 ruch\xF3w: " : "Moves: ") + std::to_string(values.moveCount),
        (pl ? "Ilo\x9C\xE6 pchni\xEA\xE6: " : "Pushes: ") + std::to_string(values.pushCount),
        (pl ? "Ilo\x9C\xE6 wstawionych: " : "Balls: ") + std::to_string(values.ballsInserted),
    };
    std::string text;
    for (const std::string& line : lines) {
        if (!text.empty()) {
            text += '\r';
        }
        text += line;
    }
    return text;
}

std::string StatisticsTitle(bool end) {
    return end ? "   Statystyka - Koniec gry" : "   Statystyka";
}

}  // namespace bp::render
