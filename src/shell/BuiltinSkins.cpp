// The picture names of the built-in skins.
#include "shell/BuiltinSkins.h"

namespace bp::shell {

namespace {

// Keeps the picture names and status picture sizes of the built-in skins in a constant table and
// hands out references into it, which stay valid for the whole run. The rows must stand in the
// order of the skins::BuiltinSkin values, because the value itself is the index.
constexpr std::array<BuiltinSkinData, kBuiltinSkinCount> kSkins{{
    {"Air",
     "tloGlowneSamolot",
     "tloSamolot",
     "MenuUstawienia",
     "SamolotStatus",
     786,
     27,
     "SamolotPrzyciski",
     "MenuKrotkie",
     "SamTloNewGracz",
     {"Pola15", "Pola18", "Pola21", "Pola24"}},
    {"Floor",
     "TloGlowneKwiatek",
     "tloKwiatek",
     "KwiatekMenuUstawienia",
     "KwiatekStatus",
     766,
     27,
     "KwiatekPrzyciski",
     "KwiatekMenuKrotkie",
     "KwiatekTloNewGracz",
     {"Pola15K", "Pola18K", "Pola21K", "Pola24K"}},
    {"Snake",
     "TloGlowneSnake",
     "tlosnake",
     "SnakeMenuUstawienia",
     "SnakeStatus",
     766,
     27,
     "SnakePrzyciski",
     "SnakeMenuKrotkie",
     "SnakeTloTloNewGracz",
     {"Pola15s", "Pola18s", "Pola21s", "Pola24s"}},
}};

}  // namespace

const BuiltinSkinData& BuiltinSkin(skins::BuiltinSkin skin) {
    // The value must be below kBuiltinSkinCount; the array access does not check it.
    return kSkins[static_cast<std::size_t>(skin)];
}

}  // namespace bp::shell
