// The caption table and its application by control name.
#include "shell/Captions.h"

#include <array>
#include <string>

#include "text/TextTable.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Error.h"
#include "ui/Label.h"

namespace bp::shell {

namespace {

using enum CaptionWindow;
using text::TextId;

// Ties control names to text ids and puts the words of one language on the controls. MakeRows
// joins the placements with both languages of the text table, CaptionRows keeps the result, and
// ApplyCaptions walks it, finding each control by name in its row's window. SetControlText then
// picks the setter that fits the control's type.
struct Placement {
    std::string_view control;
    CaptionWindow window;
    TextId text;
};

// The size has to change with the list: with fewer entries than 31, the remainder would be
// value-initialised rows with an empty control name.
constexpr std::array<Placement, 31> kPlacements{{
    {"LNGra", Main, TextId::MenuGame},
    {"LGraRestart", Main, TextId::MenuRestartLevel},
    {"LGraczNew", Main, TextId::MenuNewPlayer},
    {"LGraCofnij", Main, TextId::MenuUndoMove},
    {"LNGracz", Main, TextId::MenuPlayer},
    {"LGraczKontynuacja", Main, TextId::MenuContinuation},
    {"LGraczLosowo", Main, TextId::MenuChanceLevel},
    {"LNStatystyka", Main, TextId::MenuStatistics},
    {"LNUstawienia", Main, TextId::MenuOptions},
    {"LNPomoc", Main, TextId::MenuHelp},
    {"LNClose", Main, TextId::MenuClose},
    {"LNowyGracz", Main, TextId::NewPlayerTitle},
    {"LPodajImie", Main, TextId::NewPlayerGiveName},
    {"BWprowadzNowyGracz", Main, TextId::NewPlayerOk},
    {"BAnulujNowyGracz", Main, TextId::NewPlayerCancel},
    {"ENowyGracz", Main, TextId::AnonymousName},
    {"LKontynuacjaGracz", Main, TextId::ContinuationTitle},
    {"LWybierzKontynuacja", Main, TextId::ContinuationChoose},
    {"BAnulujKontynuacja", Main, TextId::ContinuationCancel},
    {"LUstawienia", Main, TextId::OptionsTitle},
    {"LUstawieniaJezyk", Main, TextId::OptionsLanguage},
    {"LUstawieniaDzwieki", Main, TextId::OptionsVoices},
    {"LUstawieniaPolski", Main, TextId::OptionsPolish},
    {"LUstawieniaAngielski", Main, TextId::OptionsEnglish},
    {"LUstawieniaMuzyka", Main, TextId::OptionsMusic},
    {"LUstawieniaEfekty", Main, TextId::OptionsEffects},
    {"LUstawieniaSkora", Main, TextId::OptionsSkins},
    {"LUstawieniaZestaw", Main, TextId::OptionsLevels},
    {"BUstawieniaWprowadz", Main, TextId::OptionsOk},
    {"BStatystykaClose", Statistics, TextId::StatisticsClose},
    {"LStatystyka", Statistics, TextId::StatisticsCaption},
}};

std::array<CaptionRow, kPlacements.size()> MakeRows() {
    std::array<CaptionRow, kPlacements.size()> rows{};
    for (std::size_t i = 0; i < kPlacements.size(); ++i) {
        const Placement& p = kPlacements[i];
        rows[i] = {p.control, p.window, p.text, text::Text(p.text, text::kPolish),
                   text::Text(p.text, text::kEnglish)};
    }
    return rows;
}

}  // namespace

std::span<const CaptionRow> CaptionRows() {
    // Built at the first call and kept until the program ends, so the returned span stays valid.
    // The text views in the rows are kept as long, so the characters they point at must live that
    // long too.
    static const auto rows = MakeRows();
    return rows;
}

void SetControlText(ui::Control& control, std::string_view text) {
    // The concrete type is found by trying each cast in turn; classes derived from these four
    // match as well.
    if (auto* label = dynamic_cast<ui::Label*>(&control)) {
        label->SetCaption(std::string(text));
    } else if (auto* button = dynamic_cast<ui::Button*>(&control)) {
        button->SetCaption(std::string(text));
    } else if (auto* edit = dynamic_cast<ui::Edit*>(&control)) {
        edit->SetText(std::string(text));
    } else if (auto* check = dynamic_cast<ui::CheckBox*>(&control)) {
        check->SetCaption(std::string(text));
    } else {
        // Raised in the middle of ApplyCaptions, this leaves the earlier rows already switched and
        // the later ones untouched.
        throw ui::Error("control \"" + control.Name() + "\" shows no text");
    }
}

void ApplyCaptions(std::int32_t language, ui::Form& mainWindow, ui::Form& statisticsWindow) {
    // Without this return, a value such as 2 would count as English in the choice below, which
    // tests only for 0.
    if (language != 0 && language != 1) {
        return;
    }
    for (const CaptionRow& row : CaptionRows()) {
        ui::Form& window = row.window == Main ? mainWindow : statisticsWindow;
        // Looked up as a plain Control, since the table mixes labels, buttons and an edit box.
        ui::Control& control = window.Find<ui::Control>(row.control);
        SetControlText(control, language == 0 ? row.polish : row.english);
    }
}

}  // namespace bp::shell
