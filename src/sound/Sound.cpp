// Cues and the music commands. Track changes show the hourglass, and take it away again even when the
// track fails, so that the error box does not leave the window looking busy.
#include "sound/Sound.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <random>
#include <string_view>
#include <utility>

namespace bp::sound {

namespace {

// The hourglass for as long as a track change runs; Release ends it on the normal path, the destructor
// on the error path.
class BusyCursor {
  public:
    explicit BusyCursor(MusicHost& host) : host_(host) { host_.SetBusyCursor(true); }
    ~BusyCursor() {
        if (!busy_)
            return;
        try {
            host_.SetBusyCursor(false);
        } catch (...) {
            // The error already on its way to the error box matters more than the cursor.
        }
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

    void Release() {
        busy_ = false;
        host_.SetBusyCursor(false);
    }

  private:
    MusicHost& host_;
    bool busy_ = true;
};

}  // namespace

Sound::Sound(Audio& audio, MusicHost& host, std::string programFolder, FolderLister listFolder)
    : Sound(audio, host,
            TrackSource{[folder = programFolder + "Voice/", list = std::move(listFolder)] {
                            return list(folder, "*mid");
                        },
                        [folder = programFolder + "Voice/"](const std::string& name) {
                            return folder + name + ".mid";
                        }}) {}

Sound::Sound(Audio& audio, MusicHost& host, TrackSource tracks)
    : audio_(audio), host_(host), tracks_(std::move(tracks)), plajer_(audio) {
    plajer_.Notify = true;
}

void Sound::PlayCue(std::int32_t cue) {
    static constexpr std::string_view kCueNames[] = {"Blond", "Wstawil", "Nowa", "KoniecZestawu"};
    if (cue < 1 || cue > 4)
        return;
    audio_.PlayCue(kCueNames[cue - 1]);
}

void Sound::BuildTrackList() {
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    BuildTrackList(static_cast<std::uint32_t>(now));
}

void Sound::BuildTrackList(std::uint32_t seed) {
    TrackList = tracks_.list();
    TrackIndex = 0;
    if (TrackList.size() < 2)
        return;
    // The last track of the list is never the first one played.
    const auto lastFirst = static_cast<std::int32_t>(
        std::min<std::size_t>(TrackList.size() - 2, std::numeric_limits<std::int32_t>::max()));
    std::mt19937 generator(seed);
    TrackIndex = std::uniform_int_distribution<std::int32_t>(0, lastFirst)(generator);
}

void Sound::StartCurrentTrack() {
    if (TrackIndex < 0 || static_cast<std::size_t>(TrackIndex) >= TrackList.size())
        return;
    plajer_.FileName = tracks_.path(TrackList[static_cast<std::size_t>(TrackIndex)]);
    plajer_.Open();
    plajer_.Notify = true;
    plajer_.Play();
}

void Sound::StopMusic() {
    plajer_.Stop();
}

void Sound::ApplyMusicState(bool musicOn) {
    if (!musicOn) {
        StopMusic();
        return;
    }
    if (TrackList.empty())
        return;
    BusyCursor busy(host_);
    host_.ProcessMessages();
    StartCurrentTrack();
    busy.Release();
    host_.ProcessMessages();
}

void Sound::ToggleMusic(bool& musicOn) {
    musicOn = !musicOn;
    ApplyMusicState(musicOn);
}

void Sound::NextTrack(bool musicOn) {
    if (!musicOn || TrackList.empty())
        return;
    BusyCursor busy(host_);
    host_.ProcessMessages();
    try {
        StopMusic();
        AdvanceTrackIndex();
        StartCurrentTrack();
    } catch (const std::exception&) {
        // One broken track must not end the music: the one after it gets a single chance.
        AdvanceTrackIndex();
        StartCurrentTrack();
    }
    busy.Release();
    host_.ProcessMessages();
}

void Sound::ToggleEffects(bool& effectsOn) {
    effectsOn = !effectsOn;
}

void Sound::PlajerNotify(NotifyValue value, bool musicOn) {
    if (value != NotifyValue::Success || !musicOn)
        return;
    const PlayerMode mode = plajer_.Mode();
    if (mode != PlayerMode::Stopped && mode != PlayerMode::Paused)
        return;
    plajer_.SetPosition(0);
    plajer_.Play();
}

void Sound::HandlePlajerEnded(bool musicOn) {
    while (const auto value = plajer_.TakeNotification())
        PlajerNotify(*value, musicOn);
}

void Sound::FreeTrackList() {
    TrackList.clear();
    TrackList.shrink_to_fit();
    TrackIndex = 0;
}

void Sound::AdvanceTrackIndex() {
    ++TrackIndex;
    if (static_cast<std::size_t>(TrackIndex) >= TrackList.size())
        TrackIndex = 0;
}

}  // namespace bp::sound
