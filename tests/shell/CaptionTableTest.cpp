// The 31 fixed texts of both windows in both languages, written out here as literals (the Polish ones
// in their Windows-1250 bytes) rather than read from the program's own table, so a wrong letter in
// either shows.
#include "ShellFixture.h"
#include "shell/Captions.h"
#include "ui/Button.h"
#include "ui/Edit.h"

namespace bp::shell::testing {
namespace {

struct PinnedCaption {
    const char* control;
    bool statistics;  // in the statistics window, else the main window
    const char* polish;
    const char* english;
};

// clang-format off
const PinnedCaption kPinned[] = {
    {"LNGra", false, "Gra", "Game"},
    {"LGraRestart", false, "Rozdaj ponownie", "Restart level"},
    {"LGraczNew", false, "Nowy gracz...", "New player..."},
    {"LGraCofnij", false, "Cofnij ruch", "Undo move"},
    {"LNGracz", false, "Gracz", "Player"},
    {"LGraczKontynuacja", false, "Kontynuacja...", "Continuation..."},
    {"LGraczLosowo", false, "Losowa plansza", "Chance level"},
    {"LNStatystyka", false, "Statystyka...", "Statistic..."},
    {"LNUstawienia", false, "Ustawienia", "Options"},
    {"LNPomoc", false, "Pomoc", "Help"},
    {"LNClose", false, "Zamknij", "Close"},
    {"LNowyGracz", false, "Nowy gracz", "New player"},
    {"LPodajImie", false, "Podaj swoje imi\xEA", "Give your name"},
    {"BWprowadzNowyGracz", false, "Wprowad\x9F", "OK"},
    {"BAnulujNowyGracz", false, "Anuluj", "Cancel"},
    {"ENowyGracz", false, "Anonim", "Anonimus"},
    {"LKontynuacjaGracz", false, "Kontynuacja", "Continuation"},
    {"LWybierzKontynuacja", false, "Dokonaj wyboru", "Make a choice"},
    {"BAnulujKontynuacja", false, "Anuluj", "Cancel"},
    {"LUstawienia", false, "Ustawienia", "Options"},
    {"LUstawieniaJezyk", false, "J\xEAzyk", "Language"},
    {"LUstawieniaDzwieki", false, "D\x9Fwi\xEAki", "Voices"},
    {"LUstawieniaPolski", false, "Polski", "Polish"},
    {"LUstawieniaAngielski", false, "Angielski", "English"},
    {"LUstawieniaMuzyka", false, "Muzyka", "Music"},
    {"LUstawieniaEfekty", false, "Efekty", "Effects"},
    {"LUstawieniaSkora", false, "Sk\xF3ry", "Skins"},
    {"LUstawieniaZestaw", false, "Zestawy", "Levels"},
    {"BUstawieniaWprowadz", false, "Wprowad\x9F", "OK"},
    {"BStatystykaClose", true, "Zamknij", "Close"},
    {"LStatystyka", true, "Statystyka", "Statistic"},
};
// clang-format on

std::string TextOf(ui::Control& control) {
    if (auto* label = dynamic_cast<ui::Label*>(&control)) {
        return label->Caption();
    }
    if (auto* button = dynamic_cast<ui::Button*>(&control)) {
        return button->Caption();
    }
    return dynamic_cast<ui::Edit&>(control).Text();
}

TEST_F(ShellTest, EveryCaptionInBothLanguagesIsTheAgreedText) {
    Start();
    for (const std::int32_t language : {0, 1, 0}) {
        ApplyCaptions(language, Main(), window->Statistics().Form());
        for (const PinnedCaption& row : kPinned) {
            ui::Form& form = row.statistics ? window->Statistics().Form() : Main();
            EXPECT_EQ(TextOf(form.Find<ui::Control>(row.control)), language == 0 ? row.polish : row.english)
                << row.control << " in language " << language;
        }
    }
    // The program's table holds exactly these rows, in this order (the order texts are applied in).
    const auto rows = CaptionRows();
    ASSERT_EQ(rows.size(), std::size(kPinned));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].control, kPinned[i].control) << "row " << i + 1;
        EXPECT_EQ(rows[i].window == CaptionWindow::Statistics, kPinned[i].statistics) << kPinned[i].control;
    }
}

}  // namespace
}  // namespace bp::shell::testing
