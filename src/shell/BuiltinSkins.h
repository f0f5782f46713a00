// The three skins built into the program: the resource names of their pictures and the size of their
// status picture.
#pragma once

#include <array>
#include <string_view>

#include "skins/LayoutTarget.h"

namespace bp::shell {

struct BuiltinSkinData {
    std::string_view name;
    std::string_view outerBackground;  // 50 x 1024
    std::string_view face;             // 800 x 572
    std::string_view settings;         // 224 x 224, also the statistics background
    std::string_view status;
    int statusWidth = 0;
    int statusHeight = 0;
    std::string_view buttons;                    // 42 x 22
    std::string_view menu;                       // also the continuation background
    std::string_view newPlayer;                  //
    std::array<std::string_view, 4> tileSheets;  // for tiles of 15, 18, 21 and 24 pixels
};

inline constexpr int kBuiltinSkinCount = 3;

// Air, Floor, Snake.
const BuiltinSkinData& BuiltinSkin(skins::BuiltinSkin skin);

}  // namespace bp::shell
