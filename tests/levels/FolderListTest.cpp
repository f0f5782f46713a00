// The wildcard folder listing behind the set, skin and music lists.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/TestSupport.h"
#include "levels/FolderList.h"

namespace bp::levels {
namespace {

// The mask must cover the whole name and case counts, so a.slc.bak and a.SLC both fail *slc. A
// star may take nothing, so slc passes. With abab and *ab the first ab fits but leaves two letters
// over, so the star has to be widened to take them.
TEST(MatchesMask, StarAndQuestionMark) {
    struct Case {
        const char* name;
        const char* mask;
        bool matches;
    };
    for (const Case& c :
         {Case{"a.slc", "*slc", true}, Case{"abcslc", "*slc", true}, Case{"slc", "*slc", true},
          Case{"a.slc.bak", "*slc", false}, Case{"a.SLC", "*slc", false}, Case{"Air.skv", "*.skv", true},
          Case{"Airskv", "*.skv", false}, Case{"t1.mid", "t?.mid", true}, Case{"t12.mid", "t?.mid", false},
          Case{"abab", "*ab", true}, Case{"aXbYc", "a*b*c", true}, Case{"", "*", true},
          Case{"x", "", false}}) {
        EXPECT_EQ(MatchesMask(c.name, c.mask), c.matches) << c.name << " ~ " << c.mask;
    }
}

// Only the last extension is cut: a.b.slc gives a.b, and abcslc, having no dot, stays whole. The
// file named just .slc is left out.
TEST(ListFolder, ListsMatchingFilesWithoutTheirLastExtension) {
    testing::TempFolder folder;
    for (const char* name : {"Levels/One.slc", "Levels/abcslc", "Levels/a.b.slc", "Levels/readme.txt",
                             "Levels/.hidden.slc", "Levels/.slc"}) {
        testing::WriteBytes(folder.File(name), "x");
    }
    // A folder is not listed even when its name ends like a set file's.
    std::filesystem::create_directories(folder.File("Levels/Folder.slc"));

    auto names = FillSetList(folder.Folder());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".hidden", "One", "a.b", "abcslc"}));
}

TEST(ListFolder, KeepsTheFileSystemsOrder) {
    testing::TempFolder folder;
    for (const char* name : {"m1.mid", "m2.mid", "m3.mid", "m4.mid"}) {
        testing::WriteBytes(folder.File(std::string("Voice/") + name), "x");
    }
    // directory_iterator promises no particular order, so the expected names come from walking the
    // same folder, not from the order they were written in. Sorting inside ListFolder could break
    // this.
    std::vector<std::string> expected;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File("Voice"))) {
        expected.push_back(entry.path().stem().string());
    }
    EXPECT_EQ(ListFolder(folder.Folder() + "Voice/", "*.mid"), expected);
}

TEST(ListFolder, MissingFolderOrNoMatchGivesAnEmptyList) {
    testing::TempFolder folder;
    EXPECT_TRUE(ListFolder(folder.Folder() + "Nothing/", "*slc").empty());
    testing::WriteBytes(folder.File("Skins/readme.txt"), "x");
    EXPECT_TRUE(ListFolder(folder.Folder() + "Skins/", "*.skv").empty());
}

}  // namespace
}  // namespace bp::levels
