// The fixed texts of both windows in Polish and English, switched in one pass.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "ui/Form.h"

namespace bp::shell {

enum class CaptionWindow { Main, Statistics };

struct CaptionRow {
    std::string_view control;
    CaptionWindow window;
    std::string_view polish;  // Windows-1250
    std::string_view english;
};

// Every row, in the order the texts are applied.
std::span<const CaptionRow> CaptionRows();

// Language 0 sets the Polish column, 1 the English one, anything else nothing. Labels and buttons take
// the text as their caption, the new-player edit box as its text (replacing a name typed meanwhile).
void ApplyCaptions(std::int32_t language, ui::Form& mainWindow, ui::Form& statisticsWindow);

// Sets a caption-bearing control's text; raises ui::Error for a control that has none.
void SetControlText(ui::Control& control, std::string_view text);

// The texts of the views the game paints itself (the banner after a solve, the records view), which no
// control carries. A '#' in a text stands for a number filled in where it is shown.
enum class GameText {
    LevelSolved,
    ThisSolve,
    FewestPushes,
    FewestMoves,
    Par,
    Moves,
    Pushes,
    ParMet,
    NewBest,
    KeptForRegistered,
    Hints,
    RecordsTitle,
    Level,
    Date,
    RecordsNote,
    RecordsKeys,
    NoLevel,
};

struct GameTextRow {
    GameText text;
    std::string_view polish;  // Windows-1250
    std::string_view english;
};

std::span<const GameTextRow> GameTextRows();

// The text in language 0 (Polish) or any other (English).
std::string_view TextOf(GameText text, std::int32_t language);

}  // namespace bp::shell
