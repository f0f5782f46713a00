// Creates the main window's control tree. Sizes given here are the design sizes: picture surfaces keep
// them for good (the skins paint into pictures of these sizes), the rest until a skin's layout sets them.
#include "shell/MainWindowDesign.h"

#include <string>

#include "ui/Bevel.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"

namespace bp::shell {

namespace {

// Every control here is made through this. The bounds are relative to the parent, and the returned
// reference lets a caller set further properties in the same statement.
template <class T>
T& Put(ui::Control& parent, const char* name, int left, int top, int width, int height) {
    T& control = parent.Add<T>(name);
    control.SetBounds(left, top, width, height);
    return control;
}

// For panels that must not be seen until a command shows them. Its children are added after the
// hiding and need no hiding of their own.
ui::Panel& HiddenPanel(ui::Control& parent, const char* name, int left, int top, int width, int height) {
    auto& panel = Put<ui::Panel>(parent, name, left, top, width, height);
    panel.Hide();
    return panel;
}

// The height is fixed at 13, one line of text, so a caption has to fit the given width.
ui::Label& Text(ui::Control& parent, const char* name, int left, int top, int width, const char* caption,
                bool bold = false) {
    auto& label = Put<ui::Label>(parent, name, left, top, width, 13);
    label.SetCaption(caption);
    label.SetBold(bold);
    return label;
}

// Bold entries start at 9, level with the section headings, and plain ones are indented to 15. The
// widths make up for it: 9 + 90 = 99 and 15 + 85 = 100, so both end at nearly the same edge.
ui::Label& MenuEntry(ui::Control& parent, const char* name, int top, const char* caption, bool bold) {
    auto& label = Text(parent, name, bold ? 9 : 15, top, bold ? 90 : 85, caption, bold);
    label.SetCursor(ui::CursorKind::Hand);
    return label;
}

// A label given no caption, used as a clickable area over something the picture shows. The hand
// cursor is what tells the player it can be clicked.
ui::Label& Hotspot(ui::Control& parent, const char* name, int left, int top, int width, int height) {
    auto& label = Put<ui::Label>(parent, name, left, top, width, height);
    label.SetCursor(ui::CursorKind::Hand);
    return label;
}

ui::Button& PushButton(ui::Control& parent, const char* name, int left, int top, int width, int height,
                       const char* caption) {
    auto& button = Put<ui::Button>(parent, name, left, top, width, height);
    button.SetCaption(caption);
    return button;
}

// A list inside a bordered holder narrower than it, so that its own scroll bar is clipped away; the
// arrow pair that replaces the scroll bar starts hidden.
ui::ListBox& HeldList(ui::Control& parent, const char* holder, const char* list, int left, int top, int width,
                      int height, bool sorted) {
    auto& panel = Put<ui::Panel>(parent, holder, left, top, width, height);
    panel.SetBorder(true);
    // The list is 50 wider than its holder. A holder 87 wide gets a list 137 wide, whose
    // right-hand 50, with the scroll bar, lie outside and are cut off. The list is a child of the
    // holder, hence its position 0, 0.
    auto& box = Put<ui::ListBox>(panel, list, 0, 0, width + 50, height);
    box.SetSorted(sorted);
    return box;
}

// The two areas are 17 wide, at 0 to 17 and 23 to 40, inside a panel of 42. The picture is larger
// than the panel, so only its top left 42 by 22 shows.
void ArrowPair(ui::Control& parent, const char* panelName, const char* picture, const char* up,
               const char* down, int left, int top) {
    auto& panel = HiddenPanel(parent, panelName, left, top, 42, 22);
    Put<ui::Image>(panel, picture, 0, 0, 60, 30);
    Hotspot(panel, up, 0, 0, 17, 17);
    Hotspot(panel, down, 23, 0, 17, 17);
}

// Starts hidden; the menu toggle shows and hides it. The headings "Gra" and "Gracz" are plain
// Text, without the hand cursor, while the bold entries at the bottom are real commands made by
// MenuEntry.
void BuildMenu(ui::Control& face) {
    auto& menu = HiddenPanel(face, "PMenuDlugie", 14, 145, 105, 224);
    auto& picture = Put<ui::Image>(menu, "ImMenuDlugie", 0, 0, 160, 350);
    // This picture alone is set to stretch; the other panels' pictures keep the default.
    picture.SetStretch(true);
    Text(menu, "LNGra", 9, 8, 90, "Gra", true);
    MenuEntry(menu, "LGraRestart", 22, "Rozdaj ponownie", false);
    MenuEntry(menu, "LGraCofnij", 36, "Cofnij ruch          ", false);
    Put<ui::Bevel>(menu, "Kreska1", 15, 54, 80, 2).SetShape(ui::BevelShape::TopLine);
    Text(menu, "LNGracz", 9, 62, 90, "Gracz", true);
    MenuEntry(menu, "LGraczNew", 75, "Nowy gracz...", false);
    MenuEntry(menu, "LGraczKontynuacja", 89, "Kontynuacja...", false);
    // Starts disabled because the menu toggle sets it only while play is allowed. Before the first
    // playable level it would otherwise be open to clicks.
    MenuEntry(menu, "LNStatystyka", 103, "Statystyka...", false).SetEnabled(false);
    MenuEntry(menu, "LGraczLosowo", 117, "Losowa plansza", false);
    Put<ui::Bevel>(menu, "Kreska2", 15, 138, 80, 2).SetShape(ui::BevelShape::TopLine);
    MenuEntry(menu, "LNUstawienia", 148, "Ustawienia...", true);
    MenuEntry(menu, "LNPomoc", 165, "Pomoc", true);
    MenuEntry(menu, "LNClose", 191, "Zamknij", true);
}

void BuildNewPlayerPanel(ui::Control& face) {
    auto& panel = HiddenPanel(face, "PNowyGracz", 122, 220, 104, 155);
    Put<ui::Image>(panel, "ImNowyGracz", 0, 0, 160, 360);
    Text(panel, "LNowyGracz", 9, 5, 88, "Nowy gracz", true).SetAlignment(ui::TextAlign::Center);
    // Accented letters are written as single bytes of an 8-bit code page, not as UTF-8. New
    // captions must follow the same encoding to look like the rest.
    Text(panel, "LPodajImie", 8, 20, 90, "Podaj swoje imi\xEA");
    auto& name = Put<ui::Edit>(panel, "ENowyGracz", 7, 39, 90, 21);
    // The limit comes from the header's constant, 14. The preset "Anonim" has 6 characters and so
    // fits.
    name.SetMaxLength(kNameLength);
    name.SetColor(ui::colors::kWhite);
    name.SetText("Anonim");
    PushButton(panel, "BWprowadzNowyGracz", 8, 80, 89, 25, "Wprowad\x9F");
    PushButton(panel, "BAnulujNowyGracz", 8, 109, 89, 25, "Anuluj");
}

void BuildContinuationPanel(ui::Control& face) {
    auto& panel = HiddenPanel(face, "PKontynuacja", 122, 240, 105, 224);
    Put<ui::Image>(panel, "ImKontynuacjaGracz", 0, 0, 160, 350);
    Text(panel, "LKontynuacjaGracz", 9, 5, 88, "Kontynuacja", true).SetAlignment(ui::TextAlign::Center);
    Text(panel, "LWybierzKontynuacja", 8, 20, 90, "Dokonaj wyboru");
    PushButton(panel, "BAnulujKontynuacja", 9, 189, 88, 25, "Anuluj");
    // The parts are stacked without touching: the list ends at 36 + 119 = 155, the arrows run from
    // 162 to 184 and the cancel button starts at 189. Changing one height means checking the next
    // part down.
    HeldList(panel, "PPodListaGraczy", "MKontynuacjaGracz", 8, 36, 87, 119, true);
    ArrowPair(panel, "PKontynuacjaGraczPrzyciski", "ImKontynuacjaGraczPrzyciski", "LKontynuacjaTop",
              "LKontynuacjaDown", 56, 162);
}

// A title sits across the top line of its frame. Being opaque, it blanks the line behind the
// words, and the spaces around each caption leave a small gap on both sides.
ui::Label& GroupTitle(ui::Control& parent, const char* name, int left, int top, const char* caption) {
    auto& label = Text(parent, name, left, top, 70, caption, true);
    label.SetTransparent(false);
    return label;
}

void BuildSettingsPanel(ui::Control& face) {
    auto& panel = HiddenPanel(face, "PUstawienia", 120, 280, 224, 224);
    Put<ui::Image>(panel, "ImUstawienia", 0, 0, 350, 350);
    Text(panel, "LUstawienia", 5, 4, 214, "Ustawienia", true).SetAlignment(ui::TextAlign::Center);
    // The four frames come in a two by two grid. Their tops at 24 and 81 lie inside the titles'
    // heights, 19 to 32 and 75 to 88, which is what lets the titles interrupt them.
    Put<ui::Bevel>(panel, "RamkaJezyk", 6, 24, 100, 49);
    Put<ui::Bevel>(panel, "RamkaDzwiek", 112, 24, 100, 49);
    Put<ui::Bevel>(panel, "RamkaSkora", 6, 81, 100, 107);
    Put<ui::Bevel>(panel, "RamkaZestawy", 112, 81, 100, 131);
    // A hex escape in C++ swallows every hex digit after it. It ends correctly here because z is
    // not one; a letter from a to f or a digit next to an escape would need the string split in
    // two.
    GroupTitle(panel, "LUstawieniaJezyk", 12, 19, " J\xEAzyk ");
    GroupTitle(panel, "LUstawieniaDzwieki", 122, 19, " D\x9Fwi\xEAki ");
    GroupTitle(panel, "LUstawieniaSkora", 14, 75, " Sk\xF3ra ");
    GroupTitle(panel, "LUstawieniaZestaw", 126, 75, " Zestawy ");
    // The boxes get no caption of their own; a label 18 to the right of each box words it, as 13 +
    // 18 = 31 and 122 + 18 = 140. Polish starts checked and English unchecked, so the language
    // pair begins with one choice.
    Put<ui::CheckBox>(panel, "ChUstawieniaPolski", 13, 36, 13, 13).SetChecked(true);
    Text(panel, "LUstawieniaPolski", 31, 35, 70, "Polski");
    Put<ui::CheckBox>(panel, "ChUstawieniaAngielski", 13, 52, 13, 13);
    Text(panel, "LUstawieniaAngielski", 31, 52, 70, "English");
    Put<ui::CheckBox>(panel, "ChUstawieniaMuzyka", 122, 36, 13, 13);
    Text(panel, "LUstawieniaMuzyka", 140, 35, 70, "Muzyka");
    Put<ui::CheckBox>(panel, "ChUstawieniaDzwieki", 122, 52, 13, 13);
    Text(panel, "LUstawieniaEfekty", 140, 52, 70, "Efekty");
    // The skins are not sorted, unlike the level sets below and the players in the continuation
    // panel. Code that goes from a row to its entry has to allow for that difference.
    HeldList(panel, "PPodSkory", "mUstawieniaSkorka", 16, 92, 79, 66, false);
    ArrowPair(panel, "PPrzyciskiSkory", "ImPrzyciskiSkory", "LTopSkory", "LDownSkory", 55, 161);
    HeldList(panel, "PPodZestawy", "MUstawieniaZestawy", 120, 92, 84, 78, true);
    ArrowPair(panel, "PUstawieniaPrzyciski", "ImUstawieniaPrzyciski", "LUstawieniaTop", "LUstawieniaDown",
              164, 183);
    PushButton(panel, "BUstawieniaWprowadz", 13, 194, 88, 21, "Wprowad\x9F");
}

void BuildStatusBar(ui::Control& face) {
    auto& status = Put<ui::Panel>(face, "PStatus", 8, 538, 786, 27);
    Put<ui::Image>(status, "ImStatus", 0, 0, 850, 60);
    // Left edges of the four fields, 207 or 208 apart. The array and the loop's limit of 4 must be
    // changed together.
    const int lefts[] = {10, 217, 425, 633};
    for (int i = 0; i < 4; ++i) {
        // Names count from 1, so i = 0 makes "LStatus1" and i = 3 makes "LStatus4".
        const std::string name = "LStatus" + std::to_string(i + 1);
        auto& label = Put<ui::Label>(status, name.c_str(), lefts[i], 5, 170, 15);
        label.SetAlignment(ui::TextAlign::Center);
    }
}

}  // namespace

// Order matters in one respect: the form must already have its size, because the outer background
// is made as large as the form is at this moment.
void BuildMainWindow(ui::Form& form) {
    form.SetColor(ui::colors::kBlack);
    form.SetKeyPreview(true);
    Put<ui::Image>(form, "ImTloBig", 0, 0, form.Width(), form.Height());

    // All the remaining controls are children of this panel, not of the form, so their positions
    // count from its corner and they move along with it.
    auto& face = Put<ui::Panel>(form, "PTlo", 0, 0, kFaceWidth, kFaceHeight);
    face.SetColor(ui::colors::kBlack);
    Put<ui::Image>(face, "ImTlo", 0, 0, 1000, 800);
    BuildStatusBar(face);
    // The menu's click area ends at 121 + 20 = 141, just above the menu panel, which opens at 145.
    // It stays reachable while the menu is open, so a second click can close it.
    Hotspot(face, "LMenuKlik", 18, 121, 94, 20);
    Hotspot(face, "LMinimize", 751, 9, 16, 16);
    Hotspot(face, "LClose", 774, 9, 19, 17);
    // These four panels start hidden and are opened by the menu toggle and the menu's commands.
    BuildMenu(face);
    BuildNewPlayerPanel(face);
    BuildContinuationPanel(face);
    BuildSettingsPanel(face);
}

}  // namespace bp::shell
