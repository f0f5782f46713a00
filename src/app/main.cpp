// Program entry: opens the desktop back end and runs the game, with its sound, until its window closes.
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "platform/sdl/SdlBackend.h"
#include "shell/RunGame.h"
#include "ui/Application.h"

int main() {
    try {
        // Everything the game reads and writes lies beside the executable.
        const std::string programFolder = bp::platform::sdl::ProgramFolder();
        bp::ui::Application app(std::make_unique<bp::platform::sdl::SdlBackend>());
        // Without an audio device the game runs silent; the one line saying so goes to standard error.
        return bp::shell::RunGame(app, programFolder, std::cerr);
    } catch (const std::exception& e) {
        std::cerr << "ballpush: " << e.what() << '\n';
        return 1;
    }
}
