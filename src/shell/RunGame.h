// The game's entry for the program's main function, with or without sound.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>

#include "players/DataFolders.h"
#include "shell/GameSound.h"
#include "sound/Audio.h"
#include "ui/Application.h"

namespace bp::shell {

// The exit code of a game closed from outside (SIGTERM, SIGHUP, the window manager, a lost display)
// whose player's progress could not be stored; standard error says why.
inline constexpr int kExitProgressLost = 4;

// Makes the main window and the statistics window, runs the application until it ends, and returns the
// program's exit code. programFolder is the executable's folder with a trailing '/'.
int RunGame(ui::Application& app, const std::string& programFolder, GameSound& sound);
// With the game's cues and music over audio. openAudio runs once, as soon as the started window has
// been presented: opening a sound device can take a while, and the window must not wait for it.
int RunGame(ui::Application& app, const std::string& programFolder, sound::Audio& audio,
            const std::function<void()>& openAudio);
// The game as shipped: its sound through SDL2_mixer. Without an audio device it runs silent and says so
// in one line on log.
int RunGame(ui::Application& app, const std::string& programFolder, std::ostream& log);
// The game without any sound.
int RunGame(ui::Application& app, const std::string& programFolder);

// The same with the shipped data and the player's own folder apart (an installed game).
int RunGame(ui::Application& app, const players::DataFolders& folders, GameSound& sound);
int RunGame(ui::Application& app, const players::DataFolders& folders, sound::Audio& audio,
            const std::function<void()>& openAudio);
int RunGame(ui::Application& app, const players::DataFolders& folders, std::ostream& log);
// The same, opening a level file (UTF-8 path; none when empty) once the window is up, as a paste.
int RunGame(ui::Application& app, const players::DataFolders& folders, std::ostream& log,
            const std::string& levelFile);

}  // namespace bp::shell
