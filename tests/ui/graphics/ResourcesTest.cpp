// Embedded resources: the files of fixtures/ are built into this test and found by name in any case.
#include <gtest/gtest.h>

#include <string>

#include "ui/Resources.h"

namespace bp::ui {
namespace {

// Looks up embedded and run-time resources by name and compares their bytes. AsText turns found
// bytes into a string, so text files can be compared whole, line ends included. Registration
// changes a table that outlives the test, so the last test uses a name of its own.
std::string AsText(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

TEST(ResourcesTest, EmbeddedFileFoundWhateverTheCase) {
    for (const char* name : {"TinyText", "tinytext", "TINYTEXT", "tInYtExT"}) {
        const auto found = FindResource(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_EQ(AsText(*found), "hello\n") << name;
    }
}

TEST(ResourcesTest, EmbeddedBytesAreExact) {
    const auto all = FindResource("AllBytes");
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 256u);
    // Each value from 0 to 255 once shows that zeros, line ends and high bytes survive embedding.
    for (std::size_t i = 0; i < 256; ++i)
        EXPECT_EQ((*all)[i], i);

    const auto empty = FindResource("empty");
    // An empty file is found with no bytes, unlike an absent name, which gives no value.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->empty());
}

TEST(ResourcesTest, NameIsFileNameWithoutLastExtension) {
    const auto dotted = FindResource("skin.V2");
    ASSERT_TRUE(dotted.has_value());
    EXPECT_EQ(AsText(*dotted), "v2");
    for (const char* absent : {"TinyText.txt", "Tiny", "Skin", "fixtures/TinyText", "", "TinyText "}) {
        EXPECT_FALSE(FindResource(absent).has_value()) << '"' << absent << '"';
    }
}

TEST(ResourcesTest, LaterRegistrationReplacesEarlierOne) {
    // Static, so the bytes stay alive after the test ends.
    static const std::uint8_t first[] = {1, 2};
    static const std::uint8_t second[] = {3};
    RegisterResource("Registered-At-Run-Time", first);
    EXPECT_EQ(FindResource("registered-at-run-time")->size(), 2u);
    RegisterResource("REGISTERED-AT-RUN-TIME", second);
    const auto found = FindResource("Registered-At-Run-Time");
    ASSERT_TRUE(found.has_value());
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ((*found)[0], 3);
}

}  // namespace
}  // namespace bp::ui
