// The caption table and its application by control name.
#include "shell/Captions.h"

#include <array>
#include <string>

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Error.h"
#include "ui/Label.h"

namespace bp::shell {

namespace {

using enum CaptionWindow;

constexpr std::array<CaptionRow, 31> kRows{{
    {"LNGra", Main, "Gra", "Game"},
    {"LGraRestart", Main, "Rozdaj ponownie", "Restart level"},
    {"LGraczNew", Main, "Nowy gracz...", "New player..."},
    {"LGraCofnij", Main, "Cofnij ruch", "Undo move"},
    {"LNGracz", Main, "Gracz", "Player"},
    {"LGraczKontynuacja", Main, "Kontynuacja...", "Continuation..."},
    {"LGraczLosowo", Main, "Losowa plansza", "Chance level"},
    {"LNStatystyka", Main, "Statystyka...", "Statistic..."},
    {"LNUstawienia", Main, "Ustawienia", "Options"},
    {"LNPomoc", Main, "Pomoc", "Help"},
    {"LNClose", Main, "Zamknij", "Close"},
    {"LNowyGracz", Main, "Nowy gracz", "New player"},
    {"LPodajImie", Main, "Podaj swoje imi\xEA", "Give your name"},
    {"BWprowadzNowyGracz", Main, "Wprowad\x9F", "OK"},
    {"BAnulujNowyGracz", Main, "Anuluj", "Cancel"},
    {"ENowyGracz", Main, "Anonim", "Anonimus"},
    {"LKontynuacjaGracz", Main, "Kontynuacja", "Continuation"},
    {"LWybierzKontynuacja", Main, "Dokonaj wyboru", "Make a choice"},
    {"BAnulujKontynuacja", Main, "Anuluj", "Cancel"},
    {"LUstawienia", Main, "Ustawienia", "Options"},
    {"LUstawieniaJezyk", Main, "J\xEAzyk", "Language"},
    {"LUstawieniaDzwieki", Main, "D\x9Fwi\xEAki", "Voices"},
    {"LUstawieniaPolski", Main, "Polski", "Polish"},
    {"LUstawieniaAngielski", Main, "Angielski", "English"},
    {"LUstawieniaMuzyka", Main, "Muzyka", "Music"},
    {"LUstawieniaEfekty", Main, "Efekty", "Effects"},
    {"LUstawieniaSkora", Main, "Sk\xF3ry", "Skins"},
    {"LUstawieniaZestaw", Main, "Zestawy", "Levels"},
    {"BUstawieniaWprowadz", Main, "Wprowad\x9F", "OK"},
    {"BStatystykaClose", Statistics, "Zamknij", "Close"},
    {"LStatystyka", Statistics, "Statystyka", "Statistic"},
}};

}  // namespace

std::span<const CaptionRow> CaptionRows() {
    return kRows;
}

void SetControlText(ui::Control& control, std::string_view text) {
    if (auto* label = dynamic_cast<ui::Label*>(&control)) {
        label->SetCaption(std::string(text));
    } else if (auto* button = dynamic_cast<ui::Button*>(&control)) {
        button->SetCaption(std::string(text));
    } else if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
        edit->SetText(std::string(text));
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) {
        check->SetCaption(std::string(text));
    } else {
        throw ui::Error("control \"" + control.Name() + "\" shows no text");
    }
}

void ApplyCaptions(std::int32_t language, ui::Form& mainWindow, ui::Form& statisticsWindow) {
    if (language != 0 && language != 1) {
        return;
    }
    for (const CaptionRow& row : kRows) {
        ui::Form& window = row.window == Main ? mainWindow : statisticsWindow;
        ui::Control& control = window.Find<ui::Control>(row.control);
        SetControlText(control, language == 0 ? row.polish : row.english);
    }
}

}  // namespace bp::shell
