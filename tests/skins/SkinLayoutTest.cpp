// Applying layouts and colours, from descriptions and from the built-in skins, through a recording window.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SkinTestSupport.h"
#include "skins/SkinColours.h"
#include "skins/SkinDescription.h"
#include "skins/SkinError.h"
#include "skins/SkinLayout.h"

namespace bp::skins {
namespace {

using enum LayoutProperty;
using Kind = testing::RecordingTarget::Kind;
using testing::RecordingTarget;

// A description that gives every key of the layout a value of its own (20, 21, ...), plus the colours.
// Keys in `omit` are left out; `extra` lines go first, so they win over the generated ones.
std::string FullDescription(const std::set<std::string>& omit = {}, const std::string& extra = "") {
    // The first line of a key wins when the text is parsed, so putting the extra lines in front is
    // enough to override a generated value. The generated line still follows and is simply
    // shadowed.
    std::string text = extra;
    // One key can feed several rows, as PUstawienia.Width sets both the width of PUstawienia and
    // the client width of FStatystyka. The set keeps such a key to a single line, so the numbering
    // does not skip.
    std::set<std::string_view> written;
    int value = 20;
    for (const LayoutRow& row : LayoutRows()) {
        for (int i = 0; i < row.keyCount; ++i) {
            const std::string_view key = row.keys[static_cast<std::size_t>(i)].name;
            // The name is compared with omit exactly, letter case included, although parsing
            // ignores case. An entry in omit must therefore be spelled as in the row table, or the
            // key stays in the text. The value counter moves on only for keys that are written, so
            // omitting one shifts the numbers of all keys after it.
            if (written.insert(key).second && !omit.count(std::string(key))) {
                text += std::string(key) + "=" + std::to_string(value++) + "\r\n";
            }
        }
    }
    // Colours are not part of the layout rows, so their lines are added by hand. They mix names,
    // decimal and both hexadecimal prefixes, which takes each spelling through the whole path from
    // text to control.
    for (const char* colour :
         {"KolorFonta=clNavy", "KolorEdita=$FFFFFF", "KolorButtona=clSilver", "KolorListBoxa=255",
          "LUstawieniaDzwieki.Color=clYellow", "LUstawieniaJezyk.Color=clLime",
          "LUstawieniaZestaw.Color=x808080", "LUstawieniaSkora.Color=clWhite"}) {
        // The part before the equals sign is the key, so a test can omit a colour by its bare
        // name, such as KolorListBoxa.
        const std::string line = colour;
        if (!omit.count(line.substr(0, line.find('=')))) {
            text += line + "\r\n";
        }
    }
    return text;
}

// Parses the text and applies it to a fresh target, which is returned with what was recorded. If
// the layout throws, the target is lost with the exception, so tests that look at a half-applied
// layout build their own target outside the try block.
RecordingTarget Apply(const std::string& text) {
    RecordingTarget target;
    ApplySkinLayout(SkinDescription::Parse(text), target);
    return target;
}

// Sets a few keys to small, recognisable numbers and checks where they land. Close.Left goes to
// LClose while LClose.Left goes to LNClose, so matching keys to controls by name alone would swap
// the two. The odd spellings of PpodSkory and bustawieniawprowadz also show that lookup ignores
// letter case during a real layout.
TEST(SkinLayoutTest, KeysPlaceTheControlsTheyName) {
    // Keys whose first part is not the control's name, and the derived rows.
    const std::string text = FullDescription({},
                                             "Program.Width=900\nNGra.Left=1\nLNGra.Top=2\nClose.Left=3\n"
                                             "LClose.Left=4\nLPomoc.Top=5\nLStatystyka.Left=6\n"
                                             "PpodSkory.Height=7\nPPodSkory.Width=79\nPMenu.Height=8\n"
                                             "Menu.Width=9\nbustawieniawprowadz.HEIGHT=10\nPStatus.Width=11\n"
                                             "PUstawienia.Width=230\nPUstawienia.Height=240\n");
    const RecordingTarget t = Apply(text);
    struct Case {
        const char* control;
        LayoutProperty property;
        int value;
    };
    // The mUstawieniaSkorka rows are derived from PPodSkory: width 79 + 50 = 129, height 7 taken
    // over unchanged, and left fixed at 0. FStatystyka takes its client size from PUstawienia,
    // here 230 by 240. ImTlo and ImNowyGracz sit at 0 although the text above gives them no such
    // value.
    for (const Case c : {
             Case{"PTlo", Width, 900},
             Case{"LNGra", Left, 1},
             Case{"LNGra", Top, 2},
             Case{"LClose", Left, 3},
             Case{"LNClose", Left, 4},
             Case{"LNPomoc", Top, 5},
             Case{"LNStatystyka", Left, 6},
             Case{"PPodSkory", Height, 7},
             Case{"PMenuDlugie", Height, 8},
             Case{"LMenuKlik", Width, 9},
             Case{"BUstawieniaWprowadz", Height, 10},
             Case{"PStatus", Width, 11},
             Case{"mUstawieniaSkorka", Width, 129},
             Case{"mUstawieniaSkorka", Height, 7},
             Case{"mUstawieniaSkorka", Left, 0},
             Case{"FStatystyka", ClientWidth, 230},
             Case{"FStatystyka", ClientHeight, 240},
             Case{"ImTlo", Left, 0},
             Case{"ImNowyGracz", Top, 0},
         }) {
        EXPECT_EQ(t.Get(c.control, c.property), c.value) << c.control;
    }
    // The sizes behind these two come from the generated numbering, which depends on row order, so
    // the test compares the controls with each other instead of with literals. The first has the
    // same 50 added as mUstawieniaSkorka; the second copies the height as it is.
    EXPECT_EQ(t.Get("MUstawieniaZestawy", Width), t.Get("PPodZestawy", Width) + 50);
    EXPECT_EQ(t.Get("MKontynuacjaGracz", Height), t.Get("PPodListaGraczy", Height));
}

// Which control and property each key of a description drives, written out here rather than taken from
// the program's own row table, so a key wired to the wrong control or property shows. Key names keep the
// letter case the packages have always used; reading them ignores case.
struct PinnedKey {
    const char* key;
    const char* control;
    LayoutProperty property;
};

// clang-format off
const PinnedKey kPinnedKeys[] = {
    {"Program.Width", "PTlo", Width},
    {"Program.Height", "PTlo", Height},
    {"Minimize.Left", "LMinimize", Left},
    {"Minimize.Top", "LMinimize", Top},
    {"Minimize.Width", "LMinimize", Width},
    {"Minimize.Height", "LMinimize", Height},
    {"Close.Left", "LClose", Left},
    {"Close.Top", "LClose", Top},
    {"Close.Width", "LClose", Width},
    {"Close.Height", "LClose", Height},
    {"Menu.Left", "LMenuKlik", Left},
    {"Menu.Top", "LMenuKlik", Top},
    {"Menu.Width", "LMenuKlik", Width},
    {"Menu.Height", "LMenuKlik", Height},
    {"PMenu.Left", "PMenuDlugie", Left},
    {"PMenu.Top", "PMenuDlugie", Top},
    {"PMenu.Width", "PMenuDlugie", Width},
    {"PMenu.Height", "PMenuDlugie", Height},
    {"NGra.Left", "LNGra", Left},
    {"LNGra.Top", "LNGra", Top},
    {"LGraRestart.Left", "LGraRestart", Left},
    {"LGraRestart.Top", "LGraRestart", Top},
    {"LGraCofnij.Left", "LGraCofnij", Left},
    {"LGraCofnij.Top", "LGraCofnij", Top},
    {"Kreska1.Left", "Kreska1", Left},
    {"Kreska1.Top", "Kreska1", Top},
    {"LNGracz.Left", "LNGracz", Left},
    {"LNGracz.Top", "LNGracz", Top},
    {"LGraczNew.Left", "LGraczNew", Left},
    {"LGraczNew.Top", "LGraczNew", Top},
    {"LGraczKontynuacja.Left", "LGraczKontynuacja", Left},
    {"LGraczKontynuacja.Top", "LGraczKontynuacja", Top},
    {"LStatystyka.Left", "LNStatystyka", Left},
    {"LStatystyka.Top", "LNStatystyka", Top},
    {"LGraczLosowo.Left", "LGraczLosowo", Left},
    {"LGraczLosowo.Top", "LGraczLosowo", Top},
    {"Kreska2.Left", "Kreska2", Left},
    {"Kreska2.Top", "Kreska2", Top},
    {"LNUstawienia.Left", "LNUstawienia", Left},
    {"LNUstawienia.Top", "LNUstawienia", Top},
    {"LPomoc.Left", "LNPomoc", Left},
    {"LPomoc.Top", "LNPomoc", Top},
    {"LClose.Left", "LNClose", Left},
    {"LClose.Top", "LNClose", Top},
    {"PUstawienia.Left", "PUstawienia", Left},
    {"PUstawienia.Top", "PUstawienia", Top},
    {"PUstawienia.Width", "PUstawienia", Width},
    {"PUstawienia.Height", "PUstawienia", Height},
    {"LUstawienia.Left", "LUstawienia", Left},
    {"LUstawienia.Top", "LUstawienia", Top},
    {"LUstawieniaJezyk.Left", "LUstawieniaJezyk", Left},
    {"LUstawieniaJezyk.Top", "LUstawieniaJezyk", Top},
    {"LUstawieniaDzwieki.Left", "LUstawieniaDzwieki", Left},
    {"LUstawieniaDzwieki.Top", "LUstawieniaDzwieki", Top},
    {"LUstawieniaPolski.Left", "LUstawieniaPolski", Left},
    {"LUstawieniaPolski.Top", "LUstawieniaPolski", Top},
    {"LUstawieniaAngielski.Left", "LUstawieniaAngielski", Left},
    {"LUstawieniaAngielski.Top", "LUstawieniaAngielski", Top},
    {"ChUstawieniaPolski.Left", "ChUstawieniaPolski", Left},
    {"ChUstawieniaPolski.Top", "ChUstawieniaPolski", Top},
    {"ChUstawieniaAngielski.Left", "ChUstawieniaAngielski", Left},
    {"ChUstawieniaAngielski.Top", "ChUstawieniaAngielski", Top},
    {"LUstawieniaMuzyka.Left", "LUstawieniaMuzyka", Left},
    {"LUstawieniaMuzyka.Top", "LUstawieniaMuzyka", Top},
    {"LUstawieniaEfekty.Left", "LUstawieniaEfekty", Left},
    {"LUstawieniaEfekty.Top", "LUstawieniaEfekty", Top},
    {"ChUstawieniaMuzyka.Left", "ChUstawieniaMuzyka", Left},
    {"ChUstawieniaMuzyka.Top", "ChUstawieniaMuzyka", Top},
    {"ChUstawieniaDzwieki.Left", "ChUstawieniaDzwieki", Left},
    {"ChUstawieniaDzwieki.Top", "ChUstawieniaDzwieki", Top},
    {"LUstawieniaSkora.Left", "LUstawieniaSkora", Left},
    {"LUstawieniaSkora.Top", "LUstawieniaSkora", Top},
    {"LUstawieniaZestaw.Left", "LUstawieniaZestaw", Left},
    {"LUstawieniaZestaw.Top", "LUstawieniaZestaw", Top},
    {"PPodSkory.Left", "PPodSkory", Left},
    {"PPodSkory.Top", "PPodSkory", Top},
    {"PPodSkory.Width", "PPodSkory", Width},
    {"PpodSkory.Height", "PPodSkory", Height},
    {"PPodZestawy.Left", "PPodZestawy", Left},
    {"PPodZestawy.Top", "PPodZestawy", Top},
    {"PPodZestawy.Width", "PPodZestawy", Width},
    {"PPodZestawy.Height", "PPodZestawy", Height},
    {"PUstawieniaPrzyciski.Left", "PUstawieniaPrzyciski", Left},
    {"PUstawieniaPrzyciski.Top", "PUstawieniaPrzyciski", Top},
    {"PUstawieniaPrzyciski.Width", "PUstawieniaPrzyciski", Width},
    {"PUstawieniaPrzyciski.Height", "PUstawieniaPrzyciski", Height},
    {"LUstawieniaTop.Left", "LUstawieniaTop", Left},
    {"LUstawieniaTop.Top", "LUstawieniaTop", Top},
    {"LUstawieniaTop.Width", "LUstawieniaTop", Width},
    {"LUstawieniaTop.Height", "LUstawieniaTop", Height},
    {"LUstawieniaDown.Left", "LUstawieniaDown", Left},
    {"LUstawieniaDown.Top", "LUstawieniaDown", Top},
    {"LUstawieniaDown.Width", "LUstawieniaDown", Width},
    {"LUstawieniaDown.Height", "LUstawieniaDown", Height},
    {"PPrzyciskiSkory.Left", "PPrzyciskiSkory", Left},
    {"PPrzyciskiSkory.Top", "PPrzyciskiSkory", Top},
    {"PPrzyciskiSkory.Width", "PPrzyciskiSkory", Width},
    {"PPrzyciskiSkory.Height", "PPrzyciskiSkory", Height},
    {"LTopSkory.Left", "LTopSkory", Left},
    {"LTopSkory.Top", "LTopSkory", Top},
    {"LTopSkory.Width", "LTopSkory", Width},
    {"LTopSkory.Height", "LTopSkory", Height},
    {"LDownSkory.Left", "LDownSkory", Left},
    {"LDownSkory.Top", "LDownSkory", Top},
    {"LDownSkory.Width", "LDownSkory", Width},
    {"LDownSkory.Height", "LDownSkory", Height},
    {"BustawieniaWprowadz.left", "BUstawieniaWprowadz", Left},
    {"BustawieniaWprowadz.top", "BUstawieniaWprowadz", Top},
    {"BustawieniaWprowadz.height", "BUstawieniaWprowadz", Height},
    {"BustawieniaWprowadz.width", "BUstawieniaWprowadz", Width},
    {"RamkaJezyk.left", "RamkaJezyk", Left},
    {"RamkaJezyk.top", "RamkaJezyk", Top},
    {"RamkaJezyk.width", "RamkaJezyk", Width},
    {"RamkaJezyk.Height", "RamkaJezyk", Height},
    {"RamkaDzwiek.left", "RamkaDzwiek", Left},
    {"RamkaDzwiek.top", "RamkaDzwiek", Top},
    {"RamkaDzwiek.width", "RamkaDzwiek", Width},
    {"RamkaDzwiek.Height", "RamkaDzwiek", Height},
    {"RamkaSkora.left", "RamkaSkora", Left},
    {"RamkaSkora.top", "RamkaSkora", Top},
    {"RamkaSkora.width", "RamkaSkora", Width},
    {"RamkaSkora.Height", "RamkaSkora", Height},
    {"RamkaZestawy.left", "RamkaZestawy", Left},
    {"RamkaZestawy.top", "RamkaZestawy", Top},
    {"RamkaZestawy.width", "RamkaZestawy", Width},
    {"RamkaZestawy.Height", "RamkaZestawy", Height},
    {"PKontynuacja.Left", "PKontynuacja", Left},
    {"PKontynuacja.Top", "PKontynuacja", Top},
    {"PKontynuacja.Width", "PKontynuacja", Width},
    {"PKontynuacja.Height", "PKontynuacja", Height},
    {"LKontynuacjaGracz.Left", "LKontynuacjaGracz", Left},
    {"LKontynuacjaGracz.Top", "LKontynuacjaGracz", Top},
    {"LWybierzKontynuacja.Left", "LWybierzKontynuacja", Left},
    {"LWybierzKontynuacja.Top", "LWybierzKontynuacja", Top},
    {"PPodListaGraczy.Left", "PPodListaGraczy", Left},
    {"PPodListaGraczy.Top", "PPodListaGraczy", Top},
    {"PPodListaGraczy.Width", "PPodListaGraczy", Width},
    {"PPodListaGraczy.Height", "PPodListaGraczy", Height},
    {"PKontynuacjaGraczPrzyciski.Left", "PKontynuacjaGraczPrzyciski", Left},
    {"PKontynuacjaGraczPrzyciski.Top", "PKontynuacjaGraczPrzyciski", Top},
    {"PKontynuacjaGraczPrzyciski.Width", "PKontynuacjaGraczPrzyciski", Width},
    {"PKontynuacjaGraczPrzyciski.Height", "PKontynuacjaGraczPrzyciski", Height},
    {"LKontynuacjaTop.Left", "LKontynuacjaTop", Left},
    {"LKontynuacjaTop.Top", "LKontynuacjaTop", Top},
    {"LKontynuacjaTop.Width", "LKontynuacjaTop", Width},
    {"LKontynuacjaTop.Height", "LKontynuacjaTop", Height},
    {"LKontynuacjaDown.Left", "LKontynuacjaDown", Left},
    {"LKontynuacjaDown.Top", "LKontynuacjaDown", Top},
    {"LKontynuacjaDown.Width", "LKontynuacjaDown", Width},
    {"LKontynuacjaDown.Height", "LKontynuacjaDown", Height},
    {"BAnulujKontynuacja.Left", "BAnulujKontynuacja", Left},
    {"BAnulujKontynuacja.Top", "BAnulujKontynuacja", Top},
    {"BAnulujKontynuacja.Width", "BAnulujKontynuacja", Width},
    {"BAnulujKontynuacja.Height", "BAnulujKontynuacja", Height},
    {"PNowyGracz.Left", "PNowyGracz", Left},
    {"PNowyGracz.Top", "PNowyGracz", Top},
    {"PNowyGracz.Width", "PNowyGracz", Width},
    {"PNowyGracz.Height", "PNowyGracz", Height},
    {"LNowyGracz.Left", "LNowyGracz", Left},
    {"LNowyGracz.Top", "LNowyGracz", Top},
    {"LPodajImie.Left", "LPodajImie", Left},
    {"LPodajImie.Top", "LPodajImie", Top},
    {"ENowyGracz.Left", "ENowyGracz", Left},
    {"ENowyGracz.Top", "ENowyGracz", Top},
    {"BwprowadzNowyGracz.Left", "BWprowadzNowyGracz", Left},
    {"BwprowadzNowyGracz.Top", "BWprowadzNowyGracz", Top},
    {"BwprowadzNowyGracz.Width", "BWprowadzNowyGracz", Width},
    {"BwprowadzNowyGracz.Height", "BWprowadzNowyGracz", Height},
    {"BAnulujNowyGracz.Left", "BAnulujNowyGracz", Left},
    {"BAnulujNowyGracz.Top", "BAnulujNowyGracz", Top},
    {"BAnulujNowyGracz.Width", "BAnulujNowyGracz", Width},
    {"BAnulujNowyGracz.Height", "BAnulujNowyGracz", Height},
    {"PStatus.Left", "PStatus", Left},
    {"PStatus.Top", "PStatus", Top},
    {"PStatus.Height", "PStatus", Height},
    {"PStatus.Width", "PStatus", Width},
    {"LStatus1.Left", "LStatus1", Left},
    {"LStatus1.Top", "LStatus1", Top},
    {"LStatus1.Width", "LStatus1", Width},
    {"LStatus1.Height", "LStatus1", Height},
    {"LStatus2.Left", "LStatus2", Left},
    {"LStatus2.Top", "LStatus2", Top},
    {"LStatus2.Width", "LStatus2", Width},
    {"LStatus2.Height", "LStatus2", Height},
    {"LStatus3.Left", "LStatus3", Left},
    {"LStatus3.Top", "LStatus3", Top},
    {"LStatus3.Width", "LStatus3", Width},
    {"LStatus3.Height", "LStatus3", Height},
    {"LStatus4.Left", "LStatus4", Left},
    {"LStatus4.Top", "LStatus4", Top},
    {"LStatus4.Width", "LStatus4", Width},
    {"LStatus4.Height", "LStatus4", Height},
};
// clang-format on

TEST(SkinLayoutTest, EveryKeyDrivesItsOwnControlAndProperty) {
    // Each pinned key gets a value of its own; the rest of a complete description fills in behind them.
    std::string extra;
    // Generated values count up from 20, so starting at 5000 keeps the two ranges well apart. A
    // result of 5000 or more can then only come from a pinned key, and the exact number tells
    // which one: Program.Width is 5000, Program.Height 5001, Minimize.Left 5002.
    int value = 5000;
    for (const PinnedKey& pin : kPinnedKeys) {
        extra += std::string(pin.key) + "=" + std::to_string(value++) + "\r\n";
    }
    // The pinned lines go in as extra text and so shadow the generated lines for the same keys.
    // The generated rest is still needed, because a required key without a value would end the
    // layout with an exception before the later rows are reached.
    const RecordingTarget t = Apply(FullDescription({}, extra));
    // The counter restarts and the table is walked in the same order as before, so each key meets
    // the number it was given. Both loops must step once per entry; skipping an entry in one of
    // them would make every later comparison fail.
    value = 5000;
    for (const PinnedKey& pin : kPinnedKeys) {
        EXPECT_EQ(t.Get(pin.control, pin.property), value++) << pin.key << " -> " << pin.control;
    }
}

// Shows that a layout is applied row by row and key by key, with no rollback. When a required key
// cannot be read, the controls set so far keep their new values and nothing after the bad key is
// touched. The exception has to name the key, so that the faulty line can be found in the
// description.
TEST(SkinLayoutTest, MissingOrMalformedKeyStopsAtItsRow) {
    struct Case {
        std::string omit;
        std::string extra;
    };
    // The key fails in three ways: left out, with a space after the number, and with an empty
    // value. In the last case the line with a space before the equals sign belongs to a different
    // key, since nothing is trimmed. The empty line then hides the valid generated one further
    // down.
    for (const Case& c : {Case{"PUstawienia.Width", ""}, Case{"", "PUstawienia.Width=224 \n"},
                          Case{"", "PUstawienia.Width =224\nPUstawienia.Width=\n"}}) {
        // Declared outside the try block so that the calls recorded before the exception can still
        // be examined after it.
        RecordingTarget t;
        try {
            ApplySkinLayout(SkinDescription::Parse(FullDescription({c.omit}, c.extra)), t);
            ADD_FAILURE() << "applied without error: " << c.omit << c.extra;
        } catch (const SkinError& e) {
            EXPECT_NE(std::string(e.what()).find("PUstawienia.Width"), std::string::npos) << e.what();
        }
        EXPECT_TRUE(t.Has("LNClose", Top));         // the row above
        EXPECT_TRUE(t.Has("PUstawienia", Top));     // the key before it on its row
        EXPECT_FALSE(t.Has("PUstawienia", Width));  // it
        // This client width is read from the same key, so it must stay unset as well.
        EXPECT_FALSE(t.Has("FStatystyka", ClientWidth));
        EXPECT_FALSE(t.Has("LUstawienia", Left));  // the rows below
    }
}

// FStatystyka.Left decides whether the statistics rows are read at all. Without it they are
// skipped quietly, even if their other keys are present; with it those keys become required, as
// the last check shows with FStatystyka.Top left out.
TEST(SkinLayoutTest, StatisticsRowsAreReadOnlyWithTheirSwitchKey) {
    const std::vector<std::string> statistics = {"FStatystyka", "PStatystyka", "LStatystyka",
                                                 "LStatystykaDane", "BStatystykaClose"};
    // Without the switch the other keys of those rows are present but unread.
    RecordingTarget without = Apply(FullDescription({"FStatystyka.Left"}));
    // Top is not part of this check, and neither is the client size, which does not depend on the
    // switch and is compared separately below.
    for (const auto& control : statistics) {
        EXPECT_FALSE(without.Has(control, Left) || without.Has(control, Width) ||
                     without.Has(control, Height))
            << control;
    }
    // The window still gets a client size without the switch, because that size comes from
    // PUstawienia and not from the statistics keys.
    EXPECT_EQ(without.Get("FStatystyka", ClientWidth), without.Get("PUstawienia", Width));

    RecordingTarget with;
    // The face offsets must be set before the layout runs, because they are added to the window's
    // position while it is applied: left is 112 + 0 = 112 and top is 98 + 5 = 103. The values
    // differ, so mixing up the two axes would show.
    with.faceLeft = 112;
    with.faceTop = 98;
    ApplySkinLayout(
        SkinDescription::Parse(FullDescription({},
                                               "FStatystyka.Left=0\nFStatystyka.Top=5\n"
                                               "FStatystyka.Height=300\nFStatystyka.Width=310\n"
                                               "FLStatystyka.Left=9\nBStatystykaClose.Width=77\n")),
        with);
    EXPECT_EQ(with.Get("FStatystyka", Left), 112);
    EXPECT_EQ(with.Get("FStatystyka", Top), 103);
    // Sizes are taken as written, without the face offset that the position gets.
    EXPECT_EQ(with.Get("FStatystyka", Height), 300);
    // The page inside takes its width from the window's key, FStatystyka.Width, and not from a key
    // of its own.
    EXPECT_EQ(with.Get("PStatystyka", Width), 310);
    // The label is driven by FLStatystyka.Left, because the plain LStatystyka.Left key already
    // belongs to LNStatystyka.
    EXPECT_EQ(with.Get("LStatystyka", Left), 9);
    EXPECT_EQ(with.Get("BStatystykaClose", Width), 77);

    // Once the switch is present, a gap in these rows is an error and not a reason to skip them.
    EXPECT_THROW(Apply(FullDescription({"FStatystyka.Top"})), SkinError);
}

TEST(SkinLayoutTest, OptionalKeysFallBackToTheirDefaults) {
    // These four keys may be left out. The status label then gets 170 by 15, and the board area
    // starts at 175, 110.
    const RecordingTarget absent =
        Apply(FullDescription({"LStatus2.Width", "LStatus2.Height", "DoWytarcia.Left", "DoWytarcia.Top"}));
    EXPECT_EQ(absent.Get("LStatus2", Width), 170);
    EXPECT_EQ(absent.Get("LStatus2", Height), 15);
    EXPECT_EQ(absent.boardArea, std::make_pair(175, 110));

    // Only the left value is given by hand, and it must reach the first half of the pair, which
    // shows the order is left, then top.
    const RecordingTarget present = Apply(FullDescription({}, "LStatus2.Width=300\nDoWytarcia.Left=240\n"));
    EXPECT_EQ(present.Get("LStatus2", Width), 300);
    EXPECT_EQ(present.boardArea.first, 240);

    // A default covers an absent key, not a malformed one. 1e2 is refused too, because only
    // whole-number notation is read, without exponents.
    EXPECT_THROW(Apply(FullDescription({}, "LStatus3.Height=tall\n")), SkinError);
    EXPECT_THROW(Apply(FullDescription({}, "DoWytarcia.Top=1e2\n")), SkinError);
}

// Spot checks of the layouts built into the program, which take no description text. The numbers
// are written out here, so a changed constant in a built-in skin shows up as a failure. If such a
// change is intended, the row has to be updated with it.
TEST(SkinLayoutTest, BuiltinLayoutsSetTheirOwnValues) {
    struct Case {
        BuiltinSkin skin;
        const char* control;
        LayoutProperty property;
        int value;
    };
    for (const Case c : {
             Case{BuiltinSkin::Air, "LMinimize", Left, 751},
             Case{BuiltinSkin::Air, "LClose", Height, 17},
             Case{BuiltinSkin::Floor, "PStatus", Top, 535},
             Case{BuiltinSkin::Floor, "PStatus", Width, 765},
             Case{BuiltinSkin::Floor, "PNowyGracz", Width, 107},
             Case{BuiltinSkin::Snake, "LStatus4", Left, 608},
             Case{BuiltinSkin::Snake, "LMenuKlik", Height, 16},
             Case{BuiltinSkin::Snake, "PUstawienia", Top, 298},
             Case{BuiltinSkin::Air, "mUstawieniaSkorka", Width, 129},
             Case{BuiltinSkin::Air, "mUstawieniaSkorka", Height, 66},
             Case{BuiltinSkin::Floor, "MKontynuacjaGracz", Width, 137},
             Case{BuiltinSkin::Snake, "FStatystyka", Width, 224},
             Case{BuiltinSkin::Snake, "LStatystyka", Top, 13},
             Case{BuiltinSkin::Air, "BStatystykaClose", Left, 112},
             Case{BuiltinSkin::Air, "PTlo", Height, 572},
         }) {
        // A new target for each row keeps values of one skin from satisfying a check meant for
        // another.
        RecordingTarget t;
        ApplySkinLayout(c.skin, t);
        EXPECT_EQ(t.Get(c.control, c.property), c.value) << c.control;
    }
}

TEST(SkinLayoutTest, BuiltinLayoutsLeaveTheRowsTheyDoNotSet) {
    // A package's wide status labels and statistics placement survive a switch back to a built-in skin.
    RecordingTarget t;
    // The package layout goes first to leave values behind that the built-in skin could overwrite.
    // 300 differs from the default width of 170, so falling back to the default would be noticed.
    ApplySkinLayout(SkinDescription::Parse(FullDescription({}, "LStatus2.Width=300\n")), t);
    // Both values come from the generated numbering, so they are read back here and compared after
    // the switch.
    const int statisticsLeft = t.Get("FStatystyka", Left);
    const int pageWidth = t.Get("PStatystyka", Width);
    // Empties only the list of calls, so that the loop at the end sees just what the built-in
    // layout does. The values read with Get have to outlive this, since the checks below still
    // expect the package's width of 300.
    t.calls.clear();
    ApplySkinLayout(BuiltinSkin::Floor, t);
    EXPECT_EQ(t.Get("LStatus2", Width), 300);
    // The left edge does change, which proves that the built-in layout ran and reached this label
    // while leaving its width alone.
    EXPECT_EQ(t.Get("LStatus2", Left), 209);
    EXPECT_EQ(t.Get("FStatystyka", Left), statisticsLeft);
    EXPECT_EQ(t.Get("PStatystyka", Width), pageWidth);
    // A built-in layout must not move the board area or set a client size. Looking at the calls
    // themselves also catches one that happens to repeat the value already there, which comparing
    // values would miss.
    for (const auto& call : t.calls) {
        EXPECT_NE(call.kind, Kind::BoardArea);
        EXPECT_FALSE(call.property == ClientWidth || call.property == ClientHeight) << call.control;
    }
}

// Follows each colour key to the controls it paints. KolorFonta covers fonts and also the
// separator lines, KolorEdita the edit field, KolorButtona the button faces and KolorListBoxa the
// list backgrounds, while the four LUstawienia keys each paint the background of one label.
TEST(SkinColoursTest, DescriptionColoursReachEveryRole) {
    RecordingTarget t;
    ApplySkinColours(SkinDescription::Parse(FullDescription()), t);
    struct Case {
        const char* control;
        Kind kind;
        ui::Color colour;
    };
    // KolorListBoxa=255 comes out as pure red because the lowest byte is red. x808080 gives 128 in
    // all three channels.
    for (const Case c : {
             Case{"LNGra", Kind::Font, {0, 0, 128}},
             Case{"LStatystykaDane", Kind::Font, {0, 0, 128}},
             Case{"ENowyGracz", Kind::Font, {0, 0, 128}},
             Case{"Kreska2", Kind::Line, {0, 0, 128}},
             Case{"ENowyGracz", Kind::Background, {255, 255, 255}},
             Case{"BStatystykaClose", Kind::ButtonFace, {192, 192, 192}},
             Case{"mUstawieniaSkorka", Kind::Background, {255, 0, 0}},
             Case{"LUstawieniaDzwieki", Kind::Background, {255, 255, 0}},
             Case{"LUstawieniaJezyk", Kind::Background, {0, 255, 0}},
             Case{"LUstawieniaZestaw", Kind::Background, {128, 128, 128}},
             Case{"LUstawieniaSkora", Kind::Background, {255, 255, 255}},
         }) {
        EXPECT_EQ(t.ColourOf(c.control, c.kind), c.colour) << c.control;
    }
}

// Fixes the order of the work. The label backgrounds are set one after another, so those above a
// bad one keep their new colour, and the shared font colour is not applied any more.
TEST(SkinColoursTest, BadColourStopsAfterTheLabelsAboveIt) {
    // navy lacks the cl prefix and is refused. The empty value counts as absent and also hides the
    // valid line generated further down, so both texts end in an exception.
    for (const std::string extra : {"LUstawieniaZestaw.Color=navy\n", "LUstawieniaZestaw.Color=\n"}) {
        RecordingTarget t;
        EXPECT_THROW(ApplySkinColours(SkinDescription::Parse(FullDescription({}, extra)), t), SkinError);
        EXPECT_TRUE(t.ColourOf("LUstawieniaJezyk", Kind::Background).has_value());
        EXPECT_FALSE(t.ColourOf("LUstawieniaZestaw", Kind::Background).has_value());
        EXPECT_FALSE(t.ColourOf("LNGra", Kind::Font).has_value());  // roles come last
    }
    RecordingTarget t;
    // KolorListBoxa belongs to the roles, which are applied last, yet its absence leaves no call
    // at all. It is therefore read before the first label is painted. Reading it only when it is
    // needed would leave the labels recoloured.
    EXPECT_THROW(ApplySkinColours(SkinDescription::Parse(FullDescription({"KolorListBoxa"})), t), SkinError);
    EXPECT_TRUE(t.calls.empty());
}

// clNone is a valid value that resolves to no colour, so the button faces get no call and no
// exception is thrown. The other roles go on as usual, which the font check confirms.
TEST(SkinColoursTest, NoneLeavesTheControlsAlone) {
    RecordingTarget t;
    ApplySkinColours(SkinDescription::Parse(FullDescription({}, "KolorButtona=clNone\n")), t);
    EXPECT_FALSE(t.ColourOf("BAnulujNowyGracz", Kind::ButtonFace).has_value());
    EXPECT_TRUE(t.ColourOf("LNGra", Kind::Font).has_value());
}

TEST(SkinColoursTest, BuiltinColourSets) {
    struct Case {
        BuiltinSkin skin;
        const char* control;
        Kind kind;
        ui::Color colour;
    };
    // The rows cover fonts, lines, button faces, list and edit backgrounds and single labels, so
    // that each kind of call is seen at least once with a built-in colour set. The channels are
    // given as red, green, blue.
    for (const Case c : {
             Case{BuiltinSkin::Air, "LNPomoc", Kind::Font, {0, 0, 64}},
             Case{BuiltinSkin::Air, "MUstawieniaZestawy", Kind::Background, {197, 200, 209}},
             Case{BuiltinSkin::Air, "LUstawieniaSkora", Kind::Background, {208, 208, 216}},
             Case{BuiltinSkin::Floor, "Kreska1", Kind::Line, {255, 255, 255}},
             Case{BuiltinSkin::Floor, "ENowyGracz", Kind::Background, {128, 128, 128}},
             Case{BuiltinSkin::Floor, "BUstawieniaWprowadz", Kind::ButtonFace, {81, 75, 74}},
             Case{BuiltinSkin::Floor, "LUstawieniaJezyk", Kind::Background, {40, 28, 16}},
             Case{BuiltinSkin::Snake, "LStatus3", Kind::Font, {255, 255, 0}},
             Case{BuiltinSkin::Snake, "MKontynuacjaGracz", Kind::Background, {104, 104, 104}},
         }) {
        // Starting from an empty target means that a colour found here was set by this skin and
        // not left over from the row before.
        RecordingTarget t;
        ApplySkinColours(c.skin, t);
        EXPECT_EQ(t.ColourOf(c.control, c.kind), c.colour) << c.control;
    }
}

}  // namespace
}  // namespace bp::skins
