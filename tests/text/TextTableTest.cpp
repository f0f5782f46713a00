// The text table: every text in both languages, the same marks in both rows, and the classic messages
// that stay Polish byte for byte.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "text/TextTable.h"

namespace bp::text {
namespace {

// The "%n" marks a row fills, as a set of digits.
std::set<char> MarksOf(std::string_view text) {
    std::set<char> marks;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') {
            marks.insert(text[at + 1]);
        }
    }
    return marks;
}

// The rows the game shows in Polish whatever the interface language, with their bytes as the players
// have always seen them.
struct PolishOnly {
    TextId id;
    const char* bytes;
};
const PolishOnly kPolishOnly[] = {
    {TextId::ClassicErrorTitle,
     "B\xB3\xB9"
     "d"},
    {TextId::ClassicOpenErrorTitle,
     "B\xB3\xB9"
     "d otwarcia"},
    {TextId::ClassicDuplicateName, "Gracz o takim imieniu ju\xBF jest - wybierz inny pseudonim"},
    {TextId::ClassicMissingSet,
     "Brak pliku zestawu nad kt\xF3rym pracowa\xB3 %1\rBy\xB3 to plik %2\rGracz zostanie usuni\xEAty z "
     "listy"},
    {TextId::ClassicSkinOpenError,
     "B\xB3\xB9"
     "d otwarcia pliku ze danymi o skinie"},
    {TextId::ClassicSkinLoadError,
     "Problemy z wczytaniem sk\xF3rki - b\xB3\xEA"
     "dny opis lub brak pliku"},
    {TextId::StatisticsHeading, "   Statystyka"},
    {TextId::StatisticsEndHeading, "   Statystyka - Koniec gry"},
};

bool IsPolishOnly(TextId id) {
    for (const PolishOnly& row : kPolishOnly) {
        if (row.id == id) {
            return true;
        }
    }
    return false;
}

TEST(TextTableTest, EveryTextHasAPolishAndAnEnglishRowWithTheSameMarks) {
    const auto rows = TextRows();
    ASSERT_EQ(rows.size(), kTextCount);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TextRow& row = rows[i];
        EXPECT_EQ(static_cast<std::size_t>(row.id), i);
        EXPECT_FALSE(row.polish.empty()) << "row " << i;
        EXPECT_FALSE(row.english.empty()) << "row " << i;
        // A translation that lost or gained an argument would show a wrong value or a bare mark.
        EXPECT_EQ(MarksOf(row.polish), MarksOf(row.english)) << row.english;
        // An English row still holding the Polish words is a row someone forgot to translate.
        if (!IsPolishOnly(row.id)) {
            EXPECT_NE(row.polish, row.english) << row.english;
        }
        EXPECT_EQ(Text(row.id, kPolish), row.polish);
        EXPECT_EQ(Text(row.id, kEnglish), row.english);
        EXPECT_EQ(Text(row.id, 7), row.english) << "any language but Polish is English";
    }
}

TEST(TextTableTest, TheClassicMessagesArePolishInBothLanguagesByteForByte) {
    for (const PolishOnly& row : kPolishOnly) {
        EXPECT_EQ(Text(row.id, kPolish), row.bytes);
        EXPECT_EQ(Text(row.id, kEnglish), row.bytes);
    }
}

}  // namespace
}  // namespace bp::text
