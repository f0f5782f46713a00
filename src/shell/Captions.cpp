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

constexpr std::array<GameTextRow, 17> kGameTexts{{
    {GameText::LevelSolved,
     "Poziom # uko\xF1"
     "czony",
     "Level # solved"},
    {GameText::ThisSolve, "To rozwi\xB9zanie", "This solve"},
    {GameText::FewestPushes, "Najmniej pchni\xEA\xE6", "Fewest pushes"},
    {GameText::FewestMoves, "Najmniej ruch\xF3w", "Fewest moves"},
    {GameText::Par, "Norma", "Par"},
    {GameText::Moves, "Ruchy", "Moves"},
    {GameText::Pushes,
     "Pchni\xEA"
     "cia",
     "Pushes"},
    {GameText::ParMet, "norma osi\xB9gni\xEAta!", "par met!"},
    {GameText::NewBest, "nowy rekord!", "new best!"},
    {GameText::KeptForRegistered, "Wyniki zapisujemy tylko zarejestrowanym graczom",
     "Results are kept for registered players only"},
    {GameText::Hints, "Podpowiedzi: #", "Hints: #"},
    {GameText::RecordsTitle, "Najlepsze wyniki", "Best results"},
    {GameText::Level, "Poziom", "Level"},
    {GameText::Date, "Data", "Date"},
    {GameText::RecordsNote,
     "W nawiasach: ruchy lub pchni\xEA"
     "cia tego rozwi\xB9zania.   ? - norma nie jest "
     "dowiedziona",
     "In brackets: the moves or pushes of that solve.   ? - par not proven optimal"},
    {GameText::RecordsKeys,
     "G\xF3ra/D\xF3\xB3: wyb\xF3r   Enter: zagraj ponownie rozwi\xB9zany poziom   F3: powt\xF3rka   Esc: "
     "zamknij",
     "Up/Down: choose   Enter: play a solved level again   F3: replay   Esc: close"},
    {GameText::NoLevel, "Brak poziomu w grze", "No level in play"},
}};

}  // namespace

std::span<const GameTextRow> GameTextRows() {
    return kGameTexts;
}

std::string_view TextOf(GameText text, std::int32_t language) {
    const GameTextRow& row = kGameTexts[static_cast<std::size_t>(text)];
    return language == 0 ? row.polish : row.english;
}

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
