// Applying a skin's colours to the controls of the main window and the statistics window.
#include "skins/SkinColours.h"

#include <optional>
#include <string>

#include "skins/SkinColour.h"
#include "skins/SkinDescription.h"
#include "skins/SkinError.h"

namespace bp::skins {
namespace {

// Colours the window's controls from either a parsed description or a built-in set. Both
// ApplySkinColours overloads set the label backgrounds themselves, gather the four role colours
// into a Roles and hand it to ApplyRoles, which walks the control tables and calls the target by
// control name. An absent role colour travels as an empty optional and makes ColourAll skip that
// role's controls. The rows here follow the order of BuiltinSkin, and the values in a row follow
// the fields of SkinColourSet.
constexpr std::array<SkinColourSet, 3> kBuiltinColours = {{
    {{0, 0, 64}, {255, 255, 255}, {179, 183, 194}, {197, 200, 209}, {222, 222, 229}, {208, 208, 216}},
    {{255, 255, 255}, {128, 128, 128}, {81, 75, 74}, {126, 116, 105}, {40, 28, 16}, {64, 48, 40}},
    {{255, 255, 0}, {255, 255, 255}, {104, 104, 104}, {104, 104, 104}, {104, 104, 104}, {104, 104, 104}},
}};

// The edit box, the buttons and the lists of the tables below are named here too: they take their
// font colour from the text role and their background or face from their own role.
constexpr std::string_view kTextControls[] = {
    "LNGra",
    "LGraRestart",
    "LGraczNew",
    "LGraCofnij",
    "LNGracz",
    "LGraczKontynuacja",
    "LGraczLosowo",
    "LNStatystyka",
    "LNUstawienia",
    "LNPomoc",
    "LNClose",
    "LNowyGracz",
    "LPodajImie",
    "BWprowadzNowyGracz",
    "BAnulujNowyGracz",
    "ENowyGracz",
    "LKontynuacjaGracz",
    "LWybierzKontynuacja",
    "BAnulujKontynuacja",
    "MKontynuacjaGracz",
    "LStatus1",
    "LStatus2",
    "LStatus3",
    "LStatus4",
    "LUstawienia",
    "LUstawieniaJezyk",
    "LUstawieniaDzwieki",
    "LUstawieniaPolski",
    "LUstawieniaAngielski",
    "LUstawieniaMuzyka",
    "LUstawieniaEfekty",
    "LUstawieniaSkora",
    "LUstawieniaZestaw",
    "mUstawieniaSkorka",
    "MUstawieniaZestawy",
    "BUstawieniaWprowadz",
    "BStatystykaClose",
    "LStatystyka",
    "LStatystykaDane",
};
constexpr std::string_view kSeparators[] = {"Kreska1", "Kreska2"};
constexpr std::string_view kEditControls[] = {"ENowyGracz"};
constexpr std::string_view kButtonControls[] = {"BWprowadzNowyGracz", "BAnulujNowyGracz",
                                                "BAnulujKontynuacja", "BUstawieniaWprowadz",
                                                "BStatystykaClose"};
constexpr std::string_view kListControls[] = {"MKontynuacjaGracz", "mUstawieniaSkorka", "MUstawieniaZestawy"};

// Gives the part before the first dot: "LUstawieniaZestaw.Color" becomes "LUstawieniaZestaw". A
// key without a dot comes back whole. The result is a view into the key, so it lives no longer
// than the key's text.
std::string_view LabelOf(std::string_view key) {
    return key.substr(0, key.find('.'));
}

// Keeps two cases apart: an empty result means the skin asked for "clNone", while a missing or
// unreadable colour throws. A key with nothing after its '=' counts as missing, because Find
// reports it so.
std::optional<ui::Color> ReadColour(const SkinDescription& description, std::string_view key) {
    const auto text = description.Find(key);
    if (!text) {
        throw SkinError("Skin description: the colour \"" + std::string(key) + "\" is missing");
    }
    const auto value = ParseSkinColour(*text);
    if (!value) {
        throw SkinError("Skin description: the colour \"" + std::string(key) + "\" has the value \"" +
                        std::string(*text) + "\", which is neither a colour name nor an integer");
    }
    return ResolveSkinColour(*value);
}

template <typename Setter>
void ColourAll(std::span<const std::string_view> controls, const std::optional<ui::Color>& colour,
               Setter set) {
    if (!colour) {
        return;
    }
    for (std::string_view control : controls) {
        set(control, *colour);
    }
}

struct Roles {
    std::optional<ui::Color> text, edit, button, list;
};

// The order matters only where two roles set the same property of one control; font, line,
// background and face colours go through separate setters, and the edit and list tables share no
// control.
void ApplyRoles(const Roles& roles, LayoutTarget& target) {
    ColourAll(TextColourControls(), roles.text, [&](auto c, auto v) { target.SetFontColour(c, v); });
    ColourAll(SeparatorControls(), roles.text, [&](auto c, auto v) { target.SetLineColour(c, v); });
    ColourAll(EditColourControls(), roles.edit, [&](auto c, auto v) { target.SetColour(c, v); });
    ColourAll(ButtonColourControls(), roles.button, [&](auto c, auto v) { target.SetButtonFace(c, v); });
    ColourAll(ListColourControls(), roles.list, [&](auto c, auto v) { target.SetColour(c, v); });
}

}  // namespace

const SkinColourSet& BuiltinColours(BuiltinSkin skin) {
    // The enumerator is the row index and is not range-checked, so a new built-in skin needs its
    // row at the same position: Floor, value 1, takes the second row.
    return kBuiltinColours[static_cast<std::size_t>(skin)];
}

std::span<const std::string_view> TextColourControls() {
    return kTextControls;
}
std::span<const std::string_view> SeparatorControls() {
    return kSeparators;
}
std::span<const std::string_view> EditColourControls() {
    return kEditControls;
}
std::span<const std::string_view> ButtonColourControls() {
    return kButtonControls;
}
std::span<const std::string_view> ListColourControls() {
    return kListControls;
}

void ApplySkinColours(const SkinDescription& description, LayoutTarget& target) {
    Roles roles;
    // The indices rely on the order of kRoleColourKeys: text, edit box, button, list. All four are
    // read before the target is touched, so an error in one of them leaves the window unchanged.
    roles.text = ReadColour(description, kRoleColourKeys[0]);
    roles.edit = ReadColour(description, kRoleColourKeys[1]);
    roles.button = ReadColour(description, kRoleColourKeys[2]);
    roles.list = ReadColour(description, kRoleColourKeys[3]);
    for (std::string_view key : kLabelColourKeys) {
        // Each label is coloured as soon as its key is read. If a later label key throws, the
        // labels before it keep their new background and the roles are not applied.
        if (const auto colour = ReadColour(description, key)) {
            target.SetColour(LabelOf(key), *colour);
        }
    }
    ApplyRoles(roles, target);
}

void ApplySkinColours(BuiltinSkin skin, LayoutTarget& target) {
    const SkinColourSet& set = BuiltinColours(skin);
    target.SetColour("LUstawieniaDzwieki", set.soundAndLanguageLabels);
    target.SetColour("LUstawieniaJezyk", set.soundAndLanguageLabels);
    target.SetColour("LUstawieniaZestaw", set.setAndSkinLabels);
    target.SetColour("LUstawieniaSkora", set.setAndSkinLabels);
    // The plain colours become filled optionals here, so no role is skipped for a built-in skin.
    ApplyRoles({set.text, set.edit, set.button, set.list}, target);
}

}  // namespace bp::skins
