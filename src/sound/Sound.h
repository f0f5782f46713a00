// The game's cues and music as the window uses them: the cue numbers of the game rules, the track list of
// the Voice folder, and the music commands of the keys, the settings and the player's end reports.
//
// For the developer of the window: build one MixerAudio, open it after the first frame, and make one Sound
// over it. Bind the player's end report to the window thread:
//     const int code = app.RegisterNotification([&] { sound.HandlePlajerEnded(settings.MusicOn); });
//     sound.GetPlajer().SetPoster([&app, code] { app.PostNotification(code); });
// Errors of the music commands are SoundErrors for the default error box. Destroy the Sound before the
// MixerAudio and the Application, so that no end report reaches either after it is gone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sound/Audio.h"
#include "sound/Plajer.h"

namespace bp::sound {

// What the music commands need from the window: the hourglass over the board picture and the menu
// hotspot while a track is being opened, and a pump so that the cursor shows before the wait.
class MusicHost {
  public:
    virtual ~MusicHost() = default;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual void ProcessMessages() = 0;
};

// Lists the entries of a folder matching a mask, names without extension, in listing order
// (bp::levels::ListFolder).
using FolderLister =
    std::function<std::vector<std::string>(const std::string& folder, const std::string& mask)>;

// Where the music comes from: the names of the tracks in listing order, and the file of a track by name.
struct TrackSource {
    std::function<std::vector<std::string>()> list;
    std::function<std::string(const std::string& name)> path;
};

class Sound {
  public:
    // The tracks of programFolder + "Voice/" (programFolder ends in '/').
    Sound(Audio& audio, MusicHost& host, std::string programFolder, FolderLister listFolder);
    Sound(Audio& audio, MusicHost& host, TrackSource tracks);

    // Cue 1 "Blond", 2 "Wstawil", 3 "Nowa", 4 "KoniecZestawu"; other numbers do nothing. The caller has
    // already asked EffectsOn where it applies.
    void PlayCue(std::int32_t cue);

    // Reads the track list and picks the first one at random, never the last of
    // the list. The seeded form is for tests; the other seeds from the clock.
    void BuildTrackList();
    void BuildTrackList(std::uint32_t seed);
    // Opens track TrackIndex and plays it from its beginning. Nothing happens without tracks.
    void StartCurrentTrack();
    void StopMusic();
    void ApplyMusicState(bool musicOn);
    // Alt+M.
    void ToggleMusic(bool& musicOn);
    // Alt+N: the next track when music is on; a track that fails is skipped once.
    void NextTrack(bool musicOn);
    // Alt+E: flips the switch only; nothing sounds.
    static void ToggleEffects(bool& effectsOn);
    // The end of a play: a track that ran out while music is on starts again; anything else does nothing.
    void PlajerNotify(NotifyValue value, bool musicOn);
    // The window's handler of the player's posted end report.
    void HandlePlajerEnded(bool musicOn);
    // At shut-down.
    void FreeTrackList();

    Plajer& GetPlajer() { return plajer_; }

    std::vector<std::string> TrackList;
    std::int32_t TrackIndex = 0;

  private:
    void AdvanceTrackIndex();

    Audio& audio_;
    MusicHost& host_;
    TrackSource tracks_;
    Plajer plajer_;
};

}  // namespace bp::sound
