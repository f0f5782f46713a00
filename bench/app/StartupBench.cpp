// Start-up of the real game: from starting the process to the first frame it presents, on a private
// virtual X display (Xvfb). The harness watches the root window for the game's window to be mapped, then
// reads single pixels of the face panel until the skin's picture is there. It also reports the peak
// memory of the freshly started game and the cost of one pixel probe, the method's own resolution.
// The same harness times a minimal SDL2 program (app_minimal_window: a borderless window over the work
// area, painted and presented) in the same run and reports the ratio of the two times to the first
// frame, and times the game's end from Alt+X, pressed through the XTest extension.
// The game is copied with its data into a temporary folder, since it writes its files beside itself.
// Usage: app_startup_bench [--game=<path to ballpush>] [--minimal=<path to app_minimal_window>]
//                          [Google Benchmark flags]
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "VirtualDisplay.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Points inside the face panel (800 x 572, centred) that every built-in skin paints in colour: the
// middle of the board area and the status bar.
constexpr std::array<std::array<int, 2>, 2> kProbePoints{{{512, 380}, {512, 650}}};
constexpr auto kStartTimeout = std::chrono::seconds(15);

fs::path gGamePath;
fs::path gMinimalPath;

pid_t Spawn(const std::vector<std::string>& args, const posix_spawn_file_actions_t* actions) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + args[0]);
    }
    return pid;
}

// Stops a process we started and gives the processor time it used, in milliseconds.
double Stop(pid_t pid) {
    kill(pid, SIGTERM);
    rusage usage{};
    bool ended = false;
    for (int i = 0; i < 50 && !ended; ++i) {
        ended = wait4(pid, nullptr, WNOHANG, &usage) == pid;
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    if (!ended) {
        kill(pid, SIGKILL);
        wait4(pid, nullptr, 0, &usage);
    }
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// A folder of its own holding the game and its data, removed afterwards.
class GameFolder {
  public:
    GameFolder() {
        path_ = fs::temp_directory_path() / ("ballpush-bench-" + std::to_string(getpid()));
        fs::remove_all(path_);
        fs::create_directories(path_);
        fs::copy_file(gGamePath, path_ / "ballpush");
        const fs::path data = gGamePath.parent_path();
        for (const char* sub : {"Levels", "Skins", "Voice", "Help"}) {
            if (fs::exists(data / sub)) {
                fs::copy(data / sub, path_ / sub, fs::copy_options::recursive);
            }
        }
    }
    ~GameFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    fs::path Game() const { return path_ / "ballpush"; }

  private:
    fs::path path_;
};

bool PixelPainted(Display* display, Window root, int x, int y) {
    XImage* image = XGetImage(display, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return false;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) != 0;
}

bool FramePresented(Display* display, Window root) {
    for (const auto& point : kProbePoints) {
        if (!PixelPainted(display, root, point[0], point[1])) {
            return false;
        }
    }
    return true;
}

long PeakMemoryKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

struct StartTimes {
    double mappedMs = 0;
    double presentedMs = 0;
    double cpuMs = 0;
    long peakKiB = 0;
    double exitMs = 0;
};

// How a started program is ended once its first frame is seen.
enum class Ending { Sigterm, AltX };

// Presses Alt+X as a keyboard would, through the XTest extension (loaded here: only this benchmark
// needs it, and its headers are not installed on every machine that has the library).
void PressAltX(Display* display) {
    using FakeKey = int (*)(Display*, unsigned int, int, unsigned long);
    static void* library = dlopen("libXtst.so.6", RTLD_NOW);
    static auto fakeKey =
        library != nullptr ? reinterpret_cast<FakeKey>(dlsym(library, "XTestFakeKeyEvent")) : nullptr;
    if (fakeKey == nullptr) {
        throw std::runtime_error("cannot load XTestFakeKeyEvent from libXtst.so.6");
    }
    const unsigned int alt = XKeysymToKeycode(display, XK_Alt_L);
    const unsigned int x = XKeysymToKeycode(display, XK_x);
    fakeKey(display, alt, True, 0);
    fakeKey(display, x, True, 0);
    fakeKey(display, x, False, 0);
    fakeKey(display, alt, False, 0);
    XFlush(display);
}

// Presses Alt+X and gives the time until the process has ended, in milliseconds.
double EndByAltX(Display* display, pid_t pid) {
    // Input sent in the first moments after a window maps is lost (the window takes the focus late).
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    const auto pressed = Clock::now();
    PressAltX(display);
    while (waitpid(pid, nullptr, WNOHANG) != pid) {
        if (Clock::now() - pressed > std::chrono::seconds(5)) {
            Stop(pid);
            throw std::runtime_error("the program did not end within 5 s of Alt+X");
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
}

// Starts the program, waits for its first frame, and ends it again.
StartTimes StartOnce(Display* display, const fs::path& program, Ending ending = Ending::Sigterm) {
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    const pid_t pid = Spawn({program.string()}, &actions);
    posix_spawn_file_actions_destroy(&actions);

    StartTimes times;
    bool mapped = false;
    while (true) {
        if (Clock::now() - start > kStartTimeout) {
            Stop(pid);
            throw std::runtime_error("the game showed no frame within 15 s");
        }
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            throw std::runtime_error("the game ended before showing a frame");
        }
        while (!mapped && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                mapped = true;
                times.mappedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            }
        }
        if (mapped && FramePresented(display, root)) {
            break;
        }
        if (!mapped) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }
    times.presentedMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    times.peakKiB = PeakMemoryKiB(pid);
    XSelectInput(display, root, NoEventMask);
    if (ending == Ending::AltX) {
        times.exitMs = EndByAltX(display, pid);
    } else {
        // Includes the short shut-down after SIGTERM.
        times.cpuMs = Stop(pid);
    }
    // Let the window go before the next start, so its pixels are not taken for the next frame.
    for (int i = 0; i < 250 && FramePresented(display, root); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return times;
}

struct Session {
    bp::bench::VirtualDisplay server{kScreenWidth, kScreenHeight};
    GameFolder folder;
    Display* display = nullptr;
    Session() {
        // The game finds the display the way any X client does.
        setenv("DISPLAY", server.Name().c_str(), 1);
        display = XOpenDisplay(server.Name().c_str());
        if (display == nullptr) {
            throw std::runtime_error("cannot open " + server.Name());
        }
    }
    ~Session() { XCloseDisplay(display); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
};

void BM_StartupToFirstFrame(benchmark::State& state) {
    Session session;
    double mapped = 0;
    double cpu = 0;
    long peak = 0;
    for (auto _ : state) {
        const StartTimes times = StartOnce(session.display, session.folder.Game());
        state.SetIterationTime(times.presentedMs / 1000.0);
        mapped += times.mappedMs;
        cpu += times.cpuMs;
        peak = std::max(peak, times.peakKiB);
    }
    state.counters["mapped_ms"] = mapped / static_cast<double>(state.iterations());
    state.counters["game_cpu_ms"] = cpu / static_cast<double>(state.iterations());
    state.counters["peak_MiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// The game and the minimal SDL2 window started in turn on the same display; the reported time is the
// game's, the counters give both medians and their ratio (goal: at most 1.5).
void BM_StartupAgainstMinimalSdl(benchmark::State& state) {
    Session session;
    std::vector<double> game;
    std::vector<double> minimal;
    for (auto _ : state) {
        const StartTimes ours = StartOnce(session.display, session.folder.Game());
        const StartTimes theirs = StartOnce(session.display, gMinimalPath);
        game.push_back(ours.presentedMs);
        minimal.push_back(theirs.presentedMs);
        state.SetIterationTime(ours.presentedMs / 1000.0);
    }
    state.counters["game_ms"] = Median(game);
    state.counters["minimal_ms"] = Median(minimal);
    state.counters["ratio"] = Median(game) / Median(minimal);
}
BENCHMARK(BM_StartupAgainstMinimalSdl)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// From Alt+X pressed on a started game to the end of its process (goal: under 200 ms); the minimal
// window's own exit is given alongside.
void BM_AltXToExit(benchmark::State& state) {
    Session session;
    std::vector<double> game;
    std::vector<double> minimal;
    for (auto _ : state) {
        const double ours = StartOnce(session.display, session.folder.Game(), Ending::AltX).exitMs;
        minimal.push_back(StartOnce(session.display, gMinimalPath, Ending::AltX).exitMs);
        game.push_back(ours);
        state.SetIterationTime(ours / 1000.0);
    }
    state.counters["game_ms"] = Median(game);
    state.counters["minimal_ms"] = Median(minimal);
}
BENCHMARK(BM_AltXToExit)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// One pixel probe of the screen: how late the harness can see a frame after it was presented.
void BM_PixelProbe(benchmark::State& state) {
    Session session;
    const Window root = DefaultRootWindow(session.display);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FramePresented(session.display, root));
    }
}
BENCHMARK(BM_PixelProbe)->Unit(benchmark::kMicrosecond);

fs::path DefaultGamePath() {
    // Benchmarks are built into bench/ of the build folder, the game into the build folder itself.
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "ballpush";
}

}  // namespace

int main(int argc, char** argv) {
    gGamePath = DefaultGamePath();
    gMinimalPath = fs::read_symlink("/proc/self/exe").parent_path() / "app_minimal_window";
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--game=", 0) == 0) {
            gGamePath = fs::absolute(arg.substr(7));
        } else if (arg.rfind("--minimal=", 0) == 0) {
            gMinimalPath = fs::absolute(arg.substr(10));
        } else {
            rest.push_back(argv[i]);
        }
    }
    if (!fs::exists(gGamePath)) {
        std::fprintf(stderr, "no game at %s (give --game=<path to ballpush>)\n", gGamePath.c_str());
        return 1;
    }
    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "app_startup_bench: %s\n", e.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
