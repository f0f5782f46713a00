// Info.txt syntax: lines, keys, integers and colour values.
#include <gtest/gtest.h>

#include <limits>

#include "skins/SkinColour.h"
#include "skins/SkinDescription.h"
#include "skins/SkinError.h"

namespace bp::skins {
namespace {

// Pins down how the text of a skin description becomes usable values. Parse splits the text into
// key and value lines and Find looks a key up, while ParseSkinInteger and ParseSkinColour read the
// text of one value and give an empty optional for what they refuse. Integer and IntegerOr join
// lookup and reading, and report a bad value as a SkinError. Most cases are table rows of input
// and expected result, so a new rule usually needs just a new row.
TEST(SkinDescriptionTest, SplitsLinesAndKeysAsWritten) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole length of the literal, including the NUL byte and the text
    // behind it. As a plain C string the text would end before Hidden, and that case would prove
    // nothing.
    const auto d = SkinDescription::Parse(
        "Crlf=1\r\nCr=2\rLf=3\nno equals sign\nEq=a=b\n Spaced = v \nEmpty=\nEmpty=later\nCRLF=second\n"
        "Last=4\0Hidden=5"sv);
    struct Case {
        std::string_view key;
        std::optional<std::string_view> value;
    };
    for (const Case c : {
             Case{"Crlf", "1"}, Case{"CRLF", "1"},  // letter case ignored, the first line wins
             Case{"cr", "2"}, Case{"LF", "3"}, Case{"Eq", "a=b"},
             Case{" Spaced ", " v "},  // nothing is trimmed
             Case{"Spaced", std::nullopt},
             Case{"Empty", std::nullopt},  // an empty value is absent even with a later line
             Case{"no equals sign", std::nullopt}, Case{"Last", "4"},
             Case{"Hidden", std::nullopt},  // after the NUL byte
         }) {
        EXPECT_EQ(d.Find(c.key), c.value) << c.key;
    }
}

TEST(SkinDescriptionTest, ReadsIntegersInEveryForm) {
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::string_view text;
        std::optional<std::int32_t> value;
    };
    // Decimal text must fit the signed 32-bit range, while hexadecimal text may fill all 32 bits
    // and wraps to negative, so $80000000 is the minimum and $FFFFFFFF is -1. Leading blanks pass,
    // trailing ones do not.
    for (const Case c : {
             Case{"42", 42},
             Case{"   42", 42},
             Case{"\t7", 7},
             Case{"+7", 7},
             Case{"-15", -15},
             Case{"0", 0},
             Case{"2147483647", 2147483647},
             Case{"-2147483648", kMin},
             Case{"$FF", 255},
             Case{"xff", 255},
             Case{"X1f", 31},
             Case{"0x10", 16},
             Case{"0X10", 16},
             Case{"  $10", 16},
             Case{"$FFFFFFFF", -1},
             Case{"$80000000", kMin},
             Case{"$000000000FF", 255},
             Case{"2147483648", std::nullopt},
             Case{"-2147483649", std::nullopt},
             Case{"$100000000", std::nullopt},
             Case{"42 ", std::nullopt},
             Case{"4 2", std::nullopt},
             Case{"", std::nullopt},
             Case{"  ", std::nullopt},
             Case{"+", std::nullopt},
             Case{"$", std::nullopt},
             Case{"0x", std::nullopt},
             Case{"-$10", std::nullopt},
             Case{"$1G", std::nullopt},
             Case{"12a", std::nullopt},
             Case{"0x-1", std::nullopt},
             Case{"1.5", std::nullopt},
         }) {
        EXPECT_EQ(ParseSkinInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(SkinDescriptionTest, IntegerErrorsNameTheKey) {
    const auto d = SkinDescription::Parse("Program.Width=800 \nProgram.Height=572\nDoWytarcia.Left=abc\n");
    EXPECT_EQ(d.Integer("program.height"), 572);
    // The three keys fail for different reasons: a space after 800, no line at all, and letters in
    // place of digits.
    for (std::string_view key : {"Program.Width", "Missing.Key", "DoWytarcia.Left"}) {
        try {
            d.Integer(key);
            ADD_FAILURE() << key << " was accepted";
        } catch (const SkinError& e) {
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(d.IntegerOr("Missing.Key", 170), 170);
    EXPECT_THROW(d.IntegerOr("DoWytarcia.Left", 175), SkinError);  // present but malformed is still an error
}

TEST(SkinColourTest, ReadsNamesSystemColoursAndIntegers) {
    struct Case {
        std::string_view text;
        std::optional<ui::Color> colour;
    };
    // Integers hold red in the lowest byte, then green, then blue: 0x00336699 gives red 0x99,
    // green 0x66 and blue 0x33. $8000000F has the top bit set and selects system colour 15, the
    // same one as clBtnFace.
    for (const Case c : {
             Case{"clNavy", ui::Color{0, 0, 128}},
             Case{"CLNAVY", ui::Color{0, 0, 128}},
             Case{"clnavy", ui::Color{0, 0, 128}},
             Case{"clTeal", ui::Color{0, 128, 128}},
             Case{"clFuchsia", ui::Color{255, 0, 255}},
             Case{"255", ui::Color{255, 0, 0}},
             Case{"$FF0000", ui::Color{0, 0, 255}},
             Case{"0x00336699", ui::Color{0x99, 0x66, 0x33}},
             Case{"clBtnFace", SystemColour(15)},
             Case{"$8000000F", SystemColour(15)},
             Case{"clWindow", ui::Color{255, 255, 255}},
             Case{"clInfoBk", SystemColour(24)},
         }) {
        const auto value = ParseSkinColour(c.text);
        // ASSERT leaves the test on failure, because the next line dereferences the optional.
        ASSERT_TRUE(value.has_value()) << c.text;
        EXPECT_EQ(ResolveSkinColour(*value), c.colour) << c.text;
    }
    // clNone is accepted text that resolves to no colour, unlike the spellings below, which do not
    // parse at all.
    EXPECT_EQ(ParseSkinColour("clNone"), kColourNone);
    EXPECT_EQ(ResolveSkinColour(kColourNone), std::nullopt);
    for (std::string_view bad : {"navy", "clNavy ", " clNavy", "", "cl", "#FF0000"}) {
        EXPECT_FALSE(ParseSkinColour(bad).has_value()) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace bp::skins
