// The status-bar lines and the statistics window's texts in both languages.
#include <gtest/gtest.h>

#include "core/Game.h"
#include "core/Host.h"
#include "render/StatusTexts.h"

namespace bp::render {
namespace {

// Pins the status lines and statistics texts to exact strings. Sample fills a StatusValues by
// hand, with language 0 for Polish and 1 for English, so the formatting is tested without a game.
// The loose-level test instead fills a Game and lets StatusOf derive the values.
StatusValues Sample(std::int32_t language) {
    StatusValues v;
    v.language = language;
    v.playerName = "Ola";
    v.currentLevel = 3;
    v.levelCount = 10;
    v.setTitle = "Set";
    v.setAuthor = "Me";
    v.moveCount = 20;
    v.pushCount = 4;
    v.ballsInserted = 7;
    return v;
}

TEST(StatusTextsTest, LevelInfoInBothLanguages) {
    EXPECT_EQ(LevelInfoLines(Sample(0)),
              (std::array<std::string, 4>{"Gracz: Ola", "Poziom: 3/10", "Nazwa: Set", "Autor: Me"}));
    EXPECT_EQ(LevelInfoLines(Sample(1)),
              (std::array<std::string, 4>{"Player: Ola", "Level: 3/10", "Name: Set", "Copyright: Me"}));
}

TEST(StatusTextsTest, ALooseLevelIsLevelOneOfOneUnderItsOwnTitleAndAuthor) {
    core::NullHost host;
    core::Game game{host, "/nonexistent/"};
    // The set's 7 of 30, title and author are filled in so that the loose level has something to
    // override; the player name still comes from the registry.
    game.state.currentLevel = 7;
    game.state.levelCount = 30;
    game.levelSet = {"Set", "Us"};
    game.loose = core::Game::LooseLevel{{}, "Spiral", "Kasia", std::nullopt};
    game.registry.playerName = "Anonimus";
    EXPECT_EQ(
        LevelInfoLines(StatusOf(game)),
        (std::array<std::string, 4>{"Player: Anonimus", "Level: 1/1", "Name: Spiral", "Copyright: Kasia"}));
}

TEST(StatusTextsTest, StatisticsAreSixLinesJoinedByCarriageReturns) {
    // The level stands without its count here, 3 rather than 3/10, and no carriage return follows
    // the last line.
    EXPECT_EQ(StatisticsText(Sample(1)), "Player: Ola\rName: Set\rLavel: 3\rMoves: 20\rPushes: 4\rBalls: 7");
    // Polish in Windows-1250: s-acute 0x9C, c-acute 0xE6, o-acute 0xF3, e-ogonek 0xEA.
    EXPECT_EQ(StatisticsText(Sample(0)),
              "Gracz: Ola\rPlansza: Set\rPoziom: 3\r"
              "Ilo\x9C\xE6 ruch\xF3w: 20\rIlo\x9C\xE6 pchni\xEA\xE6: 4\rIlo\x9C\xE6 wstawionych: 7");
}

TEST(StatusTextsTest, StatisticsTitleIsPolishWithThreeBlanksInBothLanguages) {
    // Only the flag changes the title; both languages must give the same text.
    for (const std::int32_t language : {0, 1}) {
        EXPECT_EQ(StatisticsTitle(false, language), "   Statystyka") << language;
        EXPECT_EQ(StatisticsTitle(true, language), "   Statystyka - Koniec gry") << language;
    }
}

}  // namespace
}  // namespace bp::render
