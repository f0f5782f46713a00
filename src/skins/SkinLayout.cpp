// The layout table of the main window and applying it from a skin description or a built-in skin.
#include "skins/SkinLayout.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "skins/SkinDescription.h"

namespace bp::skins {
namespace {

using enum LayoutProperty;

// Holds the main window's layout as a compile-time table and plays it onto a LayoutTarget, either
// from a skin description or from a built-in skin. Small constexpr helpers build the rows, and a
// row can carry both the description keys to read and the numbers a built-in skin uses instead.
// Both ApplySkinLayout overloads walk the same table top to bottom, each with an Applier of its
// own that passes control settings to the target and remembers them. Rows that copy a panel's size
// look it up there, so the panel has to stand above them.
struct Props {
    std::array<LayoutProperty, 4> list{};
    int count = 0;
};
// These fix how the numbers of a Values are read: under kLTWH, {751, 9, 16, 16} means Left 751,
// Top 9, Width 16, Height 16.
constexpr Props kLT{{Left, Top}, 2};
constexpr Props kLTWH{{Left, Top, Width, Height}, 4};
// Height comes before Width here, so {8, 538, 27, 786} on PStatus gives Height 27 and Width 786;
// kLTWH would swap the two.
constexpr Props kLTHW{{Left, Top, Height, Width}, 4};
constexpr Props kWH{{Width, Height}, 2};

using Values = std::array<int, 4>;

// The order air, floor, snake must agree with the numeric values of BuiltinSkin, because the
// built-in ApplySkinLayout uses that number as the index into these three sets.
constexpr BuiltinValues PerSkin(Props props, Values air, Values floor, Values snake) {
    return {props.list, props.count, {air, floor, snake}};
}
// A shorter list is padded with zeros, as {9, 8} becomes {9, 8, 0, 0}; the count in props keeps
// the padding from being applied.
constexpr BuiltinValues Same(Props props, Values all) {
    return PerSkin(props, all, all, all);
}
constexpr BuiltinValues kNotSet{};

constexpr LayoutKey Key(std::string_view name, LayoutProperty property) {
    return {name, property};
}
// The fallback serves descriptions only. LStatus1, for example, gets Width 170 from here when its
// key is absent, while a built-in skin sets just its Left and Top.
constexpr LayoutKey Optional(std::string_view name, LayoutProperty property, int fallback) {
    return {name, property, true, fallback};
}

// The table is a constant expression and a row has room for four keys, so a fifth would be an
// out-of-range index that the compiler rejects.
constexpr LayoutRow Row(std::string_view control, std::initializer_list<LayoutKey> keys,
                        BuiltinValues builtin, RowKind kind = RowKind::Keys) {
    LayoutRow row;
    row.control = control;
    row.kind = kind;
    for (const LayoutKey& key : keys) {
        row.keys[static_cast<std::size_t>(row.keyCount++)] = key;
    }
    row.builtin = builtin;
    return row;
}
// Both key names are passed whole because they can differ from the control and from each other:
// LNGra is placed by "NGra.Left" and "LNGra.Top".
constexpr LayoutRow Place(std::string_view control, std::string_view left, std::string_view top,
                          Values builtin) {
    return Row(control, {Key(left, Left), Key(top, Top)}, Same(kLT, builtin));
}
// Has no keys, so a description cannot move such a surface; Derived puts it at 0, 0 for both kinds
// of skin.
constexpr LayoutRow Origin(std::string_view control) {
    return Row(control, {}, Same(kLT, {0, 0}), RowKind::Origin);
}
// Only names the panel; the size is worked out when the row is applied. If the panel's own row
// came later in kRows, the list box would get Height 0 and Width 50.
constexpr LayoutRow ListBox(std::string_view control, std::string_view panel) {
    LayoutRow row = Row(control, {}, kNotSet, RowKind::ListBox);
    row.panel = panel;
    return row;
}
// Takes and returns a copy, so it can wrap a finished row inside the table. Only the description
// overload looks at the flag; a built-in skin applies these rows regardless.
constexpr LayoutRow StatisticsOnly(LayoutRow row) {
    row.statisticsOnly = true;
    return row;
}

// Takes effect only with a description. Built-in skins pass over it because of kNotSet and size
// the window by the later StatisticsWindow row, 224 by 224.
constexpr LayoutRow StatisticsClient() {
    LayoutRow row = Row("FStatystyka", {}, kNotSet, RowKind::StatisticsClient);
    row.panel = "PUstawienia";
    return row;
}

// The order of the rows is part of the behaviour. PPodSkory, PPodZestawy and PPodListaGraczy stand
// above their list boxes, and PUstawienia above the StatisticsClient row, because the dependent
// rows copy sizes already applied. With a description, the order also decides how much is set
// before a missing key stops the work. Letter case in key names, as in "PpodSkory.Height", makes
// no difference to the lookup, but any other change of spelling breaks the match with existing
// descriptions.
constexpr std::array kRows = {
    Row("PTlo", {Key("Program.Width", Width), Key("Program.Height", Height)}, Same(kWH, {800, 572})),
    Origin("ImTlo"),
    Row("boardArea", {Optional("DoWytarcia.Left", Left, 175), Optional("DoWytarcia.Top", Top, 110)}, kNotSet,
        RowKind::BoardArea),
    Row("LMinimize",
        {Key("Minimize.Left", Left), Key("Minimize.Top", Top), Key("Minimize.Width", Width),
         Key("Minimize.Height", Height)},
        PerSkin(kLTWH, {751, 9, 16, 16}, {743, 21, 15, 11}, {721, 43, 15, 11})),
    Row("LClose",
        {Key("Close.Left", Left), Key("Close.Top", Top), Key("Close.Width", Width),
         Key("Close.Height", Height)},
        PerSkin(kLTWH, {774, 9, 19, 17}, {766, 21, 15, 11}, {744, 43, 15, 11})),
    Row("LMenuKlik",
        {Key("Menu.Left", Left), Key("Menu.Top", Top), Key("Menu.Width", Width), Key("Menu.Height", Height)},
        PerSkin(kLTWH, {18, 121, 94, 20}, {33, 209, 94, 20}, {61, 204, 63, 16})),
    Row("PMenuDlugie",
        {Key("PMenu.Left", Left), Key("PMenu.Top", Top), Key("PMenu.Width", Width),
         Key("PMenu.Height", Height)},
        PerSkin(kLTWH, {14, 145, 105, 224}, {28, 238, 105, 224}, {38, 240, 105, 224})),
    Origin("ImMenuDlugie"),
    Place("LNGra", "NGra.Left", "LNGra.Top", {9, 8}),
    Place("LGraRestart", "LGraRestart.Left", "LGraRestart.Top", {15, 22}),
    Place("LGraCofnij", "LGraCofnij.Left", "LGraCofnij.Top", {15, 36}),
    Place("Kreska1", "Kreska1.Left", "Kreska1.Top", {15, 54}),
    Place("LNGracz", "LNGracz.Left", "LNGracz.Top", {9, 62}),
    Place("LGraczNew", "LGraczNew.Left", "LGraczNew.Top", {15, 75}),
    Place("LGraczKontynuacja", "LGraczKontynuacja.Left", "LGraczKontynuacja.Top", {15, 89}),
    Place("LNStatystyka", "LStatystyka.Left", "LStatystyka.Top", {15, 103}),
    Place("LGraczLosowo", "LGraczLosowo.Left", "LGraczLosowo.Top", {15, 117}),
    Place("Kreska2", "Kreska2.Left", "Kreska2.Top", {15, 138}),
    Place("LNUstawienia", "LNUstawienia.Left", "LNUstawienia.Top", {9, 148}),
    Place("LNPomoc", "LPomoc.Left", "LPomoc.Top", {9, 165}),
    Place("LNClose", "LClose.Left", "LClose.Top", {9, 191}),
    Row("PUstawienia",
        {Key("PUstawienia.Left", Left), Key("PUstawienia.Top", Top), Key("PUstawienia.Width", Width),
         Key("PUstawienia.Height", Height)},
        PerSkin(kLTWH, {120, 280, 224, 224}, {135, 290, 224, 224}, {145, 298, 224, 224})),
    StatisticsClient(),
    Origin("ImUstawienia"),
    Place("LUstawienia", "LUstawienia.Left", "LUstawienia.Top", {5, 4}),
    Place("LUstawieniaJezyk", "LUstawieniaJezyk.Left", "LUstawieniaJezyk.Top", {12, 19}),
    Place("LUstawieniaDzwieki", "LUstawieniaDzwieki.Left", "LUstawieniaDzwieki.Top", {122, 19}),
    Place("LUstawieniaPolski", "LUstawieniaPolski.Left", "LUstawieniaPolski.Top", {31, 35}),
    Place("LUstawieniaAngielski", "LUstawieniaAngielski.Left", "LUstawieniaAngielski.Top", {31, 52}),
    Place("ChUstawieniaPolski", "ChUstawieniaPolski.Left", "ChUstawieniaPolski.Top", {13, 36}),
    Place("ChUstawieniaAngielski", "ChUstawieniaAngielski.Left", "ChUstawieniaAngielski.Top", {13, 52}),
    Place("LUstawieniaMuzyka", "LUstawieniaMuzyka.Left", "LUstawieniaMuzyka.Top", {140, 35}),
    Place("LUstawieniaEfekty", "LUstawieniaEfekty.Left", "LUstawieniaEfekty.Top", {140, 52}),
    Place("ChUstawieniaMuzyka", "ChUstawieniaMuzyka.Left", "ChUstawieniaMuzyka.Top", {122, 36}),
    Place("ChUstawieniaDzwieki", "ChUstawieniaDzwieki.Left", "ChUstawieniaDzwieki.Top", {122, 52}),
    Place("LUstawieniaSkora", "LUstawieniaSkora.Left", "LUstawieniaSkora.Top", {14, 75}),
    Place("LUstawieniaZestaw", "LUstawieniaZestaw.Left", "LUstawieniaZestaw.Top", {126, 75}),
    Row("PPodSkory",
        {Key("PPodSkory.Left", Left), Key("PPodSkory.Top", Top), Key("PPodSkory.Width", Width),
         Key("PpodSkory.Height", Height)},
        Same(kLTWH, {16, 92, 79, 66})),
    ListBox("mUstawieniaSkorka", "PPodSkory"),
    Row("PPodZestawy",
        {Key("PPodZestawy.Left", Left), Key("PPodZestawy.Top", Top), Key("PPodZestawy.Width", Width),
         Key("PPodZestawy.Height", Height)},
        Same(kLTWH, {120, 92, 84, 78})),
    ListBox("MUstawieniaZestawy", "PPodZestawy"),
    Row("PUstawieniaPrzyciski",
        {Key("PUstawieniaPrzyciski.Left", Left), Key("PUstawieniaPrzyciski.Top", Top),
         Key("PUstawieniaPrzyciski.Width", Width), Key("PUstawieniaPrzyciski.Height", Height)},
        Same(kLTWH, {164, 183, 42, 22})),
    Origin("ImUstawieniaPrzyciski"),
    Row("LUstawieniaTop",
        {Key("LUstawieniaTop.Left", Left), Key("LUstawieniaTop.Top", Top), Key("LUstawieniaTop.Width", Width),
         Key("LUstawieniaTop.Height", Height)},
        Same(kLTWH, {0, 0, 17, 17})),
    Row("LUstawieniaDown",
        {Key("LUstawieniaDown.Left", Left), Key("LUstawieniaDown.Top", Top),
         Key("LUstawieniaDown.Width", Width), Key("LUstawieniaDown.Height", Height)},
        Same(kLTWH, {23, 0, 17, 17})),
    Row("PPrzyciskiSkory",
        {Key("PPrzyciskiSkory.Left", Left), Key("PPrzyciskiSkory.Top", Top),
         Key("PPrzyciskiSkory.Width", Width), Key("PPrzyciskiSkory.Height", Height)},
        Same(kLTWH, {55, 161, 42, 22})),
    Origin("ImPrzyciskiSkory"),
    Row("LTopSkory",
        {Key("LTopSkory.Left", Left), Key("LTopSkory.Top", Top), Key("LTopSkory.Width", Width),
         Key("LTopSkory.Height", Height)},
        Same(kLTWH, {0, 0, 17, 17})),
    Row("LDownSkory",
        {Key("LDownSkory.Left", Left), Key("LDownSkory.Top", Top), Key("LDownSkory.Width", Width),
         Key("LDownSkory.Height", Height)},
        Same(kLTWH, {23, 0, 17, 17})),
    Row("BUstawieniaWprowadz",
        {Key("BustawieniaWprowadz.left", Left), Key("BustawieniaWprowadz.top", Top),
         Key("BustawieniaWprowadz.height", Height), Key("BustawieniaWprowadz.width", Width)},
        Same(kLTHW, {13, 194, 21, 88})),
    Row("RamkaJezyk",
        {Key("RamkaJezyk.left", Left), Key("RamkaJezyk.top", Top), Key("RamkaJezyk.width", Width),
         Key("RamkaJezyk.Height", Height)},
        Same(kLTWH, {6, 24, 100, 49})),
    Row("RamkaDzwiek",
        {Key("RamkaDzwiek.left", Left), Key("RamkaDzwiek.top", Top), Key("RamkaDzwiek.width", Width),
         Key("RamkaDzwiek.Height", Height)},
        Same(kLTWH, {112, 24, 100, 49})),
    Row("RamkaSkora",
        {Key("RamkaSkora.left", Left), Key("RamkaSkora.top", Top), Key("RamkaSkora.width", Width),
         Key("RamkaSkora.Height", Height)},
        Same(kLTWH, {6, 81, 100, 107})),
    Row("RamkaZestawy",
        {Key("RamkaZestawy.left", Left), Key("RamkaZestawy.top", Top), Key("RamkaZestawy.width", Width),
         Key("RamkaZestawy.Height", Height)},
        Same(kLTWH, {112, 81, 100, 131})),
    Row("PKontynuacja",
        {Key("PKontynuacja.Left", Left), Key("PKontynuacja.Top", Top), Key("PKontynuacja.Width", Width),
         Key("PKontynuacja.Height", Height)},
        PerSkin(kLTWH, {122, 240, 105, 224}, {135, 295, 105, 224}, {145, 300, 105, 224})),
    Origin("ImKontynuacjaGracz"),
    Place("LKontynuacjaGracz", "LKontynuacjaGracz.Left", "LKontynuacjaGracz.Top", {9, 5}),
    Place("LWybierzKontynuacja", "LWybierzKontynuacja.Left", "LWybierzKontynuacja.Top", {8, 20}),
    Row("PPodListaGraczy",
        {Key("PPodListaGraczy.Left", Left), Key("PPodListaGraczy.Top", Top),
         Key("PPodListaGraczy.Width", Width), Key("PPodListaGraczy.Height", Height)},
        Same(kLTWH, {8, 36, 87, 119})),
    ListBox("MKontynuacjaGracz", "PPodListaGraczy"),
    Row("PKontynuacjaGraczPrzyciski",
        {Key("PKontynuacjaGraczPrzyciski.Left", Left), Key("PKontynuacjaGraczPrzyciski.Top", Top),
         Key("PKontynuacjaGraczPrzyciski.Width", Width), Key("PKontynuacjaGraczPrzyciski.Height", Height)},
        Same(kLTWH, {56, 162, 42, 22})),
    Origin("ImKontynuacjaGraczPrzyciski"),
    Row("LKontynuacjaTop",
        {Key("LKontynuacjaTop.Left", Left), Key("LKontynuacjaTop.Top", Top),
         Key("LKontynuacjaTop.Width", Width), Key("LKontynuacjaTop.Height", Height)},
        Same(kLTWH, {0, 0, 17, 17})),
    Row("LKontynuacjaDown",
        {Key("LKontynuacjaDown.Left", Left), Key("LKontynuacjaDown.Top", Top),
         Key("LKontynuacjaDown.Width", Width), Key("LKontynuacjaDown.Height", Height)},
        Same(kLTWH, {23, 0, 17, 17})),
    Row("BAnulujKontynuacja",
        {Key("BAnulujKontynuacja.Left", Left), Key("BAnulujKontynuacja.Top", Top),
         Key("BAnulujKontynuacja.Width", Width), Key("BAnulujKontynuacja.Height", Height)},
        Same(kLTWH, {9, 189, 88, 25})),
    Row("PNowyGracz",
        {Key("PNowyGracz.Left", Left), Key("PNowyGracz.Top", Top), Key("PNowyGracz.Width", Width),
         Key("PNowyGracz.Height", Height)},
        PerSkin(kLTWH, {122, 220, 104, 155}, {135, 310, 107, 155}, {145, 315, 107, 155})),
    Origin("ImNowyGracz"),
    Place("LNowyGracz", "LNowyGracz.Left", "LNowyGracz.Top", {9, 5}),
    Place("LPodajImie", "LPodajImie.Left", "LPodajImie.Top", {8, 20}),
    Place("ENowyGracz", "ENowyGracz.Left", "ENowyGracz.Top", {7, 39}),
    Row("BWprowadzNowyGracz",
        {Key("BwprowadzNowyGracz.Left", Left), Key("BwprowadzNowyGracz.Top", Top),
         Key("BwprowadzNowyGracz.Width", Width), Key("BwprowadzNowyGracz.Height", Height)},
        Same(kLTWH, {8, 80, 89, 25})),
    Row("BAnulujNowyGracz",
        {Key("BAnulujNowyGracz.Left", Left), Key("BAnulujNowyGracz.Top", Top),
         Key("BAnulujNowyGracz.Width", Width), Key("BAnulujNowyGracz.Height", Height)},
        Same(kLTWH, {8, 109, 89, 25})),
    Row("PStatus",
        {Key("PStatus.Left", Left), Key("PStatus.Top", Top), Key("PStatus.Height", Height),
         Key("PStatus.Width", Width)},
        PerSkin(kLTHW, {8, 538, 27, 786}, {18, 535, 27, 765}, {21, 534, 22, 760})),
    Row("LStatus1",
        {Key("LStatus1.Left", Left), Key("LStatus1.Top", Top), Optional("LStatus1.Width", Width, 170),
         Optional("LStatus1.Height", Height, 15)},
        PerSkin(kLT, {10, 5}, {8, 5}, {8, 3})),
    Row("LStatus2",
        {Key("LStatus2.Left", Left), Key("LStatus2.Top", Top), Optional("LStatus2.Width", Width, 170),
         Optional("LStatus2.Height", Height, 15)},
        PerSkin(kLT, {217, 5}, {209, 5}, {192, 3})),
    Row("LStatus3",
        {Key("LStatus3.Left", Left), Key("LStatus3.Top", Top), Optional("LStatus3.Width", Width, 170),
         Optional("LStatus3.Height", Height, 15)},
        PerSkin(kLT, {425, 5}, {412, 5}, {398, 3})),
    Row("LStatus4",
        {Key("LStatus4.Left", Left), Key("LStatus4.Top", Top), Optional("LStatus4.Width", Width, 170),
         Optional("LStatus4.Height", Height, 15)},
        PerSkin(kLT, {633, 5}, {616, 5}, {608, 3})),
    StatisticsOnly(Row("FStatystyka",
                       {Key("FStatystyka.Left", Left), Key("FStatystyka.Top", Top),
                        Key("FStatystyka.Height", Height), Key("FStatystyka.Width", Width)},
                       Same(kWH, {224, 224}), RowKind::StatisticsWindow)),
    StatisticsOnly(
        Row("PStatystyka", {Key("FStatystyka.Height", Height), Key("FStatystyka.Width", Width)}, kNotSet)),
    StatisticsOnly(Row("LStatystyka",
                       {Key("FLStatystyka.Left", Left), Key("FLStatystyka.Top", Top),
                        Key("FLStatystyka.Height", Height), Key("FLStatystyka.Width", Width)},
                       Same(kLT, {9, 13}))),
    StatisticsOnly(Row("LStatystykaDane",
                       {Key("LStatystykaDane.Left", Left), Key("LStatystykaDane.Top", Top),
                        Key("LStatystykaDane.Height", Height), Key("LStatystykaDane.Width", Width)},
                       Same(kLT, {23, 36}))),
    StatisticsOnly(Row("BStatystykaClose",
                       {Key("BStatystykaClose.Left", Left), Key("BStatystykaClose.Top", Top),
                        Key("BStatystykaClose.Height", Height), Key("BStatystykaClose.Width", Width)},
                       Same(kLT, {112, 176}))),
};

// Passes every setting on and remembers the sizes, which the list boxes and the statistics window copy
// from the panel set a few rows earlier.
class Applier {
  public:
    explicit Applier(LayoutTarget& target) : target_(target) {}

    // Control properties go through here and not straight to the target, since Applied knows only
    // what was recorded. Setting the same pair again replaces the remembered number.
    void Set(std::string_view control, LayoutProperty property, int value) {
        target_.SetProperty(control, property, value);
        applied_[{std::string(control), property}] = value;
    }
    // Answers from this Applier's own record, not from the target. A pair not yet set gives 0
    // without an error, so a misplaced row shows up as a wrong size and not as a failure.
    int Applied(std::string_view control, LayoutProperty property) const {
        const auto found = applied_.find({std::string(control), property});
        return found == applied_.end() ? 0 : found->second;
    }
    // Covers the kinds whose values follow from a rule instead of keys, shared by both overloads.
    // For any other kind it does nothing.
    void Derived(const LayoutRow& row) {
        if (row.kind == RowKind::Origin) {
            Set(row.control, Left, 0);
            Set(row.control, Top, 0);
        } else if (row.kind == RowKind::ListBox) {
            Set(row.control, Left, 0);
            Set(row.control, Top, 0);
            Set(row.control, Height, Applied(row.panel, Height));
            // On a built-in skin PPodListaGraczy is 87 wide and 119 high, so MKontynuacjaGracz
            // becomes 137 wide and 119 high.
            Set(row.control, Width, Applied(row.panel, Width) + kListBoxExtraWidth);
        }
    }
    LayoutTarget& target() { return target_; }

  private:
    LayoutTarget& target_;
    std::map<std::pair<std::string, LayoutProperty>, int> applied_;
};

// Kinds with a rule of their own finish inside the switch; Keys and StatisticsWindow leave it and
// share the loop over the keys.
void ApplyDescriptionRow(const LayoutRow& row, const SkinDescription& description, Applier& applier) {
    LayoutTarget& target = applier.target();
    switch (row.kind) {
        case RowKind::Origin:
        case RowKind::ListBox:
            applier.Derived(row);
            return;
        case RowKind::StatisticsClient:
            // The PUstawienia row has already run, so its size is on record: a panel of 230 by 240
            // gives a client area of 230 by 240.
            applier.Set(row.control, ClientWidth, applier.Applied(row.panel, Width));
            applier.Set(row.control, ClientHeight, applier.Applied(row.panel, Height));
            return;
        case RowKind::BoardArea: {
            // Both numbers are read before the target is touched, so a malformed Top leaves the
            // board area as it was. The code takes Left from index 0 and Top from index 1, which
            // the row's key order must keep.
            const int x = description.IntegerOr(row.keys[0].name, row.keys[0].fallback);
            const int y = description.IntegerOr(row.keys[1].name, row.keys[1].fallback);
            target.SetBoardArea(x, y);
            return;
        }
        case RowKind::Keys:
        case RowKind::StatisticsWindow:
            break;
    }
    for (int i = 0; i < row.keyCount; ++i) {
        const LayoutKey& key = row.keys[static_cast<std::size_t>(i)];
        int value =
            key.optional ? description.IntegerOr(key.name, key.fallback) : description.Integer(key.name);
        // The description gives the window's place relative to the face, but the target receives
        // the sum: a Left of 10 with a FaceLeft of 200 becomes 210. Height and Width are passed on
        // unchanged.
        if (row.kind == RowKind::StatisticsWindow && key.property == Left) {
            value += target.FaceLeft();
        } else if (row.kind == RowKind::StatisticsWindow && key.property == Top) {
            value += target.FaceTop();
        }
        applier.Set(row.control, key.property, value);
    }
}

}  // namespace

// The span points at a table with static storage, so it stays valid for the whole run.
std::span<const LayoutRow> LayoutRows() {
    return kRows;
}

void ApplySkinLayout(const SkinDescription& description, LayoutTarget& target) {
    Applier applier(target);
    // Tests for presence, not for a usable number. An empty value counts as absent and skips the
    // statistics rows; a value that is not an integer switches them on, and the FStatystyka row
    // then raises SkinError after the rows above it have been applied.
    const bool withStatistics = description.Has(kStatisticsSwitchKey);
    for (const LayoutRow& row : kRows) {
        if (row.statisticsOnly && !withStatistics) {
            // Without this skip, a description with no statistics keys would fail at the first
            // required one. FStatystyka still gets its client size, because the StatisticsClient
            // row is not marked.
            continue;
        }
        ApplyDescriptionRow(row, description, applier);
    }
}

// Reads no keys and ignores statisticsOnly. Rows without built-in numbers, such as boardArea and
// PStatystyka, make no call on the target, so whatever an earlier skin set there stays.
void ApplySkinLayout(BuiltinSkin skin, LayoutTarget& target) {
    Applier applier(target);
    const auto skinIndex = static_cast<std::size_t>(skin);
    for (const LayoutRow& row : kRows) {
        // List boxes carry no built-in numbers of their own, so they would keep their old size if
        // they went on to the loop below.
        if (row.kind == RowKind::Origin || row.kind == RowKind::ListBox) {
            applier.Derived(row);
            continue;
        }
        const BuiltinValues& builtin = row.builtin;
        for (int i = 0; i < builtin.count; ++i) {
            const auto at = static_cast<std::size_t>(i);
            // Property and number share one index. With skinIndex 1 the LMinimize row sets Left
            // 743, Top 21, Width 15 and Height 11. Going through Set also records panel sizes for
            // the list boxes further down.
            applier.Set(row.control, builtin.properties[at], builtin.values[skinIndex][at]);
        }
    }
}

}  // namespace bp::skins
