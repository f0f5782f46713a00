// The gates of a whole set: two levels of the same idea are named, except among the first set's lessons,
// which teach one move each in the smallest rooms and are held to no gate.
#include <gtest/gtest.h>

#include <algorithm>

#include "generator/LevelQuality.h"

namespace bp::generator {
namespace {

const levels::LevelRows kRoom{7, 5, {"#######", "#@ $ .#", "#  #  #", "#     #", "#######"}};

bool NamesNearCopies(const std::vector<std::string>& failures) {
    return std::any_of(failures.begin(), failures.end(), [](const std::string& failure) {
        return failure.find("near copies") != std::string::npos;
    });
}

TEST(SetGatesTest, NearCopiesAreNamedExceptAmongTheLessons) {
    const std::vector<levels::LevelRows> levels{kRoom, kRoom, kRoom};
    const std::vector<LevelQuality> quality(3);
    struct Case {
        std::size_t lessons;
        std::string expected;  // the pair named, or nothing
    };
    for (const Case& c : std::vector<Case>{
             {0, "levels 1 and 2 are near copies"}, {2, "levels 1 and 3 are near copies"}, {3, ""}}) {
        SCOPED_TRACE(c.lessons);
        const std::vector<std::string> failures = SetGateFailures(levels, quality, c.lessons);
        if (c.expected.empty()) {
            EXPECT_FALSE(NamesNearCopies(failures));
        } else {
            EXPECT_NE(std::find(failures.begin(), failures.end(), c.expected), failures.end());
        }
    }
    // Two lessons alike are no fault; a lesson and a later level alike are.
    const std::vector<std::string> twoLessons = SetGateFailures(levels, quality, 2);
    EXPECT_EQ(std::find(twoLessons.begin(), twoLessons.end(), "levels 1 and 2 are near copies"),
              twoLessons.end());
}

}  // namespace
}  // namespace bp::generator
