// The fixed texts of both windows' controls, switched between Polish and English in one pass. The
// words are rows of the text table; this table says which control shows which.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "text/TextId.h"
#include "ui/Form.h"

namespace bp::shell {

enum class CaptionWindow { Main, Statistics };

struct CaptionRow {
    std::string_view control;
    CaptionWindow window;
    text::TextId text;
    std::string_view polish;  // Windows-1250, the text's rows
    std::string_view english;
};

// Every row, in the order the texts are applied.
std::span<const CaptionRow> CaptionRows();

// Language 0 sets the Polish column, 1 the English one, anything else nothing. Labels and buttons take
// the text as their caption, the new-player edit box as its text (replacing a name typed meanwhile).
void ApplyCaptions(std::int32_t language, ui::Form& mainWindow, ui::Form& statisticsWindow);

// Sets a caption-bearing control's text; raises ui::Error for a control that has none.
void SetControlText(ui::Control& control, std::string_view text);

}  // namespace bp::shell
