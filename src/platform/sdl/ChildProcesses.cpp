// posix_spawnp-based starting of helper programs, with non-blocking reaping of the ones we started.
#include "platform/sdl/ChildProcesses.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>

#include "ui/Error.h"

extern char** environ;

namespace bp::platform::sdl {

void ChildProcesses::Start(const std::string& program, const std::vector<std::string>& arguments) {
    Reap();
    std::vector<std::string> owned;
    owned.reserve(arguments.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    for (std::string& s : owned)
        argv.push_back(s.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        throw ui::Error("Cannot start " + program + ": " + std::strerror(rc));
    }
    children_.push_back(pid);
}

void ChildProcesses::Reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        // r == 0: still running. r < 0: someone else already collected it; stop tracking it either way.
        return r != 0;
    });
}

}  // namespace bp::platform::sdl
