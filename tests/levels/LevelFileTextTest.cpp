// Opened files: a level set file read by the game's reader and checked as a paste, plain text read as
// text, and the limits and refusals of both.
#include <gtest/gtest.h>

#include "core/TestSupport.h"
#include "levels/LevelFileText.h"
#include "levels/LevelSetError.h"

namespace bp::levels {
namespace {

TEST(LevelFileText, ASetFileKeepsItsTitleAuthorAndLevels) {
    const std::string file =
        testing::SetFile("Garden", "Ann", {{"#####", "#@$.#", "#####"}, {"######", "#@$ .#", "######"}});
    // Stops here if the bytes are not recognised as a set, since the checks below are meant for
    // that route and not for plain text.
    ASSERT_TRUE(LooksLikeLevelSet(file));
    const TextCollection collection = ReadLevelFileText(file, "Garden.slc");
    EXPECT_EQ(collection.title, "Garden");
    EXPECT_EQ(collection.author, "Ann");
    ASSERT_EQ(collection.levels.size(), 2u);
    // Compared with the reader's own rows for the same bytes, so the checks made on a paste must
    // hand the rows on unchanged.
    EXPECT_EQ(collection.levels[1].rows, ParseLevelSet(file).levels[1]);
}

TEST(LevelFileText, PlainTextIsReadAsLevelText) {
    const std::string text = "Title: Alone\n#####\n#@$.#\n#####\n";
    ASSERT_FALSE(LooksLikeLevelSet(text));
    const TextCollection collection = ReadLevelFileText(text, "alone.txt");
    ASSERT_EQ(collection.levels.size(), 1u);
    // The capital letter shows that the title comes from the Title line and not from the file name
    // alone.txt.
    EXPECT_EQ(collection.levels[0].title, "Alone");
}

// Levels are numbered from 1, and 0 stands where no single level is at fault. The last two numbers
// carry the counts behind a refusal: 2 balls and 1 hole for the row #@$$.#, or the size and the
// limit for a text that is too large.
TEST(LevelFileText, RefusalsNameTheLevel) {
    struct Case {
        const char* name;
        std::string bytes;
        TextLevelProblem problem;
    };
    // One byte past the limit, the smallest size that must be refused.
    const std::string tooLarge(kMaxLevelTextBytes + 1, ' ');
    const Case cases[] = {
        {"a set level open to the edge",
         testing::SetFile("S", "A", {{"#####", "#@$.#", "#####"}, {"######", "#@ $.#", "## ###"}}),
         {TextLevelReason::OpenToEdge, 2, "", 0, 0, 0, 0}},
        {"a set level with more balls than holes",
         testing::SetFile("S", "A", {{"######", "#@$$.#", "######"}}),
         {TextLevelReason::FewerHolesThanBalls, 1, "", 0, 0, 2, 1}},
        {"a set without levels",
         testing::SetFile("S", "A", {}),
         {TextLevelReason::NoLevel, 0, "", 0, 0, 0, 0}},
        {"too large",
         tooLarge,
         {TextLevelReason::TextTooLarge, 0, "", 0, 0, static_cast<std::int64_t>(tooLarge.size()),
          static_cast<std::int64_t>(kMaxLevelTextBytes)}},
    };
    for (const Case& c : cases) {
        try {
            ReadLevelFileText(c.bytes, "file.slc");
            // Without this a file read with no error would pass unnoticed.
            ADD_FAILURE() << c.name << " was read";
        } catch (const TextLevelError& error) {
            EXPECT_EQ(error.Problem(), c.problem) << c.name << ": " << error.what();
        }
    }
}

TEST(LevelFileText, ASetFileTheReaderRefusesKeepsTheReadersError) {
    // The level has no keeper and its middle row is a character short. The refusal has to come out
    // as LevelSetError, so callers must be ready for that type as well as TextLevelError.
    const std::string file = testing::SetFile("S", "A", {{"#####", "#$.#", "#####"}});
    EXPECT_THROW(ReadLevelFileText(file, "file.slc"), LevelSetError);
}

}  // namespace
}  // namespace bp::levels
