// What the window asks of the game's sound: the cues the rules request and the music commands of the keys
// and of start-up and shut-down. The window talks only to this, so it runs silent when no sound is wired.
#pragma once

#include "core/Host.h"

namespace bp::shell {

class GameSound {
  public:
    virtual ~GameSound() = default;

    virtual void PlayCue(core::Cue cue) = 0;
    virtual void BuildTrackList() = 0;
    virtual void FreeTrackList() = 0;
    // Alt+M: flips the switch and starts or stops the music.
    virtual void ToggleMusic(bool& musicOn) = 0;
    // Alt+N: the next track, when music is on.
    virtual void NextTrack(bool musicOn) = 0;
    // Applying the settings with the music switch touched: the current track anew when on, silence
    // when off.
    virtual void ApplyMusicState(bool musicOn) = 0;
};

// No sound at all.
class SilentSound : public GameSound {
  public:
    void PlayCue(core::Cue) override {}
    void BuildTrackList() override {}
    void FreeTrackList() override {}
    void ToggleMusic(bool& musicOn) override { musicOn = !musicOn; }
    void NextTrack(bool) override {}
    void ApplyMusicState(bool) override {}
};

}  // namespace bp::shell
