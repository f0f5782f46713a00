// What a second game on a data folder already in use says before it ends, in both interface languages
// (index 0 Polish, 1 English; Windows-1250, as the toolkit's boxes take it).
#pragma once

#include <string_view>

namespace bp::app {

inline constexpr std::string_view kAlreadyRunningCaption[2] = {"Gra ju\xBF dzia\xB3" "a", "Already running"};
inline constexpr std::string_view kAlreadyRunningText[2] = {
    "Gra jest ju\xBF uruchomiona z tym samym folderem danych. Ta druga kopia ko\xF1" "czy si\xEA, "
    "aby nie nadpisa\xE6 zapisanych post\xEAp\xF3w graczy.",
    "The game is already running on the same data folder. This second copy ends, so that it does not "
    "overwrite the players' saved progress.",
};

}  // namespace bp::app
