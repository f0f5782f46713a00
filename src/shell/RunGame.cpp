// Runs the game's windows on an application.
#include "shell/RunGame.h"

#include "shell/TFGlowny.h"

namespace bp::shell {

int RunGame(ui::Application& app, const std::string& programFolder, GameSound& sound) {
    TFGlowny window(app, programFolder, sound);
    // The system's close command stores the player's progress; the game's own ways out do not.
    app.OnCloseRequest = [&window] { window.Form().Close(); };
    app.Run();
    app.OnCloseRequest = nullptr;
    return 0;
}

int RunGame(ui::Application& app, const std::string& programFolder) {
    SilentSound silent;
    return RunGame(app, programFolder, silent);
}

}  // namespace bp::shell
