// The real audio of the game over SDL2_mixer: cues on one fixed mixer channel, music through the
// library's MIDI synthesiser. Without an audio device the game runs silent: every call does nothing.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "sound/Audio.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace bp::sound {

struct MixerLibrary;

class MixerAudio : public Audio {
  public:
    // Messages about a missing device go to log. Nothing is opened yet.
    explicit MixerAudio(std::ostream& log);
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    // Opens the audio device, once per run. When there is none, says so on log once and returns false;
    // the game then runs silent. Only one MixerAudio may be open at a time, as the library is global.
    bool Open();
    bool IsOpen() const { return open_; }

    bool PlayCue(std::string_view resourceName) override;
    void OpenMusic(const std::string& path) override;
    void PlayMusic() override;
    void HaltMusic() override;
    PlayerMode MusicMode() override;
    void SetMusicFinished(std::function<void()> callback) override;

  private:
    static void MusicFinishedHook();
    Mix_Chunk* CueChunk(std::string_view resourceName);
    void CloseMusic();

    std::ostream& log_;
    const MixerLibrary* mix_ = nullptr;  // loaded by Open
    bool triedOpen_ = false;
    bool open_ = false;
    bool soundFontChosen_ = false;
    // Decoded once; a cue that cannot be decoded is remembered as null and not tried again.
    std::map<std::string, Mix_Chunk*, std::less<>> cues_;
    Mix_Music* music_ = nullptr;

    std::mutex callbackMutex_;  // the hook runs on the audio thread
    std::function<void()> musicFinished_;
};

}  // namespace bp::sound
