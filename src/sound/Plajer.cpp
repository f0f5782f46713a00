// The music player: plays of the open track are numbered so that each end is reported once, with the
// reason it ended, however the window thread and the audio thread interleave.
#include "sound/Plajer.h"

#include <utility>

#include "sound/SoundError.h"

namespace bp::sound {

Plajer::Plajer(Audio& audio) : audio_(audio) {
    audio_.SetMusicFinished([this] { OnMusicFinished(); });
}

Plajer::~Plajer() {
    // Waits for a callback already running on the audio thread, so none reaches a destroyed player.
    audio_.SetMusicFinished({});
}

void Plajer::SetPoster(std::function<void()> post) {
    const std::lock_guard lock(mutex_);
    post_ = std::move(post);
}

void Plajer::Open() {
    StopActivePlay();
    audio_.OpenMusic(FileName);
}

void Plajer::Play() {
    bool superseded = false;
    {
        const std::lock_guard lock(mutex_);
        superseded = EndActivePlay(NotifyValue::Superseded);
    }
    if (superseded)
        Post();
    const PlayerMode mode = audio_.MusicMode();
    if (mode == PlayerMode::Playing || mode == PlayerMode::Paused)
        audio_.HaltMusic();  // no play is active now, so this end is reported to nobody

    std::uint64_t play = 0;
    {
        const std::lock_guard lock(mutex_);
        play = ++lastPlay_;
        activePlay_ = play;
        activeNotifies_ = Notify;
    }
    try {
        audio_.PlayMusic();
    } catch (...) {
        // A play that never started has no end to report.
        const std::lock_guard lock(mutex_);
        if (activePlay_ == play)
            activePlay_ = 0;
        throw;
    }
}

void Plajer::Stop() {
    StopActivePlay();
}

void Plajer::SetPosition(std::int32_t milliseconds) {
    if (milliseconds != 0)
        throw SoundError(text::Message(text::TextId::MusicSeekOnlyToStart));
    const PlayerMode mode = audio_.MusicMode();
    if (mode == PlayerMode::Playing || mode == PlayerMode::Paused)
        StopActivePlay();
}

PlayerMode Plajer::Mode() {
    return audio_.MusicMode();
}

std::optional<NotifyValue> Plajer::TakeNotification() {
    const std::lock_guard lock(mutex_);
    if (reports_.empty())
        return std::nullopt;
    const EndReport report = reports_.front();
    reports_.pop_front();
    // A track that ran out just before a newer play started must not be taken for the newer one's end.
    if (report.value == NotifyValue::Success && report.play != lastPlay_)
        return NotifyValue::Superseded;
    return report.value;
}

void Plajer::StopActivePlay() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    audio_.HaltMusic();  // its finished callback, when it comes, reports the end as aborted
    bool aborted = false;
    {
        const std::lock_guard lock(mutex_);
        stopping_ = false;
        // An audio service that reports no end for a halt still owes the play its report.
        aborted = EndActivePlay(NotifyValue::Aborted);
    }
    if (aborted)
        Post();
}

void Plajer::OnMusicFinished() {
    bool ended = false;
    {
        const std::lock_guard lock(mutex_);
        ended = EndActivePlay(stopping_ ? NotifyValue::Aborted : NotifyValue::Success);
    }
    if (ended)
        Post();
}

bool Plajer::EndActivePlay(NotifyValue value) {
    if (activePlay_ == 0)
        return false;
    const std::uint64_t play = activePlay_;
    activePlay_ = 0;
    if (!activeNotifies_)
        return false;
    reports_.push_back({play, value});
    return true;
}

void Plajer::Post() {
    std::function<void()> post;
    {
        const std::lock_guard lock(mutex_);
        post = post_;
    }
    if (post)
        post();
}

}  // namespace bp::sound
