// The words the game shows about itself: the four status-bar lines and the statistics window's title and
// text, in Polish (Windows-1250 bytes) or English, from the text table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Game.h"

namespace bp::render {

// What the texts are made of; taken from the game so the texts themselves stay pure.
struct StatusValues {
    std::int32_t language = 1;  // 0 Polish, anything else English
    std::string playerName;
    std::int32_t currentLevel = 0;
    std::int32_t levelCount = 0;
    std::string setTitle;
    std::string setAuthor;
    std::int32_t moveCount = 0;
    std::int32_t pushCount = 0;
    std::int32_t ballsInserted = 0;
};

StatusValues StatusOf(const core::Game& game);

// LStatus1 to LStatus4: player, level of count, set title, set author.
std::array<std::string, 4> LevelInfoLines(const StatusValues& values);

// Six lines joined by a bare carriage return, none after the last.
std::string StatisticsText(const StatusValues& values);

// The statistics heading, at the end of a set or not (Polish in both languages).
std::string StatisticsTitle(bool end, std::int32_t language);

}  // namespace bp::render
