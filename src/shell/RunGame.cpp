// Runs the game's windows on an application, and wires the real sound to them.
#include "shell/RunGame.h"

#include <exception>

#include "shell/MixerGameSound.h"
#include "shell/TFGlowny.h"
#include "sound/MixerAudio.h"

namespace bp::shell {

namespace {

// afterFirstFrame, when given, runs once the main window has been shown (which starts it up) and its
// first picture presented; the loop then goes on as usual.
int RunWindow(ui::Application& app, TFGlowny& window, const std::function<void()>& afterFirstFrame) {
    // The system's close command stores the player's progress; the game's own ways out do not. A lost
    // display is the same close, with nothing left to show: the progress is stored and the game ends.
    app.OnCloseRequest = [&window] { window.Form().Close(); };
    app.GetBackend().OnDisplayLost([&window] { return window.StoreProgress() ? 0 : kExitProgressLost; });
    if (afterFirstFrame) {
        // Shown here rather than by Run, with the same error box for a failed start-up.
        try {
            window.Form().Show();
        } catch (const std::exception& e) {
            app.ShowException(e);
        }
        app.ProcessMessages();
        afterFirstFrame();
    }
    app.Run();
    app.OnCloseRequest = nullptr;
    app.GetBackend().OnDisplayLost(nullptr);
    return window.ProgressLost() ? kExitProgressLost : 0;
}

// A file named on the command line is opened as a drop onto the started window would be.
void OpenGivenFile(ui::Application& app, TFGlowny& window, const std::string& path) {
    try {
        window.OpenLevelFile(path);
    } catch (const std::exception& e) {
        app.ShowException(e);
    }
}

}  // namespace

int RunGame(ui::Application& app, const players::DataFolders& folders, GameSound& sound) {
    TFGlowny window(app, folders, sound);
    return RunWindow(app, window, {});
}

int RunGame(ui::Application& app, const players::DataFolders& folders, sound::Audio& audio,
            const std::function<void()>& openAudio) {
    MixerGameSound sound(app, audio, folders);
    TFGlowny window(app, folders, sound);
    sound.AttachWindow(window.Form(), window.Game().settings);
    return RunWindow(app, window, openAudio);
}

int RunGame(ui::Application& app, const players::DataFolders& folders, std::ostream& log) {
    return RunGame(app, folders, log, std::string());
}

int RunGame(ui::Application& app, const players::DataFolders& folders, std::ostream& log,
            const std::string& levelFile) {
    sound::MixerAudio audio(log);
    MixerGameSound sound(app, audio, folders);
    TFGlowny window(app, folders, sound);
    sound.AttachWindow(window.Form(), window.Game().settings);
    return RunWindow(app, window, [&] {
        audio.Open();
        if (!levelFile.empty()) {
            OpenGivenFile(app, window, levelFile);
        }
    });
}

int RunGame(ui::Application& app, const std::string& programFolder, GameSound& sound) {
    return RunGame(app, players::DataFolders(programFolder), sound);
}

int RunGame(ui::Application& app, const std::string& programFolder, sound::Audio& audio,
            const std::function<void()>& openAudio) {
    return RunGame(app, players::DataFolders(programFolder), audio, openAudio);
}

int RunGame(ui::Application& app, const std::string& programFolder, std::ostream& log) {
    return RunGame(app, players::DataFolders(programFolder), log);
}

int RunGame(ui::Application& app, const std::string& programFolder) {
    SilentSound silent;
    return RunGame(app, programFolder, silent);
}

}  // namespace bp::shell
