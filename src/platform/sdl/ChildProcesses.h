// Starts helper programs (the desktop's document opener) without a shell and without waiting for them,
// and collects them once they end so no zombie processes pile up during a long game.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace bp::platform::sdl {

class ChildProcesses {
  public:
    ChildProcesses() = default;
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;
    // Children still running are left to finish on their own; they are not killed.
    ~ChildProcesses() { Reap(); }

    // Starts program (looked up on PATH) with the arguments as they stand: no shell ever sees them, so
    // spaces, quotes or semicolons in a path mean nothing special. Raises ui::Error when it cannot start.
    void Start(const std::string& program, const std::vector<std::string>& arguments);

    // Collects the children that have ended; never blocks. A child that failed gets one line on
    // standard error; its own output went to /dev/null.
    void Reap();

    std::size_t Running() const { return children_.size(); }

  private:
    struct Child {
        pid_t pid;
        std::string program;
    };
    std::vector<Child> children_;
};

}  // namespace bp::platform::sdl
