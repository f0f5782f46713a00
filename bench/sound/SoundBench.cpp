// Measures the two costs of sound that the game keeps small: how long opening the audio device takes
// (it happens once at start-up, so it must not hold back the first frame) and how much the peak memory
// grows when music is switched on (the synthesiser and its soundfont are loaded only then; goal: at most
// 40 MB). Uses SDL's disk driver writing to /dev/null unless SDL_AUDIODRIVER names another driver.
// Exits with 1 when the memory goal is missed.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "sound/MixerAudio.h"
#include "sound/Sound.h"

namespace {

using Clock = std::chrono::steady_clock;

// Peak resident memory of this process so far, in kB.
long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct NoWindow : bp::sound::MusicHost {
    void SetBusyCursor(bool) override {}
    void ProcessMessages() override {}
};

std::vector<std::string> ListMidi(const std::string& folder, const std::string&) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".mid")
            names.push_back(entry.path().stem().string());
    }
    return names;
}

}  // namespace

int main() {
    if (std::getenv("SDL_AUDIODRIVER") == nullptr) {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    }
    constexpr long kGoalKb = 40 * 1024;

    bp::sound::MixerAudio audio(std::cerr);
    const auto openStart = Clock::now();
    if (!audio.Open())
        return 1;
    std::printf("opening the audio device: %.1f ms\n", MsSince(openStart));

    NoWindow host;
    bp::sound::Sound sound(audio, host, std::string(BALLPUSH_SOURCE_DIR) + "/data/", ListMidi);
    sound.BuildTrackList();
    const long before = PeakKb();

    bool musicOn = false;
    const auto musicStart = Clock::now();
    sound.ToggleMusic(musicOn);
    std::printf("switching music on (first track, soundfont included): %.1f ms\n", MsSince(musicStart));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    for (int i = 0; i < 4; ++i) {
        const auto nextStart = Clock::now();
        sound.NextTrack(musicOn);
        std::printf("next track: %.1f ms\n", MsSince(nextStart));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }
    const long added = PeakKb() - before;
    std::printf(
        "peak memory before music: %ld kB; added by music on and four track changes: %ld kB "
        "(goal %ld kB)\n",
        before, added, kGoalKb);
    sound.ToggleMusic(musicOn);
    return added <= kGoalKb ? 0 : 1;
}
