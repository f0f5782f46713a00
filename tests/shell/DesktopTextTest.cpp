// Text between the desktop and the game: UTF-8 from the clipboard and files into Windows-1250 one byte per
// character, other bytes kept, and the game's texts back out; and a refused level text worded in Polish.
#include <gtest/gtest.h>

#include "shell/DesktopText.h"
#include "shell/LevelTextMessage.h"
#include "text/TextTable.h"

namespace bp::shell {
namespace {

TEST(DesktopText, UnicodeBecomesOneByteACharacter) {
    const std::pair<std::string, std::string> cases[] = {
        {"#@$.#", "#@$.#"},
        {"Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "Za\xBF\xF3\xB3\xE6"},  // Polish letters
        {"\xE2\x82\xAC 5", "\x80 5"},                                  // the euro sign has a byte too
        {"#\xE6\xBC\xA2#", "#?#"},                                     // a character without one
        {"\xEF\xBB\xBF#@#", "#@#"},                                    // the byte-order mark goes
        {"Zesp\xF3\xB3", "Zesp\xF3\xB3"},                              // not UTF-8: kept as it is
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(FromDesktopText(in), out) << in;
    }
    EXPECT_EQ(ToDesktopText("Za\xBF\xF3\xB3\xE6"), "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87");
}

TEST(LevelTextMessageTest, ThePlaceAndTheReasonInBothLanguages) {
    levels::TextLevelProblem problem;
    problem.reason = levels::TextLevelReason::SecondKeeper;
    problem.level = 2;
    problem.title = "Spiral";
    problem.line = 5;
    problem.column = 3;
    EXPECT_EQ(text::Render(LevelTextMessage(problem, text::kEnglish), text::kEnglish),
              "Level 2 \"Spiral\", line 5, column 3: a second keeper; a level has one.");
    EXPECT_EQ(text::Render(LevelTextMessage(problem, text::kPolish), text::kPolish),
              "Poziom 2 \x84Spiral\x94, wiersz 5, kolumna 3: drugi tragarz; poziom ma jednego.");
    problem.reason = levels::TextLevelReason::BadCharacter;
    problem.count = 0x07;
    EXPECT_EQ(text::Render(LevelTextMessage(problem, text::kEnglish), text::kEnglish),
              "Level 2 \"Spiral\", line 5, column 3: the byte 0x07 is not a level character.");
}

}  // namespace
}  // namespace bp::shell
