// The few audio services the game needs, behind one interface so that the music logic and the player can
// be tested with a recording fake instead of a sound card.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace bp::sound {

// What the music side of the audio is doing.
enum class PlayerMode {
    NotReady,  // no track is open (or there is no audio device)
    Stopped,   // a track is open and silent
    Playing,
    Paused,
};

class Audio {
  public:
    virtual ~Audio() = default;

    // Starts the built-in cue of that resource name at once, cutting off a cue still sounding. Returns
    // whether it started; the game ignores the answer, because a cue that cannot sound is no error.
    virtual bool PlayCue(std::string_view resourceName) = 0;

    // Opens the track at path in place of the open one; the previous track is closed even when this
    // fails. Throws SoundError, with the library's words when it gave any, when the file cannot be opened.
    virtual void OpenMusic(const std::string& path) = 0;
    // Plays the open track once from its beginning. Throws SoundError when it cannot start.
    virtual void PlayMusic() = 0;
    // Silences the track; it stays open. Calls the finished callback when a track was sounding.
    virtual void HaltMusic() = 0;
    virtual PlayerMode MusicMode() = 0;

    // Called whenever a track stops sounding, at its natural end or through HaltMusic. The natural end is
    // reported on the audio thread, so the callback must be thread-safe and must not call back into this
    // object. An empty function removes it.
    virtual void SetMusicFinished(std::function<void()> callback) = 0;
};

}  // namespace bp::sound
