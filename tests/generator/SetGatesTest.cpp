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

// A level as the medians see it: hidden traps per ball (on two balls), solvable positions in percent,
// floor used and dead floor as shares.
LevelQuality Level(double trapsPerBall, std::size_t solvablePercent, double touched, double dead) {
    LevelQuality q;
    q.balls = 2;
    q.traps.traps = static_cast<int>(trapsPerBall * q.balls);
    q.solvable = {100, solvablePercent, true};
    q.use.touchedShare = touched;
    q.deadShare = dead;
    return q;
}

bool NamesAMedian(const std::vector<std::string>& failures) {
    return std::any_of(failures.begin(), failures.end(), [](const std::string& failure) {
        return failure.find("median") != std::string::npos;
    });
}

// The shortfall counts the levels that must come to the right side of each median; at nought no median
// gate fails, and the lessons count for nothing.
TEST(SetGatesTest, TheMedianShortfallCountsTheLevelsEachMedianStillNeeds) {
    const LevelQuality good = Level(3, 60, 0.8, 0.2);
    const LevelQuality shallow = Level(1, 60, 0.8, 0.2);
    const LevelQuality forgiving = Level(3, 90, 0.8, 0.2);
    const LevelQuality wasteful = Level(1, 90, 0.5, 0.4);
    struct Case {
        const char* what;
        std::vector<LevelQuality> quality;
        std::size_t lessons;
        int shortfall;
    };
    const Case cases[] = {
        {"all good", {good, good, good, good}, 0, 0},
        {"three of four good", {good, good, good, shallow}, 0, 0},
        {"half shallow: the middle pair straddles the median", {good, good, shallow, shallow}, 0, 1},
        {"two medians one short each", {good, shallow, forgiving, good}, 0, 0},
        {"one level against every median", {good, good, wasteful, wasteful}, 0, 4},
        {"lessons left out", {wasteful, wasteful, good, good, good}, 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MedianShortfall(c.quality, c.lessons), c.shortfall);
        const std::vector<levels::LevelRows> rooms(c.quality.size(), kRoom);
        const bool medianFails = NamesAMedian(SetGateFailures(rooms, c.quality, c.lessons));
        if (c.shortfall == 0) {
            EXPECT_FALSE(medianFails);
        }
    }
}

// A recipe may hold its levels to two medians (dead floor, forgiveness) or to all four.
TEST(SetGatesTest, LevelsWithinTwoOrAllFourMedians) {
    struct Case {
        const char* what;
        LevelQuality level;
        bool withinTwo;
        bool withinFour;
    };
    const Case cases[] = {
        {"within all", Level(2, 80, 0.7, 0.3), true, true},
        {"few traps", Level(1.5, 60, 0.8, 0.2), true, false},
        {"little floor used", Level(3, 60, 0.6, 0.2), true, false},
        {"forgiving", Level(3, 81, 0.8, 0.2), false, false},
        {"much dead floor", Level(3, 60, 0.8, 0.31), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithinSetMedians(c.level), c.withinTwo) << c.what;
        EXPECT_EQ(WithinEveryMedian(c.level), c.withinFour) << c.what;
    }
}

}  // namespace
}  // namespace bp::generator
