// The skin packages we ship: each opens, describes every key the game reads, holds every picture it
// names at the size its layout gives it, and applies without error.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "SkinTestSupport.h"
#include "skins/SkinColours.h"
#include "skins/SkinDescription.h"
#include "skins/SkinLayout.h"
#include "skins/VfsPAK.h"

namespace bp::skins {
namespace {

using testing::RecordingTarget;
using testing::ScratchFolder;

// Width and height from a JPEG's start-of-frame segment, or (0, 0) when there is none.
std::pair<int, int> JpegSize(const std::vector<std::uint8_t>& jpeg) {
    // Offset 2 is just past the two-byte start-of-image marker, so the walk begins on the 0xFF of
    // the first segment.
    std::size_t at = 2;
    // The furthest read below is at + 8, so this bound keeps every index inside the data. Empty or
    // cut-off input, or a step that does not land on 0xFF, ends the walk with (0, 0).
    while (at + 9 < jpeg.size() && jpeg[at] == 0xFF) {
        const std::uint8_t marker = jpeg[at + 1];
        // The length is big-endian and counts its own two bytes but not the marker, hence the step
        // of 2 + length: bytes 00 10 give 16, and the next segment starts 18 further on.
        const std::size_t length = (std::size_t{jpeg[at + 2]} << 8) | jpeg[at + 3];
        // C4, C8 and CC lie within the range but do not start a frame; C4, for one, holds Huffman
        // tables, whose bytes would be misread as a size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // The frame stores height before width, after one precision byte, so the pair is read
            // in reverse order. Width bytes 03 20 give 800.
            return {(jpeg[at + 7] << 8) | jpeg[at + 8], (jpeg[at + 5] << 8) | jpeg[at + 6]};
        }
        at += 2 + length;
    }
    return {0, 0};
}

// Each test body finds the package named by its parameter open and its description parsed; a
// failed ASSERT in SetUp skips the body.
class ShippedPackageTest : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        const auto source =
            std::filesystem::path(BALLPUSH_SOURCE_DIR) / "data" / "Skins" / (GetParam() + ".skv");
        ASSERT_TRUE(std::filesystem::exists(source)) << source;
        // Opened from a copy: the reader takes packages for writing and locks them.
        path = folder.Write(GetParam() + ".skv", folder.Read(source.string()));
        ASSERT_TRUE(pak.Open(path));
        const auto info = pak.Extract("Info.txt");
        ASSERT_TRUE(info.has_value());
        description = SkinDescription::Parse(std::string(info->begin(), info->end()));
    }

    std::pair<int, int> Size(std::string_view widthKey, std::string_view heightKey) const {
        return {description.Integer(widthKey), description.Integer(heightKey)};
    }

    // Declared before pak and therefore destroyed after it.
    ScratchFolder folder;
    std::string path;
    TVfsPAK pak;
    SkinDescription description;
};

TEST_P(ShippedPackageTest, DescribesEveryKeyTheGameReads) {
    const bool statistics = description.Has(kStatisticsSwitchKey);
    for (const LayoutRow& row : LayoutRows()) {
        for (int i = 0; i < row.keyCount; ++i) {
            const LayoutKey& key = row.keys[static_cast<std::size_t>(i)];
            // Keys of statistics-only rows are demanded only from a package that has the switch
            // key, and optional keys from none.
            if (!key.optional && (statistics || !row.statisticsOnly)) {
                EXPECT_TRUE(description.Has(key.name)) << key.name;
            }
        }
    }
    RecordingTarget target;
    target.faceLeft = 112;
    EXPECT_NO_THROW(ApplySkinLayout(description, target));
    EXPECT_NO_THROW(ApplySkinColours(description, target));

    // The board area lies on the face.
    const auto [faceWidth, faceHeight] = Size("Program.Width", "Program.Height");
    // ApplySkinLayout must have run first, since it fills in boardArea. With the Air skin's corner
    // (175, 110) the sums would be 790 and 535, inside a face of 800 by 572.
    EXPECT_LE(target.boardArea.first + 615, faceWidth);
    EXPECT_LE(target.boardArea.second + 425, faceHeight);
}

TEST_P(ShippedPackageTest, HoldsEveryPictureAtItsLayoutSize) {
    // Maps the description key that names a picture to the size wanted. The P pictures have fixed
    // sizes, six times as wide as high: 15 gives 90, 24 gives 144.
    std::map<std::string, std::pair<int, int>> expected = {
        {"Adres", Size("Program.Width", "Program.Height")},
        {"TloUstawienia", Size("PUstawienia.Width", "PUstawienia.Height")},
        {"TloStatus", Size("PStatus.Width", "PStatus.Height")},
        {"TloPrzyciski", Size("PUstawieniaPrzyciski.Width", "PUstawieniaPrzyciski.Height")},
        {"TloMenu", Size("PMenu.Width", "PMenu.Height")},
        {"TloKontynuacja", Size("PKontynuacja.Width", "PKontynuacja.Height")},
        {"TloNewGracz", Size("PNowyGracz.Width", "PNowyGracz.Height")},
        {"P15", {90, 15}},
        {"P18", {108, 18}},
        {"P21", {126, 21}},
        {"P24", {144, 24}},
    };
    // This picture may be absent. Without the switch key it must match the settings panel's size
    // instead of the statistics window's own.
    if (description.Has("TloStatystyka")) {
        expected["TloStatystyka"] = description.Has(kStatisticsSwitchKey)
                                        ? Size("FStatystyka.Width", "FStatystyka.Height")
                                        : Size("PUstawienia.Width", "PUstawienia.Height");
    }
    // The lookup has two steps, key to member name and member name to bytes. Both are ASSERTs
    // because the optionals are dereferenced next; a wrong size only records a failure, so the
    // remaining pictures are still checked.
    for (const auto& [key, size] : expected) {
        const auto member = description.Find(key);
        ASSERT_TRUE(member.has_value()) << key;
        const auto bytes = pak.Extract(*member);
        ASSERT_TRUE(bytes.has_value()) << key << " names " << *member;
        EXPECT_EQ(JpegSize(*bytes), size) << key;
    }
    const auto background = description.Find("TloBig");
    ASSERT_TRUE(background.has_value());
    ASSERT_TRUE(pak.Contains(*background));
    // No layout size is compared here; any frame header with a size other than (0, 0) will do.
    EXPECT_NE(JpegSize(*pak.Extract(*background)), std::make_pair(0, 0));
}

// A name added here gets both parameterised tests, but not the one below, which has its own list.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPackageTest, ::testing::Values("Night", "Meadow"));

TEST(ShippedPackagesTest, EachShowsOffWhatAPackageCanDo) {
    // One package places the statistics window; the other has a face larger than the built-in ones.
    std::map<std::string, SkinDescription> descriptions;
    ScratchFolder folder;
    for (const char* name : {"Night", "Meadow"}) {
        const auto source = std::string(BALLPUSH_SOURCE_DIR) + "/data/Skins/" + name + ".skv";
        TVfsPAK pak;
        ASSERT_TRUE(pak.Open(folder.Write(std::string(name) + ".skv", folder.Read(source))));
        const auto info = pak.Extract("Info.txt");
        ASSERT_TRUE(info.has_value());
        descriptions[name] = SkinDescription::Parse(std::string(info->begin(), info->end()));
    }
    // The subscript creates an empty description for an unknown name, so these names must match
    // the loop's exactly.
    EXPECT_TRUE(descriptions["Night"].Has(kStatisticsSwitchKey));
    EXPECT_TRUE(descriptions["Night"].Has("TloStatystyka"));
    EXPECT_GT(descriptions["Meadow"].Integer("Program.Width"), 800);
    EXPECT_GT(descriptions["Meadow"].Integer("Program.Height"), 572);
    EXPECT_NE(descriptions["Meadow"].Integer("DoWytarcia.Left"), 175);
}

}  // namespace
}  // namespace bp::skins
