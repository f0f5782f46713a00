// Starting on an X display that drops connections, as an X server does with a client let in at the
// start of its reset: one dropped connection costs a second try, not the game; a display that drops
// every connection is an error that names it and says what SDL said.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PrivateDisplay.h"
#include "platform/sdl/SdlBackend.h"
#include "ui/Error.h"

namespace bp::platform::sdl {
namespace {

// A display's name or one of its files. Built by appending: GCC 12 warns falsely about a literal
// followed by a temporary string.
std::string DisplayText(const char* before, int number, const char* after) {
    std::string path = before;
    path += std::to_string(number);
    path += after;
    return path;
}

// The socket where Xlib looks first for display :number on Linux (an abstract name, no file).
sockaddr_un AbstractXSocket(int number, socklen_t& length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string name = DisplayText("/tmp/.X11-unix/X", number, "");
    name.copy(address.sun_path + 1, name.size());
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    return address;
}

bool SendAll(int fd, const char* data, ssize_t size) {
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, static_cast<std::size_t>(size), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        data += sent;
        size -= sent;
    }
    return true;
}

// An X display served by the test: the first `drop` connections are closed unanswered, the later ones
// are relayed to a real display (none: every connection is dropped).
class DroppingDisplay {
  public:
    DroppingDisplay(int drop, std::string realDisplay) : drop_(drop), real_(std::move(realDisplay)) {
        if (::pipe(stop_) != 0)
            return;
        // A number that no X server holds: no lock file, no socket file, and the abstract name free.
        for (int number = 500; number < 1000 && listener_ < 0; ++number) {
            struct stat st {};
            if (::stat(DisplayText("/tmp/.X", number, "-lock").c_str(), &st) == 0 ||
                ::stat(DisplayText("/tmp/.X11-unix/X", number, "").c_str(), &st) == 0)
                continue;
            const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            socklen_t length = 0;
            const sockaddr_un address = AbstractXSocket(number, length);
            if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 &&
                ::listen(fd, 8) == 0) {
                listener_ = fd;
                name_ = DisplayText(":", number, "");
            } else {
                ::close(fd);
            }
        }
        if (listener_ >= 0)
            server_ = std::thread([this] { Serve(); });
    }
    ~DroppingDisplay() {
        // The stop pipe stays readable once written: every thread waiting on it ends.
        if (::write(stop_[1], "x", 1) != 1)
            std::abort();
        if (server_.joinable())
            server_.join();
        for (std::thread& relay : relays_)
            relay.join();
        for (int fd : {listener_, stop_[0], stop_[1]})
            if (fd >= 0)
                ::close(fd);
    }
    DroppingDisplay(const DroppingDisplay&) = delete;
    DroppingDisplay& operator=(const DroppingDisplay&) = delete;

    const std::string& Name() const { return name_; }
    int Connections() const { return connections_; }

  private:
    void Serve() {
        pollfd fds[2] = {{listener_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        for (;;) {
            if (::poll(fds, 2, -1) < 0) {
                if (errno == EINTR)
                    continue;
                return;
            }
            if (fds[1].revents != 0)
                return;
            if (fds[0].revents == 0)
                continue;
            const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0)
                continue;
            const int count = ++connections_;
            const int server = count > drop_ ? ConnectToReal() : -1;
            if (server < 0) {
                ::close(client);
                continue;
            }
            relays_.emplace_back([this, client, server] { Relay(client, server); });
        }
    }

    int ConnectToReal() const {
        if (real_.size() < 2)
            return -1;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        socklen_t length = 0;
        const sockaddr_un address = AbstractXSocket(std::atoi(real_.c_str() + 1), length);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    // Copies bytes both ways until one side closes or the display is stopped.
    void Relay(int client, int server) const {
        pollfd fds[3] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stop_[0], POLLIN, 0}};
        std::vector<char> buffer(1 << 16);
        bool open = true;
        while (open) {
            if (::poll(fds, 3, -1) < 0) {
                open = errno == EINTR;
                continue;
            }
            if (fds[2].revents != 0)
                break;
            for (int side = 0; side < 2 && open; ++side) {
                if (fds[side].revents == 0)
                    continue;
                const ssize_t got = ::read(fds[side].fd, buffer.data(), buffer.size());
                open = got > 0 && SendAll(fds[1 - side].fd, buffer.data(), got);
            }
        }
        ::close(client);
        ::close(server);
    }

    const int drop_;
    const std::string real_;
    int stop_[2] = {-1, -1};
    int listener_ = -1;
    std::string name_;
    std::atomic<int> connections_{0};
    std::thread server_;
    std::vector<std::thread> relays_;
};

// Sets environment variables for one test and puts back what was there.
class ScopedEnvironment {
  public:
    ~ScopedEnvironment() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const char* value) {
        const char* before = std::getenv(name.c_str());
        saved_.emplace_back(name, before != nullptr ? std::optional<std::string>(before) : std::nullopt);
        if (value != nullptr) {
            ::setenv(name.c_str(), value, 1);
        } else {
            ::unsetenv(name.c_str());
        }
    }

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// SDL choosing the driver, and X11 asked for by name.
const char* const kAskedDrivers[] = {nullptr, "x11"};

TEST(VideoStartTest, AConnectionDroppedAtTheStartIsTriedAgain) {
    PrivateDisplay real;
    if (real.Name().empty())
        GTEST_SKIP() << "Xvfb is not available";
    for (const char* asked : kAskedDrivers) {
        SCOPED_TRACE(asked != nullptr ? asked : "SDL's choice");
        DroppingDisplay display(1, real.Name());
        ASSERT_FALSE(display.Name().empty()) << "no free display number";
        ScopedEnvironment environment;
        environment.Set("DISPLAY", display.Name().c_str());
        environment.Set("WAYLAND_DISPLAY", nullptr);
        environment.Set("SDL_VIDEODRIVER", asked);

        SdlBackend backend;
        EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        EXPECT_GT(display.Connections(), 1);
        // The display is in use, not merely opened: a window and the desktop's size come through it.
        const ui::WindowId window = backend.CreateWindow("ballpush", {0, 0, 40, 30}, false);
        EXPECT_NE(window, ui::kNoWindow);
        EXPECT_EQ(backend.ScreenWorkArea().width, 320);
    }
}

TEST(VideoStartTest, ADisplayThatDropsEveryConnectionIsAnErrorInSdlsWords) {
    for (const char* asked : kAskedDrivers) {
        SCOPED_TRACE(asked != nullptr ? asked : "SDL's choice");
        DroppingDisplay display(1000, "");
        ASSERT_FALSE(display.Name().empty()) << "no free display number";
        ScopedEnvironment environment;
        environment.Set("DISPLAY", display.Name().c_str());
        environment.Set("WAYLAND_DISPLAY", nullptr);
        environment.Set("SDL_VIDEODRIVER", asked);

        try {
            SdlBackend backend;
            ADD_FAILURE() << "started on " << SDL_GetCurrentVideoDriver();
        } catch (const ui::Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Cannot open the display " + display.Name()), std::string::npos)
                << message;
            EXPECT_NE(message.find("x11 not available"), std::string::npos) << message;
        }
        EXPECT_EQ(display.Connections(), 2);
    }
}

}  // namespace
}  // namespace bp::platform::sdl
