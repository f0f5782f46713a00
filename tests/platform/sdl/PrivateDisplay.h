// A private Xvfb for the tests that need a real X display: started on a free display number and
// stopped when the object goes.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace bp::platform::sdl {

// A private Xvfb: started with -displayfd, which writes the display number it chose into a pipe.
class PrivateDisplay {
  public:
    PrivateDisplay() {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            // -noreset: a server that resets when a stray client leaves writes its number again,
            // into a pipe nobody reads any more, and dies of it.
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "320x240x24", "-nolisten",
                     "tcp", "-noreset", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the number and its line end separately and dies when the second write finds the
        // pipe closed, so the pipe is read up to the line end.
        std::string name(1, ':');
        for (char c = 0; ::read(fds[0], &c, 1) == 1 && c != '\n';)
            name.push_back(c);
        ::close(fds[0]);
        if (name.size() > 1)
            display_ = std::move(name);
    }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Name() const { return display_; }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

}  // namespace bp::platform::sdl
