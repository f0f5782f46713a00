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
#include "shell/MainWindowDesign.h"
#include "shell/RunGame.h"
#include "ui/Application.h"

namespace {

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
    return bp::app::ChooseScale(options.scale, environmentScale, screen.width, screen.height,
                                bp::shell::kFaceWidth, bp::shell::kFaceHeight);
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
    try {
        const bp::players::DataFolders folders = FindDataFolders(options);
        std::cerr << "ballpush: your players and settings are kept in " << folders.UserFolder()
                  << (folders.IsPortable() ? " (beside the program)" : "") << '\n';
        auto backend = std::make_unique<bp::platform::sdl::SdlBackend>();
        backend->SetScale(ScaleFor(*backend, options));
        bp::ui::Application app(std::move(backend));
        // Without an audio device the game runs silent; the one line saying so goes to standard error.
        return bp::shell::RunGame(app, folders, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "ballpush: " << e.what() << '\n';
        return 1;
    }
}
