// The real SDL2_mixer path: cues and a MIDI track played through SDL's disk audio driver, which writes
// the mixed samples to a file in real time, and silent running when no audio driver can be opened.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sound/MixerAudio.h"
#include "sound/Plajer.h"
#include "sound/Sound.h"
#include "sound/SoundError.h"
#include "ui/Resources.h"

namespace bp::sound {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kCues[] = {"KoniecZestawu", "Nowa", "Wstawil", "Blond"};

// The test executable does not embed the game's resources, so the shipped cue files are registered the
// way the generated sources of the game do it.
void RegisterCueResources() {
    static std::vector<std::vector<std::uint8_t>> storage = [] {
        std::vector<std::vector<std::uint8_t>> files;
        for (const char* cue : kCues) {
            std::ifstream in(fs::path(BALLPUSH_SOURCE_DIR) / "resources" / (std::string(cue) + ".wav"),
                             std::ios::binary);
            files.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return files;
    }();
    for (std::size_t i = 0; i < storage.size(); ++i)
        ui::RegisterResource(kCues[i], storage[i]);
}

// A format-0 MIDI file: one piano note of a quarter second.
void WriteShortTrack(const fs::path& path) {
    const std::uint8_t bytes[] = {
        'M',  'T',  'h',  'd',  0,    0, 0, 6,  0, 0, 0, 1, 0x01, 0xE0,  // 480 ticks a quarter note
        'M',  'T',  'r',  'k',  0,    0, 0, 16,                          //
        0x00, 0xC0, 0x00,                                                // piano
        0x00, 0x90, 0x3C, 0x64,                                          // middle C on
        0x81, 0x70, 0x80, 0x3C, 0x40,                                    // off 240 ticks later
        0x00, 0xFF, 0x2F, 0x00,                                          // end of track
    };
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// Samples (16-bit, as the mixer opens the device) of the captured file between the byte offsets that
// are clearly above silence.
std::size_t LoudSamples(const fs::path& path, std::uintmax_t from, std::uintmax_t to = UINTMAX_MAX) {
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from));
    std::size_t loud = 0;
    char pair[2];
    for (std::uintmax_t at = from; at + 2 <= to && in.read(pair, 2); at += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(pair[0]) |
                                                      (static_cast<std::uint8_t>(pair[1]) << 8));
        if (sample > 300 || sample < -300)
            ++loud;
    }
    return loud;
}

// Bytes of the captured file per second: 44.1 kHz, stereo, 16-bit.
constexpr std::uintmax_t kBytesPerSecond = 44100 * 2 * 2;

// The disk driver writes in real time at best; on a busy machine it falls behind the clock, so tests wait
// for the capture to grow to the size they look at instead of sleeping a fixed time. The wall-clock
// limit only keeps a dead driver from hanging the test; it is far beyond any slowness.
constexpr auto kStallLimit = std::chrono::seconds(180);

void WaitForCapture(const fs::path& path, std::uintmax_t size) {
    const auto deadline = std::chrono::steady_clock::now() + kStallLimit;
    std::error_code error;
    while (fs::file_size(path, error) < size && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

class TempFolder {
  public:
    TempFolder() : path_(fs::temp_directory_path() / ("ballpush-sound-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code error;
        fs::remove_all(path_, error);
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

TEST(MixerAudioTest, CuesAndMusicSoundThroughTheRealMixer) {
    TempFolder folder;
    const fs::path capture = folder.Path() / "capture.raw";
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
    RegisterCueResources();

    std::ostringstream log;
    MixerAudio audio(log);
    ASSERT_TRUE(audio.Open()) << log.str();
    EXPECT_EQ(log.str(), "");

    // Every cue decodes and starts.
    for (const char* cue : kCues)
        EXPECT_TRUE(audio.PlayCue(cue)) << cue;
    EXPECT_FALSE(audio.PlayCue("NoSuchCue"));

    // "Nowa" sounds for over two seconds; "Blond", a third of a second long, cuts it off.
    const std::uintmax_t nowaAt = fs::file_size(capture);
    audio.PlayCue("Nowa");
    WaitForCapture(capture, nowaAt + kBytesPerSecond * 3 / 10);
    const std::uintmax_t cutAt = fs::file_size(capture);
    audio.PlayCue("Blond");
    WaitForCapture(capture, cutAt + kBytesPerSecond * 11 / 10);
    EXPECT_GT(LoudSamples(capture, 0, cutAt), 2000u) << "the first cue was not heard";
    EXPECT_GT(LoudSamples(capture, cutAt, cutAt + kBytesPerSecond / 4), 2000u)
        << "the second cue was not heard";
    EXPECT_LT(LoudSamples(capture, cutAt + kBytesPerSecond * 6 / 10, cutAt + kBytesPerSecond * 11 / 10), 100u)
        << "the first cue went on under the second";

    std::atomic<int> posts{0};
    Plajer plajer(audio);
    plajer.SetPoster([&posts] { ++posts; });
    const fs::path track = folder.Path() / "Short.mid";
    WriteShortTrack(track);
    plajer.FileName = track.string();
    plajer.Open();
    plajer.Notify = true;
    const std::uintmax_t musicStart = fs::file_size(capture);
    plajer.Play();
    EXPECT_EQ(plajer.Mode(), PlayerMode::Playing);
    WaitForCapture(capture, musicStart + kBytesPerSecond * 8 / 10);
    EXPECT_GT(LoudSamples(capture, musicStart), 2000u) << "the track was not heard";

    // The synthesiser reports the end a few seconds of sound after the last note, on the audio thread:
    // waited for in captured sound (up to 15 s of it), not in wall-clock time.
    const std::uintmax_t endWaitFrom = fs::file_size(capture);
    const auto deadline = std::chrono::steady_clock::now() + kStallLimit;
    std::error_code sizeError;
    while (posts == 0 && fs::file_size(capture, sizeError) < endWaitFrom + kBytesPerSecond * 15 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(posts, 1) << "the end of the track was not reported";
    EXPECT_EQ(plajer.TakeNotification(), NotifyValue::Success);
    EXPECT_EQ(plajer.Mode(), PlayerMode::Stopped);

    // The repeat after a run-out: the same open track sounds again from its start.
    const std::uintmax_t repeatStart = fs::file_size(capture);
    plajer.SetPosition(0);
    plajer.Play();
    WaitForCapture(capture, repeatStart + kBytesPerSecond * 8 / 10);
    EXPECT_GT(LoudSamples(capture, repeatStart), 2000u) << "the repeated track was not heard";
    plajer.Stop();
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(plajer.TakeNotification(), NotifyValue::Aborted);
}

TEST(MixerAudioTest, ATrackThatCannotBeOpenedRaisesTheLibrarysText) {
    TempFolder folder;
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder.Path() / "capture.raw").c_str(), 1);
    std::ostringstream log;
    MixerAudio audio(log);
    ASSERT_TRUE(audio.Open()) << log.str();

    const fs::path missing = folder.Path() / "Missing.mid";
    try {
        audio.OpenMusic(missing.string());
        FAIL() << "a missing track was opened";
    } catch (const SoundError& error) {
        EXPECT_NE(std::string(error.what()).find("Missing.mid"), std::string::npos) << error.what();
    }
    EXPECT_EQ(audio.MusicMode(), PlayerMode::NotReady);
    EXPECT_THROW(audio.PlayMusic(), SoundError);
}

TEST(MixerAudioTest, ABrokenMidiFileFailsWhenOpenedInsteadOfEndingAtOnceWhenPlayed) {
    TempFolder folder;
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", (folder.Path() / "capture.raw").c_str(), 1);
    std::ostringstream log;
    MixerAudio audio(log);
    ASSERT_TRUE(audio.Open()) << log.str();

    const fs::path whole = folder.Path() / "Whole.mid";
    WriteShortTrack(whole);
    std::ifstream in(whole, std::ios::binary);
    const std::string track((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string twoDeclared = track;
    twoDeclared[11] = 2;
    std::string noTracks = track;
    noTracks[11] = 0;
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"text", "not a MIDI file at all\n"},
        {"an empty file", ""},
        {"a header only", track.substr(0, 14)},
        {"a track cut short", track.substr(0, track.size() - 3)},
        {"a second declared track missing", twoDeclared},
        {"no track declared", noTracks},
    };
    for (const auto& broken : cases) {
        const fs::path path = folder.Path() / "Broken.mid";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << broken.bytes;
        try {
            audio.OpenMusic(path.string());
            ADD_FAILURE() << broken.what << " was opened";
        } catch (const SoundError& error) {
            EXPECT_EQ(
                std::string(error.what()).rfind("Cannot open the music track " + path.string() + ": ", 0), 0u)
                << broken.what << ": " << error.what();
        }
        EXPECT_EQ(audio.MusicMode(), PlayerMode::NotReady) << broken.what;
    }
    EXPECT_NO_THROW(audio.OpenMusic(whole.string()));
    EXPECT_EQ(audio.MusicMode(), PlayerMode::Stopped);
}

TEST(MixerAudioTest, WithoutAnAudioDeviceTheGameRunsSilent) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream log;
    MixerAudio audio(log);
    EXPECT_FALSE(audio.Open());
    EXPECT_FALSE(audio.Open());
    const std::string said = log.str();
    EXPECT_EQ(said.rfind("ballpush: sound is off: ", 0), 0u) << said;
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "said more than once: " << said;

    // Cues are dropped, and music plays nothing without an error even for a missing track.
    EXPECT_FALSE(audio.PlayCue("Blond"));
    struct QuietHost : MusicHost {
        void SetBusyCursor(bool) override {}
        void ProcessMessages() override {}
    } host;
    Sound sound(audio, host, "/nowhere/",
                [](const std::string&, const std::string&) { return std::vector<std::string>{"Missing"}; });
    sound.BuildTrackList(1);
    bool musicOn = false;
    EXPECT_NO_THROW(sound.ToggleMusic(musicOn));
    EXPECT_NO_THROW(sound.NextTrack(musicOn));
    EXPECT_TRUE(musicOn);
    EXPECT_EQ(sound.GetPlajer().Mode(), PlayerMode::NotReady);
}

TEST(MixerAudioTest, TheAudioLibrariesOwnComplaintsAreHeldBackWhileTheDeviceIsLookedFor) {
    // Without a sound card ALSA prints its failures itself, around the game's one line.
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    const fs::path captured = fs::temp_directory_path() / ("ballpush-stderr-" + std::to_string(::getpid()));
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int file = ::open(captured.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    ::dup2(file, STDERR_FILENO);
    ::close(file);
    std::ostringstream log;
    bool opened = false;
    {
        MixerAudio audio(log);
        opened = audio.Open();
    }
    std::fputs("still heard\n", stderr);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::unsetenv("SDL_AUDIODRIVER");
    std::ifstream in(captured);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::remove(captured);

    if (opened)
        GTEST_SKIP() << "this machine has an ALSA device";
    EXPECT_EQ(text, "still heard\n");
    EXPECT_EQ(log.str().rfind("ballpush: sound is off: ", 0), 0u) << log.str();
}

}  // namespace
}  // namespace bp::sound
