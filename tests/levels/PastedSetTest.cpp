// A pasted collection as a new set: what the game's set reader reads back, the title and author it gets,
// the names proposed for its file and the free name picked beside the sets already there.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "levels/LevelReader.h"
#include "levels/LevelSetWriter.h"
#include "levels/PastedSet.h"
#include "levels/TextLevels.h"

namespace bp::levels {
namespace {

// Follows a pasted collection on its way to becoming a set file. ProposeSetName makes a plain file
// name from the title, PickFreeSetName changes it until it meets no file already there, and
// ToLevelSet settles the title, author and levels. The last test writes such a set with
// FormatLevelSet, reads it back and compares the placed levels. Both name functions are held to
// the same greatest length.
constexpr std::size_t kLongest = 14;  // what the start file keeps of a set name
// Fixed, so that names and titles made from the date can be written out below; month and day are
// padded to two digits.
constexpr PasteDate kDate{2024, 5, 1};

struct NameCase {
    const char* name;
    std::string title;
    std::string expected;
};

// GoogleTest calls this to show a parameter in its messages; without it the raw bytes of the
// struct would be printed.
void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class ProposedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(ProposedName, IsAPlainShortFileName) {
    const std::string name = ProposeSetName(GetParam().title, kDate, kLongest);
    EXPECT_EQ(name, GetParam().expected);
    EXPECT_LE(name.size(), kLongest);
    EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-"),
              std::string::npos);
    // front and back need a name that is not empty. A title without any usable character still
    // gives one, made from the date.
    EXPECT_NE(name.front(), '-');
    EXPECT_NE(name.back(), '-');
}

// Each run of other characters becomes one dash, and dashes at the ends go: "../../etc/passwd"
// gives "etc-passwd". The cut comes before the last trimming: 13 letters and a dash fill the 14
// places, then the dash is dropped. The NonAscii literal is split because the 'c' of "code" would
// otherwise be read as part of the hex escape.
INSTANTIATE_TEST_SUITE_P(
    PastedSet, ProposedName,
    ::testing::Values(
        NameCase{"Plain", "Spring", "Spring"}, NameCase{"Spaces", "Spring Puzzles!", "Spring-Puzzles"},
        NameCase{"CutToTheLongest", "A very long title indeed", "A-very-long-ti"},
        NameCase{"NoDashLeftByTheCut", "abcdefghijklm nop", "abcdefghijklm"},
        NameCase{"Path", "../../etc/passwd", "etc-passwd"}, NameCase{"Backslashes", "..\\..\\x", "x"},
        NameCase{"NonAscii",
                 "  --\xC3\x9Cn\xC3\xAF"
                 "code__ set ",
                 "n-code-set"},
        NameCase{"NulByte", std::string("a\0b", 3), "a-b"}, NameCase{"Empty", "", "Pasted240501"},
        NameCase{"OnlyDots", "..", "Pasted240501"}, NameCase{"OnlySymbols", "***", "Pasted240501"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct FreeCase {
    const char* name;
    std::string proposed;
    std::vector<std::string> taken;
    std::string expected;
};

void PrintTo(const FreeCase& c, std::ostream* os) {
    *os << c.name;
}

class FreeName : public ::testing::TestWithParam<FreeCase> {};

TEST_P(FreeName, NeverNamesAnExistingSetOrItsFiles) {
    EXPECT_EQ(PickFreeSetName(GetParam().proposed, GetParam().taken, kLongest), GetParam().expected);
}

// A name is taken if a file bears it, in either case, alone or followed by a dot and anything
// more; Springs.slc does not take Spring. Numbers start at 2, and the name is shortened to make
// room: "-2" leaves 12 of the 14 characters, "-10" leaves 11, hence "Pasted24050-10".
INSTANTIATE_TEST_SUITE_P(
    PastedSet, FreeName,
    ::testing::Values(
        FreeCase{"Free", "Spring", {"Cellars.slc", "Springs.slc", "Sprin.slc"}, "Spring"},
        FreeCase{"Taken", "Cellars", {"Cellars.slc", "Cellars.par"}, "Cellars-2"},
        FreeCase{"TakenInAnotherCase", "Cellars", {"cellars.SLC"}, "Cellars-2"},
        FreeCase{"OnlyItsParFileLeft", "Cellars", {"Cellars.par"}, "Cellars-2"},
        FreeCase{"ATemporaryFile", "Cellars", {"Cellars.slc.Xy12Ab"}, "Cellars-2"},
        FreeCase{"ListedWithoutExtension", "Cellars", {"Cellars"}, "Cellars-2"},
        FreeCase{"NumbersTaken", "Cellars", {"Cellars.slc", "Cellars-2.slc", "Cellars-3.slc"}, "Cellars-4"},
        FreeCase{"CutToFitTheNumber", "Spring-Puzzles", {"Spring-Puzzles.slc"}, "Spring-Puzzl-2"},
        FreeCase{"NoDashBeforeTheNumber", "Spring-P", {"Spring-P.slc"}, "Spring-P-2"},
        FreeCase{"TwoDigitNumber",
                 "Pasted240501",
                 {"Pasted240501.slc", "Pasted240501-2.slc", "Pasted240501-3.slc", "Pasted240501-4.slc",
                  "Pasted240501-5.slc", "Pasted240501-6.slc", "Pasted240501-7.slc", "Pasted240501-8.slc",
                  "Pasted240501-9.slc"},
                 "Pasted24050-10"}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(PastedSet, TakesTheCollectionsTitleAndAuthorOrTheDateAndTheOneAuthorOfItsLevels) {
    TextCollection collection;
    collection.levels.resize(2);
    collection.levels[0].author = "Bob";
    collection.levels[1].author = "Bob";
    LevelSetContents set = ToLevelSet(collection, kDate);
    EXPECT_EQ(set.title, "Pasted 2024-05-01");
    EXPECT_EQ(set.author, "Bob");
    EXPECT_EQ(set.levels.size(), 2u);

    collection.levels[1].author = "Cy";
    // Two different level authors leave no single one to name, so the author stays empty.
    EXPECT_EQ(ToLevelSet(collection, kDate).author, "");

    collection.title = "  Line\none ";
    // The collection's own author goes before those of its levels. The tab becomes a blank, and
    // the double quotes are dropped, since the reader ends the author at the next one.
    collection.author = "Ann\t\"A\"";
    set = ToLevelSet(collection, kDate);
    EXPECT_EQ(set.title, "Line one");
    EXPECT_EQ(set.author, "Ann A");
}

TEST(PastedSet, ALongTitleIsNotCutInsideACharacter) {
    TextCollection collection;
    // A cut at 64 bytes would keep the first half of the letter, so the whole letter goes and 63
    // bytes remain.
    collection.title = std::string(63, 'a') + "\xC3\xA9z";  // the two-byte letter straddles byte 64
    EXPECT_EQ(ToLevelSet(collection, kDate).title, std::string(63, 'a'));
}

// What the game's reader makes of a pasted collection once it is a set file.
TEST(PastedSet, APastedCollectionReadsBackThroughTheSetReader) {
    // The levels come in three forms: plain rows, rows of uneven length, and counts with bars
    // between rows, where "2-5#" means two blanks and five walls.
    const std::string text =
        "Title: <Ann's \"best\"> puzzles with a title far too long to keep whole in a set file\n"
        "Author: Ann\n"
        "\n"
        "#####\n#@$.#\n#####\nTitle: One\n\n"
        "  ####\n###  #\n#@ $ #\n# .  ##\n#    #\n######\nTitle: Ragged\n\n"
        "2-5#|3#.2-#|#@-$2-#|7#|\nTitle: Bars\n";
    const TextCollection collection = ParseTextLevels(text);
    ASSERT_EQ(collection.levels.size(), 3u);
    const LevelSetContents set = ToLevelSet(collection, kDate);
    // Angle brackets and double quotes are gone, the apostrophe stays. The cut at 64 bytes falls
    // just after a blank, which is trimmed, leaving 63.
    EXPECT_EQ(set.title, "Ann's best puzzles with a title far too long to keep whole in a");
    EXPECT_EQ(set.author, "Ann");

    const LevelSetContents read = ParseLevelSet(FormatLevelSet(set), "Pasted.slc");
    EXPECT_EQ(read.title, set.title);
    EXPECT_EQ(read.author, set.author);
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(read.levels.size(), collection.levels.size());
    for (std::size_t i = 0; i < read.levels.size(); ++i) {
        const auto number = static_cast<std::int32_t>(i + 1);
        // Compares the levels as placed by the two routes, from the set file and straight from the
        // pasted text. Level numbers start at 1, the index at 0.
        EXPECT_EQ(PlaceLevelRows(read.levels[i], "Pasted.slc", number), PlaceTextLevel(collection.levels[i]))
            << "level " << number;
    }
}

}  // namespace
}  // namespace bp::levels
