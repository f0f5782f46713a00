// The game's entry for the program's main function.
#pragma once

#include <string>

#include "shell/GameSound.h"
#include "ui/Application.h"

namespace bp::shell {

// Makes the main window and the statistics window, runs the application until it ends, and returns the
// program's exit code. programFolder is the executable's folder with a trailing '/'.
int RunGame(ui::Application& app, const std::string& programFolder, GameSound& sound);
int RunGame(ui::Application& app, const std::string& programFolder);

}  // namespace bp::shell
