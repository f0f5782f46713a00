// posix_spawnp-based starting of helper programs, with non-blocking reaping of the ones we started.
#include "platform/sdl/ChildProcesses.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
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

    // The helper's own output (a desktop opener without a handler writes a screenful) stays off ours;
    // Reap says in one line when it failed.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        throw ui::Error("Cannot start " + program + ": " + std::strerror(rc));
    }
    children_.push_back({pid, program});
}

void ChildProcesses::Reap() {
    std::erase_if(children_, [](const Child& child) {
        int status = 0;
        const pid_t r = waitpid(child.pid, &status, WNOHANG);
        if (r == child.pid && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
            const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            std::fprintf(stderr, "ballpush: %s failed (exit status %d)\n", child.program.c_str(), code);
        }
        // r == 0: still running. r < 0: someone else already collected it; stop tracking it either way.
        return r != 0;
    });
}

}  // namespace bp::platform::sdl
