// The table of files built into the executable. Generated sources fill it during static
// initialisation; lookups ignore ASCII letter case because names come from skin descriptions and
// code written with whatever case their authors chose.
#include "ui/Resources.h"

#include <map>
#include <string>

namespace bp::ui {

namespace {

std::string Folded(std::string_view name) {
    std::string key(name);
    for (char& ch : key) {
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    }
    return key;
}

// A function-local table, so registration from any translation unit's static initialisers finds it
// already constructed whatever the initialisation order.
std::map<std::string, std::span<const std::uint8_t>, std::less<>>& Table() {
    static std::map<std::string, std::span<const std::uint8_t>, std::less<>> table;
    return table;
}

}  // namespace

std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name) {
    const auto& table = Table();
    const auto it = table.find(Folded(name));
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

void RegisterResource(std::string_view name, std::span<const std::uint8_t> data) {
    Table().insert_or_assign(Folded(name), data);
}

}  // namespace bp::ui
