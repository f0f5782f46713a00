// Program entry: reads the command line, finds where the data lives, opens the desktop back end at the
// display scale of this screen and runs the game, with its sound, until its window closes.
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "platform/sdl/SdlBackend.h"
#include "players/DataFolders.h"
#include "players/FolderLock.h"
#include "players/StartFile.h"
#include "shell/MainWindowDesign.h"
#include "shell/RunGame.h"
#include "shell/ShownText.h"
#include "text/TextError.h"
#include "text/TextTable.h"
#include "ui/Application.h"

namespace {

// The exit code of a game that found another one on its data folder.
constexpr int kExitAlreadyRunning = 3;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bp::players::DataFolders FindDataFolders(const bp::app::Options& options) {
    bp::players::DataFolderInputs inputs;
    inputs.executableFolder = bp::platform::sdl::ProgramFolder();
    inputs.executableFolderWritable = access(inputs.executableFolder.c_str(), W_OK) == 0;
    inputs.dataDir = options.dataDir;
    inputs.xdgDataHome = Environment("XDG_DATA_HOME");
    inputs.home = Environment("HOME");
    bp::players::DataFolders folders = bp::players::ChooseDataFolders(inputs);
    folders.PrepareUserFolder();
    return folders;
}

int ScaleFor(bp::platform::sdl::SdlBackend& backend, const bp::app::Options& options) {
    const std::string fromEnvironment = Environment("BALLPUSH_SCALE");
    const std::optional<int> environmentScale = bp::app::ParseScale(fromEnvironment);
    if (!fromEnvironment.empty() && !environmentScale && options.scale == 0) {
        std::cerr << "ballpush: BALLPUSH_SCALE must be a whole number from 1 to " << bp::app::kMaxScale
                  << "; the scale is chosen from the screen's size\n";
    }
    const bp::ui::Rect screen = backend.ScreenWorkArea();
    const int chosen = bp::app::ChooseScale(options.scale, environmentScale, screen.width, screen.height,
                                            bp::shell::kFaceWidth, bp::shell::kFaceHeight);
    const int fitting =
        bp::app::FitScale(chosen, screen.width, screen.height, bp::shell::kFaceWidth, bp::shell::kFaceHeight);
    if (fitting != chosen) {
        std::cerr << "ballpush: scale " << chosen << " does not fit the screen's work area (" << screen.width
                  << " x " << screen.height << "); using scale " << fitting << '\n';
    }
    return fitting;
}

// A box for a game that ends before its window: a game started from a desktop menu has no standard
// error anyone reads. Nothing more happens when there is no display; standard error has said it.
void ShowBoxBeforeEnding(const bp::app::Options& options, const bp::text::Message& text,
                         bp::text::TextId title, std::int32_t language) {
    try {
        auto backend = std::make_unique<bp::platform::sdl::SdlBackend>();
        backend->SetScale(ScaleFor(*backend, options));
        bp::ui::Application app(std::move(backend));
        app.MessageBoxUtf8(bp::shell::ShownText(text, language), bp::shell::ShownText(title, language));
    } catch (const std::exception&) {
        // No display, or it went away: standard error has said it.
    }
}

// A second game on a data folder in use ends without touching a file there: running beside the first
// it would overwrite the first one's progress (or lose its own) when either saves. It says so on standard
// error and, when there is a display, in a box in the language the folder's start file names.
int SayAlreadyRunning(const bp::players::DataFolders& folders, const bp::app::Options& options) {
    std::cerr << "ballpush: the game is already running on the data folder " << folders.UserFolder()
              << "; this copy ends without touching it\n";
    ShowBoxBeforeEnding(options, bp::text::Message(bp::text::TextId::AlreadyRunning),
                        bp::text::TextId::AlreadyRunningTitle,
                        bp::players::StoredLanguage(folders.UserFolder()));
    return kExitAlreadyRunning;
}

// A failure that stops the start (no folder for the player's data, a file where it should be) is told on
// standard error and in a box, in English: no start file can be read to say otherwise.
int SayCannotStart(const std::exception& error, const bp::app::Options& options) {
    std::cerr << "ballpush: " << error.what() << '\n';
    bp::text::Message text(bp::text::TextId::CannotStart);
    if (const auto* ours = dynamic_cast<const bp::text::TextError*>(&error)) {
        text.WithMessage(ours->Message());
    } else {
        text.WithForeign(error.what());
    }
    ShowBoxBeforeEnding(options, text, bp::text::TextId::ClassicErrorTitle, bp::text::kEnglish);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    bp::app::Options options;
    try {
        options = bp::app::ParseCommandLine(std::vector<std::string>(argv + std::min(argc, 1), argv + argc));
    } catch (const bp::app::UsageError& e) {
        std::cerr << "ballpush: " << e.what() << "\n\n" << bp::app::UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << bp::app::UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << "ballpush " << BALLPUSH_VERSION << '\n';
        return 0;
    }
    std::optional<bp::players::DataFolders> found;
    try {
        found = FindDataFolders(options);
    } catch (const std::exception& e) {
        return SayCannotStart(e, options);
    }
    try {
        const bp::players::DataFolders& folders = *found;
        // Taken before any data file is read or any stale temporary removed, and held until the end.
        const bp::players::FolderLock lock = bp::players::FolderLock::TryTake(folders.UserFolder());
        if (lock.GetState() == bp::players::FolderLock::State::TakenElsewhere) {
            return SayAlreadyRunning(folders, options);
        }
        if (lock.GetState() == bp::players::FolderLock::State::NotLockable) {
            std::cerr << "ballpush: the data folder " << folders.UserFolder()
                      << " cannot be locked (it allows no new file), so nothing can be saved there\n";
        }
        std::cerr << "ballpush: your players and settings are kept in " << folders.UserFolder()
                  << (folders.IsPortable() ? " (beside the program)" : "") << '\n';
        auto backend = std::make_unique<bp::platform::sdl::SdlBackend>();
        backend->SetScale(ScaleFor(*backend, options));
        bp::ui::Application app(std::move(backend));
        // Without an audio device the game runs silent; the one line saying so goes to standard error.
        return bp::shell::RunGame(app, folders, std::cerr, options.file);
    } catch (const std::exception& e) {
        std::cerr << "ballpush: " << e.what() << '\n';
        return 1;
    }
}
