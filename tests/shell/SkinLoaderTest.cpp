// The skin list built from the Skins folder, and the rounding that centres the face in the window.
#include <algorithm>

#include "ShellFixture.h"
#include "shell/SkinLoader.h"

namespace bp::shell::testing {
namespace {

TEST(HalfRoundedToEvenTest, HalvesGoToTheEvenNeighbour) {
    const std::pair<int, int> cases[] = {{224, 112}, {225, 112}, {227, 114}, {0, 0},
                                         {-1, 0},    {-3, -2},   {-4, -2}};
    for (const auto& [difference, expected] : cases) {
        EXPECT_EQ(HalfRoundedToEven(difference), expected) << difference;
    }
}

TEST_F(ShellTest, SkinListHoldsTheBuiltInSkinsThenEveryFileEndingInSkv) {
    WriteBytes(folder.File("Skins/Wood.skv"), "x");
    WriteBytes(folder.File("Skins/Zen.skv"), "x");
    WriteBytes(folder.File("Skins/Wood.txt"), "x");
    Start();
    auto names = Named<ui::ListBox>("mUstawieniaSkorka").Items();
    ASSERT_EQ(names.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
              (std::vector<std::string>{"Air", "Floor", "Snake"}));
    std::sort(names.begin() + 3, names.end());
    EXPECT_EQ(names[3], "Wood");
    EXPECT_EQ(names[4], "Zen");
    EXPECT_EQ(window->Skins().SkinCount, 5);
    EXPECT_FALSE(Named("PPrzyciskiSkory").Visible());

    window.reset();
    app.reset();
    WriteBytes(folder.File("Skins/Wood.askv"), "x");
    Start();
    EXPECT_EQ(window->Skins().SkinCount, 6);
    EXPECT_EQ(std::count(window->Skins().Skins().begin(), window->Skins().Skins().end(), _Skora{"Wood"}), 2);
    EXPECT_TRUE(Named("PPrzyciskiSkory").Visible());
}

}  // namespace
}  // namespace bp::shell::testing
