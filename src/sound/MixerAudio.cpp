// SDL2_mixer behind the Audio interface. Cues are decoded from the embedded WAVE resources on first use;
// music is MIDI played by the library's FluidSynth with a General MIDI soundfont, loaded only when a
// track is first opened so that a game without music never pays for it.
#include "sound/MixerAudio.h"

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <string_view>

#include "sound/MidiCheck.h"
#include "sound/MixerLibrary.h"
#include "sound/SoundError.h"
#include "ui/Resources.h"

namespace bp::sound {

namespace {

// Every cue plays here, so a new cue cuts off the one still sounding.
constexpr int kCueChannel = 0;
// About 46 ms of latency at 44.1 kHz: cues still feel immediate, and a busy machine does not starve
// the device.
constexpr int kBufferFrames = 2048;
// Debian's General MIDI soundfont, for when the library's default path names none that exists.
constexpr const char* kDebianSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The library's music hook is a plain function, so it finds the open instance here.
std::atomic<MixerAudio*> hookedInstance{nullptr};

// The library reports its errors through SDL's.
std::string LibraryError(std::string_view fallback) {
    const char* text = SDL_GetError();
    if (text != nullptr && *text != '\0')
        return text;
    return std::string(fallback);
}

// A message whose last mark is what the library said went wrong, or "reason unknown" when it said nothing.
text::Message WithLibraryWords(text::Message message) {
    const char* words = SDL_GetError();
    if (words != nullptr && *words != '\0')
        return message.WithForeign(words);
    return message.WithRow(text::TextId::ReasonUnknown);
}

bool AnySoundFontExists(std::string_view paths) {
    // The library separates soundfont paths with ':' or ';'.
    while (!paths.empty()) {
        const std::size_t end = paths.find_first_of(":;");
        const std::string path(paths.substr(0, end));
        std::error_code error;
        if (!path.empty() && std::filesystem::is_regular_file(path, error))
            return true;
        if (end == std::string_view::npos)
            break;
        paths.remove_prefix(end + 1);
    }
    return false;
}

void ChooseSoundFont(const MixerLibrary& mix) {
    const char* fonts = mix.GetSoundFonts();
    if (fonts != nullptr && AnySoundFontExists(fonts))
        return;
    std::error_code error;
    if (std::filesystem::is_regular_file(kDebianSoundFont, error))
        mix.SetSoundFonts(kDebianSoundFont);
}

// The system's audio libraries (ALSA above all) print their own complaints to standard error while a
// device is looked for; on a machine without one that would bury the single line the game writes.
class QuietStandardError {
  public:
    QuietStandardError() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStandardError() {
        std::fflush(stderr);
        if (saved_ < 0)
            return;
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

// Opens the device with the libraries' own chatter held back. Returns the reason when there is none, and
// then leaves the audio subsystem as it found it.
std::optional<std::string> OpenDevice(const MixerLibrary& mix, int bufferFrames) {
    const QuietStandardError quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return LibraryError("the audio system cannot be started");
    if (mix.OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, bufferFrames) == 0)
        return std::nullopt;
    std::string reason = LibraryError("the audio device cannot be opened");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return reason;
}

}  // namespace

MixerAudio::MixerAudio(std::ostream& log) : log_(log) {}

MixerAudio::~MixerAudio() {
    if (!open_)
        return;
    mix_->HookMusicFinished(nullptr);
    hookedInstance.store(nullptr);
    mix_->HaltChannel(-1);
    CloseMusic();
    for (auto& [name, chunk] : cues_) {
        if (chunk != nullptr)
            mix_->FreeChunk(chunk);
    }
    mix_->CloseAudio();
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::Open() {
    if (triedOpen_)
        return open_;
    triedOpen_ = true;
    std::string notLoaded;
    mix_ = LoadMixerLibrary(notLoaded);
    if (mix_ == nullptr) {
        log_ << "ballpush: sound is off: " << notLoaded << '\n';
        return false;
    }
    if (const auto reason = OpenDevice(*mix_, kBufferFrames)) {
        log_ << "ballpush: sound is off: " << *reason << '\n';
        return false;
    }
    mix_->AllocateChannels(kCueChannel + 1);
    hookedInstance.store(this);
    mix_->HookMusicFinished(&MixerAudio::MusicFinishedHook);
    open_ = true;
    return true;
}

bool MixerAudio::PlayCue(std::string_view resourceName) {
    if (!open_)
        return false;
    Mix_Chunk* chunk = CueChunk(resourceName);
    if (chunk == nullptr)
        return false;
    return mix_->PlayChannelTimed(kCueChannel, chunk, 0, -1) != -1;
}

Mix_Chunk* MixerAudio::CueChunk(std::string_view resourceName) {
    if (const auto it = cues_.find(resourceName); it != cues_.end())
        return it->second;
    Mix_Chunk* chunk = nullptr;
    const auto bytes = ui::FindResource(resourceName);
    if (bytes && bytes->size() <= static_cast<std::size_t>(INT_MAX)) {
        SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (stream != nullptr)
            chunk = mix_->LoadWAV_RW(stream, 1);
    }
    cues_.emplace(std::string(resourceName), chunk);
    return chunk;
}

void MixerAudio::OpenMusic(const std::string& path) {
    if (!open_)
        return;
    CloseMusic();
    if (!soundFontChosen_) {
        ChooseSoundFont(*mix_);
        soundFontChosen_ = true;
    }
    if (const auto fault = MidiFault(path))
        throw SoundError(text::Message(text::TextId::MusicCannotOpen).WithPath(path).WithRow(*fault));
    SDL_ClearError();
    music_ = mix_->LoadMUS(path.c_str());
    if (music_ == nullptr)
        throw SoundError(WithLibraryWords(text::Message(text::TextId::MusicCannotOpen).WithPath(path)));
}

void MixerAudio::PlayMusic() {
    if (!open_)
        return;
    if (music_ == nullptr)
        throw SoundError(text::Message(text::TextId::MusicNoTrackOpen));
    SDL_ClearError();
    if (mix_->PlayMusic(music_, 0) != 0)
        throw SoundError(WithLibraryWords(text::Message(text::TextId::MusicCannotPlay)));
}

void MixerAudio::HaltMusic() {
    if (open_)
        mix_->HaltMusic();
}

PlayerMode MixerAudio::MusicMode() {
    if (!open_ || music_ == nullptr)
        return PlayerMode::NotReady;
    if (mix_->PlayingMusic() == 0)
        return PlayerMode::Stopped;
    return mix_->PausedMusic() != 0 ? PlayerMode::Paused : PlayerMode::Playing;
}

void MixerAudio::SetMusicFinished(std::function<void()> callback) {
    const std::lock_guard lock(callbackMutex_);
    musicFinished_ = std::move(callback);
}

void MixerAudio::MusicFinishedHook() {
    MixerAudio* self = hookedInstance.load();
    if (self == nullptr)
        return;
    const std::lock_guard lock(self->callbackMutex_);
    if (self->musicFinished_)
        self->musicFinished_();
}

void MixerAudio::CloseMusic() {
    if (music_ == nullptr)
        return;
    mix_->FreeMusic(music_);
    music_ = nullptr;
}

}  // namespace bp::sound
