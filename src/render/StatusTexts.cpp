// Status-bar and statistics texts.
#include "render/StatusTexts.h"

#include "text/Message.h"
#include "text/TextTable.h"

namespace bp::render {

namespace {

using text::TextId;

// Fills a text that takes a single value; the type of the last argument picks this overload or the
// numeric one below.
std::string Line(TextId id, const StatusValues& values, const std::string& value) {
    return text::Render(text::Message(id).WithText(value), values.language);
}

std::string Line(TextId id, const StatusValues& values, std::int32_t value) {
    return text::Render(text::Message(id).WithNumber(value), values.language);
}

}  // namespace

// Copies the values out of the game, so the result is a snapshot: it has to be taken again after a
// move to show the new counts.
StatusValues StatusOf(const core::Game& game) {
    StatusValues values;
    values.language = game.settings.Language;
    values.playerName = game.registry.playerName;
    values.currentLevel = game.state.currentLevel;
    values.levelCount = game.state.levelCount;
    values.setTitle = game.levelSet.LevelSetTitle;
    values.setAuthor = game.levelSet.LevelSetAuthor;
    // Overrides what was just taken from the set, so it must come after those assignments. The
    // player's name and the counts below are taken the same way in both cases.
    if (game.loose) {
        // A level on its own is level 1 of 1, and its own title and author stand where the set's would.
        values.currentLevel = 1;
        values.levelCount = 1;
        values.setTitle = game.loose->title;
        values.setAuthor = game.loose->author;
    }
    values.moveCount = game.state.moveCount;
    values.pushCount = game.state.pushCount;
    values.ballsInserted = game.state.ballsInserted;
    return values;
}

// The level line is built without Line because it needs two numbers, and their order matters: the
// level first, then the count.
std::array<std::string, 4> LevelInfoLines(const StatusValues& values) {
    return {
        Line(TextId::StatusPlayer, values, values.playerName),
        text::Render(
            text::Message(TextId::StatusLevel).WithNumber(values.currentLevel).WithNumber(values.levelCount),
            values.language),
        Line(TextId::StatusSetTitle, values, values.setTitle),
        Line(TextId::StatusSetAuthor, values, values.setAuthor),
    };
}

std::string StatisticsText(const StatusValues& values) {
    const std::array<std::string, 6> lines{
        Line(TextId::StatusPlayer, values, values.playerName),
        Line(TextId::StatisticsSetTitle, values, values.setTitle),
        Line(TextId::StatisticsLevel, values, values.currentLevel),
        Line(TextId::StatisticsMoves, values, values.moveCount),
        Line(TextId::StatisticsPushes, values, values.pushCount),
        Line(TextId::StatisticsBalls, values, values.ballsInserted),
    };
    std::string text;
    for (const std::string& line : lines) {
        // The separator goes before each line but the first, so six lines get five returns. The
        // test looks at the text built so far, not at a counter, and so relies on the first line
        // not being empty.
        if (!text.empty()) {
            text += '\r';
        }
        text += line;
    }
    return text;
}

std::string StatisticsTitle(bool end, std::int32_t language) {
    return std::string(text::Text(end ? TextId::StatisticsEndHeading : TextId::StatisticsHeading, language));
}

}  // namespace bp::render
