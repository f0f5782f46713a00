// Entry of the toolkit demo: a window showing each kind of control, used by the toolkit's smoke test.
#include <exception>
#include <iostream>
#include <memory>
#include <string>

#include "app/DemoWindow.h"
#include "platform/sdl/SdlBackend.h"
#include "ui/Application.h"

int main() {
    try {
        // Everything the game reads and writes lies beside the executable.
        const std::string programFolder = bp::platform::sdl::ProgramFolder();
        bp::ui::Application app(std::make_unique<bp::platform::sdl::SdlBackend>());
        bp::app::DemoWindow demo(app, programFolder, std::cout);
        // Shown here rather than by Run, so a window that cannot be made ends the program with its reason.
        demo.GetForm().Show();
        app.Run();
    } catch (const std::exception& e) {
        std::cerr << "ballpush: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
