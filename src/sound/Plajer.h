// The music player of the main window: one track open at a time, played with an end report that reaches
// the window thread as a posted message. It tells an end after Stop (aborted) from a natural end
// (success) and from a play that a newer one replaced (superseded), so the window repeats a track only
// when it really ran out.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "sound/Audio.h"

namespace bp::sound {

enum class NotifyValue {
    Success,     // the track played to its end
    Superseded,  // a newer play replaced this one before its end was handled
    Aborted,     // stopped by Stop, by Open of another track or by a rewind
    Failure,     // the device gave up in the middle of the track
};

class Plajer {
  public:
    explicit Plajer(Audio& audio);
    ~Plajer();
    Plajer(const Plajer&) = delete;
    Plajer& operator=(const Plajer&) = delete;

    // The track that Open opens.
    std::string FileName;
    // Whether a play started from now on reports its end.
    bool Notify = false;

    // The poster is called once for every reported end, possibly on the audio thread: it must only queue
    // a message for the window thread (Application::PostNotification), whose handler then calls
    // TakeNotification. Set it before the first Play.
    void SetPoster(std::function<void()> post);

    // Opens FileName, closing (and so aborting) the track open before. Throws SoundError.
    void Open();
    // Plays the open track from its beginning. Throws SoundError.
    void Play();
    void Stop();
    // Only the start of a track can be sought, as the MIDI synthesiser cannot seek; seeking stops
    // a track that is playing, so that the next Play starts it anew. Other positions throw.
    void SetPosition(std::int32_t milliseconds);
    PlayerMode Mode();

    // The oldest end report not yet taken, on the window thread; nothing when all are taken.
    std::optional<NotifyValue> TakeNotification();

  private:
    struct EndReport {
        std::uint64_t play;
        NotifyValue value;
    };

    void OnMusicFinished();
    // Ends the play in progress with value; returns whether a report was queued (the caller then posts).
    bool EndActivePlay(NotifyValue value);
    void Post();
    void StopActivePlay();

    Audio& audio_;

    std::mutex mutex_;  // guards everything below; the finished callback runs on the audio thread
    std::function<void()> post_;
    std::uint64_t lastPlay_ = 0;    // the number of the latest play started
    std::uint64_t activePlay_ = 0;  // the play still sounding as far as its end goes, 0 when none
    bool activeNotifies_ = false;
    bool stopping_ = false;  // an end seen now was caused by us, not by the track
    std::deque<EndReport> reports_;
};

}  // namespace bp::sound
