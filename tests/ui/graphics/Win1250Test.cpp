// Windows-1250 <-> UTF-8: every defined byte survives the round trip, the Polish letters sit at their
// code points, and what the code page cannot hold is refused.
#include <gtest/gtest.h>

#include <set>

#include "ui/Win1250.h"

namespace bp::ui {
namespace {

// Drives the converters from both ends: single bytes out to UTF-8 and back, code points straight
// to bytes, and whole strings into the code page. The two sweeps over the 256 byte values share
// this set of five bytes that have no character and handle them apart. The remaining tests use
// fixed tables and strings, and no test depends on another having run.
const std::set<int> kUndefinedBytes = {0x81, 0x83, 0x88, 0x90, 0x98};

TEST(Win1250Test, EveryDefinedByteRoundTrips) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = Cp1250ToUtf8(one);
        if (kUndefinedBytes.contains(byte)) {
            // A byte without a character turns into U+FFFD, which is EF BF BD in UTF-8. That
            // character has no byte either, so the way back gives an empty string and not the
            // starting byte.
            EXPECT_EQ(utf8, "\xEF\xBF\xBD") << std::hex << byte;
            EXPECT_EQ(Utf8ToCp1250(utf8), "") << std::hex << byte;
        } else {
            EXPECT_EQ(Utf8ToCp1250(utf8), one) << std::hex << byte;
        }
    }
}

TEST(Win1250Test, DefinedBytesMapToDistinctCharacters) {
    std::set<std::string> seen;
    for (int byte = 0; byte < 256; ++byte) {
        if (!kUndefinedBytes.contains(byte))
            seen.insert(Cp1250ToUtf8(std::string(1, static_cast<char>(byte))));
    }
    // The set drops duplicates, so two bytes sharing one character would bring the count below 256
    // - 5 = 251.
    EXPECT_EQ(seen.size(), 256u - kUndefinedBytes.size());
}

struct Letter {
    char32_t codepoint;
    unsigned char byte;
};

TEST(Win1250Test, PolishLettersAndTypographyAtTheirBytes) {
    const Letter letters[] = {
        {U'ą', 0xB9}, {U'ć', 0xE6},      {U'ę', 0xEA}, {U'ł', 0xB3}, {U'ń', 0xF1}, {U'ó', 0xF3}, {U'ś', 0x9C},
        {U'ź', 0x9F}, {U'ż', 0xBF},      {U'Ą', 0xA5}, {U'Ć', 0xC6}, {U'Ę', 0xCA}, {U'Ł', 0xA3}, {U'Ń', 0xD1},
        {U'Ó', 0xD3}, {U'Ś', 0x8C},      {U'Ź', 0x8F}, {U'Ż', 0xAF}, {U'€', 0x80}, {U'„', 0x84}, {U'”', 0x94},
        {U'–', 0x96}, {U'\u00A0', 0xA0}, {U'˙', 0xFF}, {U'A', 0x41},
    };
    for (const Letter& l : letters) {
        const std::optional<char> byte = CodepointToCp1250(l.codepoint);
        // The assertion leaves the test here when there is no byte, before the empty optional is
        // dereferenced below.
        ASSERT_TRUE(byte.has_value()) << static_cast<unsigned>(l.codepoint);
        // Plain char may be signed, in which case 0xB9 would compare as -71 against 185 without
        // the cast.
        EXPECT_EQ(static_cast<unsigned char>(*byte), l.byte) << static_cast<unsigned>(l.codepoint);
    }
    EXPECT_EQ(Cp1250ToUtf8("Gra\xB3\x9F"), "Grałź");
    EXPECT_EQ(Utf8ToCp1250("Zażółć gęślą jaźń"), "Za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1");
}

TEST(Win1250Test, CharactersOutsideTheCodePageAreRefused) {
    for (const char32_t cp :
         {U'ñ', U'Æ', char32_t{0x20AD}, U'\uFFFD', U'\U0001F600', U'中', char32_t{0x110000}}) {
        EXPECT_FALSE(CodepointToCp1250(cp).has_value()) << static_cast<unsigned>(cp);
    }
    // The literal is split because a hex escape takes in as many hex digits as follow, and b and c
    // are hex digits.
    EXPECT_EQ(Utf8ToCp1250("a\xC3\xB1"
                           "b\xF0\x9F\x98\x80"
                           "c"),
              "abc");
}

TEST(Win1250Test, MalformedUtf8IsDroppedWithoutLosingNeighbours) {
    const struct {
        const char* name;
        std::string input;
    } cases[] = {
        {"stray continuation",
         "a\x80"
         "b"},
        {"truncated at end", "ab\xC5"},
        {"truncated before ASCII",
         "a\xE2\x82"
         "b"},
        {"overlong slash",
         "a\xC0\xAF"
         "b"},
        {"surrogate",
         "a\xED\xA0\x80"
         "b"},
        {"beyond U+10FFFF",
         "a\xF4\x90\x80\x80"
         "b"},
        {"invalid lead",
         "a\xFF\xFE"
         "b"},
    };
    for (const auto& c : cases) {
        const std::string out = Utf8ToCp1250(c.input);
        EXPECT_EQ(out, "ab") << c.name;
    }
    // A valid letter right after a broken sequence is still read.
    EXPECT_EQ(Utf8ToCp1250("\xC5\xC5\x82"), "\xB3");
}

}  // namespace
}  // namespace bp::ui
