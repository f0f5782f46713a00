// Where every control of the main window, its panels and the statistics window sits: the rows a skin
// description is read in, the values of the three built-in skins, and applying either to a window.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "skins/LayoutTarget.h"

namespace bp::skins {

class SkinDescription;

enum class RowKind {
    Keys,              // each key read and applied at once
    Origin,            // a picture surface: Left 0, Top 0 of its parent
    BoardArea,         // the board's corner on the face; both keys optional
    ListBox,           // Left 0, Top 0, the height of `panel` and its width + 50
    StatisticsClient,  // the statistics window's client size = the size of `panel`
    StatisticsWindow,  // Left and Top relative to the face panel's own position
};

struct LayoutKey {
    std::string_view name;
    LayoutProperty property = LayoutProperty::Left;
    bool optional = false;
    int fallback = 0;
};

// The properties a built-in skin sets on one row, with the values for Air, Floor and Snake.
struct BuiltinValues {
    std::array<LayoutProperty, 4> properties{};
    int count = 0;  // 0: the built-in skins leave the row alone
    std::array<std::array<int, 4>, 3> values{};
};

struct LayoutRow {
    std::string_view control;
    RowKind kind = RowKind::Keys;
    std::array<LayoutKey, 4> keys{};
    int keyCount = 0;
    std::string_view panel;       // the panel a ListBox or StatisticsClient row takes its size from
    bool statisticsOnly = false;  // read only when the description has "FStatystyka.Left"
    BuiltinValues builtin;
};

inline constexpr std::string_view kStatisticsSwitchKey = "FStatystyka.Left";
inline constexpr int kListBoxExtraWidth = 50;

// Every row of the layout, in the order they are applied.
std::span<const LayoutRow> LayoutRows();

// Applies the rows top to bottom. A missing or malformed required key raises SkinError at its row; the
// rows above it (and the keys before it on its row) stay applied.
void ApplySkinLayout(const SkinDescription& description, LayoutTarget& target);
void ApplySkinLayout(BuiltinSkin skin, LayoutTarget& target);

}  // namespace bp::skins
