// Test doubles for the sound module: an audio service and a window that write what they are asked to do
// into one shared log, so tests can check both what happened and in which order.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "sound/Audio.h"
#include "sound/Sound.h"
#include "sound/SoundError.h"

namespace bp::sound::testing {

// Behaves like the mixer: one open track, a halt or the track's end reports through the finished
// callback, and a play of a track that cannot be opened fails.
class RecordingAudio : public Audio {
  public:
    explicit RecordingAudio(std::vector<std::string>& log) : log_(log) {}

    std::set<std::string> failingPaths;

    bool PlayCue(std::string_view resourceName) override {
        log_.push_back("cue " + std::string(resourceName));
        return true;
    }
    void OpenMusic(const std::string& path) override {
        log_.push_back("open " + path);
        mode_ = PlayerMode::NotReady;
        if (failingPaths.contains(path))
            throw SoundError(text::Message(text::TextId::MusicCannotOpen)
                                 .WithPath(path)
                                 .WithForeign("Couldn't open '" + path + "'"));
        mode_ = PlayerMode::Stopped;
    }
    void PlayMusic() override {
        log_.push_back("play");
        if (mode_ == PlayerMode::NotReady)
            throw SoundError(text::Message(text::TextId::MusicNoTrackOpen));
        mode_ = PlayerMode::Playing;
    }
    void HaltMusic() override {
        log_.push_back("halt");
        if (mode_ == PlayerMode::Playing || mode_ == PlayerMode::Paused) {
            mode_ = PlayerMode::Stopped;
            ReportFinished();
        }
    }
    PlayerMode MusicMode() override { return mode_; }
    void SetMusicFinished(std::function<void()> callback) override {
        const std::lock_guard lock(mutex_);
        finished_ = std::move(callback);
    }

    // The playing track runs out, as the audio thread reports it (call from any thread).
    void EndTrack() {
        mode_ = PlayerMode::Stopped;
        ReportFinished();
    }
    void Pause() { mode_ = PlayerMode::Paused; }

  private:
    void ReportFinished() {
        const std::lock_guard lock(mutex_);
        if (finished_)
            finished_();
    }

    std::vector<std::string>& log_;
    std::atomic<PlayerMode> mode_{PlayerMode::NotReady};
    std::mutex mutex_;
    std::function<void()> finished_;
};

class RecordingHost : public MusicHost {
  public:
    explicit RecordingHost(std::vector<std::string>& log) : log_(log) {}

    bool busy = false;

    void SetBusyCursor(bool isBusy) override {
        busy = isBusy;
        log_.push_back(isBusy ? "busy" : "idle");
    }
    void ProcessMessages() override { log_.push_back("pump"); }

  private:
    std::vector<std::string>& log_;
};

}  // namespace bp::sound::testing
