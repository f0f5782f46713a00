// The window's sound over the sound module: the bridge between the window thread and the player's end
// reports, and the busy cursor of a track change.
#include "shell/MixerGameSound.h"

#include <cstdint>
#include <utility>

namespace bp::shell {

namespace {

// The player's own tracks first, then the shipped ones; a track of the same name plays the player's.
sound::TrackSource TracksOf(const players::DataFolders& folders) {
    return {[folders] { return folders.List("Voice", "*mid"); },
            [folders](const std::string& name) { return folders.Find("Voice", name + ".mid"); }};
}

}  // namespace

MixerGameSound::MixerGameSound(ui::Application& app, sound::Audio& audio, std::string programFolder)
    : MixerGameSound(app, audio, players::DataFolders(std::move(programFolder))) {}

MixerGameSound::MixerGameSound(ui::Application& app, sound::Audio& audio, players::DataFolders folders)
    : app_(app), sound_(audio, *this, TracksOf(folders)), self_(std::make_shared<MixerGameSound*>(this)) {
    // The natural end of a track is reported on the audio thread, which may only queue a message; the
    // window thread then decides what to do, so the game is never entered from another thread.
    const int code = app_.RegisterNotification([self = self_] {
        if (*self != nullptr) {
            (*self)->OnPlajerEnded();
        }
    });
    sound_.GetPlajer().SetPoster([&app, code] { app.PostNotification(code); });
}

MixerGameSound::~MixerGameSound() {
    *self_ = nullptr;
}

void MixerGameSound::AttachWindow(ui::Form& mainForm, const players::Settings& settings) {
    boardPicture_ = &mainForm.Find<ui::Control>("ImTlo");
    menuHotspot_ = &mainForm.Find<ui::Control>("LMenuKlik");
    settings_ = &settings;
}

void MixerGameSound::PlayCue(core::Cue cue) {
    sound_.PlayCue(static_cast<std::int32_t>(cue));
}

void MixerGameSound::BuildTrackList() {
    sound_.BuildTrackList();
}

void MixerGameSound::FreeTrackList() {
    sound_.FreeTrackList();
}

void MixerGameSound::ToggleMusic(bool& musicOn) {
    sound_.ToggleMusic(musicOn);
}

void MixerGameSound::NextTrack(bool musicOn) {
    sound_.NextTrack(musicOn);
}

void MixerGameSound::ApplyMusicState(bool musicOn) {
    sound_.ApplyMusicState(musicOn);
}

void MixerGameSound::SetBusyCursor(bool busy) {
    if (boardPicture_ != nullptr) {
        boardPicture_->SetCursor(busy ? ui::CursorKind::Hourglass : ui::CursorKind::Default);
    }
    if (menuHotspot_ != nullptr) {
        menuHotspot_->SetCursor(busy ? ui::CursorKind::Hourglass : ui::CursorKind::Hand);
    }
    // A control's cursor shows only when the pointer next enters it, and a key press leaves the pointer
    // where it is: the window as a whole shows the hourglass until the track has started.
    app_.SetScreenCursor(busy ? ui::CursorKind::Hourglass : ui::CursorKind::Default);
}

void MixerGameSound::ProcessMessages() {
    app_.ProcessMessages();
}

void MixerGameSound::OnPlajerEnded() {
    sound_.HandlePlajerEnded(settings_ != nullptr && settings_->MusicOn);
}

}  // namespace bp::shell
