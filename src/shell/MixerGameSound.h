// The window's sound made real: cues and music commands go to the sound module, the music player's end
// reports come back as window messages, and a track change shows the hourglass on the window.
#pragma once

#include <memory>
#include <string>

#include "players/DataFolders.h"
#include "players/Settings.h"
#include "shell/GameSound.h"
#include "sound/Audio.h"
#include "sound/Sound.h"
#include "ui/Application.h"
#include "ui/Control.h"
#include "ui/Form.h"

namespace bp::shell {

class MixerGameSound : public GameSound, private sound::MusicHost {
  public:
    // The music is read from the Voice folders of folders. Make it before the main window (which takes it)
    // and destroy it after the window and before the audio and the application, so that no end report reaches
    // a destroyed object.
    MixerGameSound(ui::Application& app, sound::Audio& audio, players::DataFolders folders);
    // A portable game: the music of programFolder + "Voice/" (programFolder ends in '/').
    MixerGameSound(ui::Application& app, sound::Audio& audio, std::string programFolder);
    ~MixerGameSound() override;
    MixerGameSound(const MixerGameSound&) = delete;
    MixerGameSound& operator=(const MixerGameSound&) = delete;

    // The window exists only after this object, so it is introduced afterwards: its board picture and menu
    // hotspot show the hourglass, and its music switch decides whether a track that ran out starts again.
    // Until then, track changes leave the cursors alone and no track repeats. The window must outlive
    // every message handled after this call.
    void AttachWindow(ui::Form& mainForm, const players::Settings& settings);

    void PlayCue(core::Cue cue) override;
    void BuildTrackList() override;
    void FreeTrackList() override;
    void ToggleMusic(bool& musicOn) override;
    void NextTrack(bool musicOn) override;
    void ApplyMusicState(bool musicOn) override;

  private:
    void SetBusyCursor(bool busy) override;
    void ProcessMessages() override;
    void OnPlajerEnded();

    ui::Application& app_;
    sound::Sound sound_;
    ui::Control* boardPicture_ = nullptr;  // ImTlo
    ui::Control* menuHotspot_ = nullptr;   // LMenuKlik
    const players::Settings* settings_ = nullptr;
    // The application keeps its message handlers for good; the end-report handler reaches this object
    // through here, and finds nothing once it is gone.
    std::shared_ptr<MixerGameSound*> self_;
};

}  // namespace bp::shell
