// The main window's side of bringing levels in: what is cleared before a brought-in level is shown, the
// new set opened, and files named on the command line or dropped onto the window.
#include "core/RandomBoard.h"
#include "shell/TFGlowny.h"

namespace bp::shell {

void TFGlowny::HideMenuAndPanels() {
    // The level that comes is drawn whole, so the panels only need to go.
    for (ui::Panel* panel : {&PMenuDlugie, &PNowyGracz, &PKontynuacja, &PUstawienia}) {
        panel->Hide();
    }
}

void TFGlowny::OpenNewLevelSet(const std::string& name) {
    FillSetList();  // the settings panel lists the new set from now on
    OpenLevelSet(name);
    // A registered player's record holds the one set the player goes through, so a set brought in is
    // played anonymously, as one chosen in the settings is.
    game_.state.anonymousMode = true;
    game_.registry.playerName = core::AnonymousName(game_.settings.Language);
    ShowLevelInfo();
}

void TFGlowny::OpenLevelFile(const std::string& path) {
    transfer_.OpenFile(path);
}

}  // namespace bp::shell
