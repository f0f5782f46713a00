// The game's sound wired into the real window: which cue the window asks for on each game event, what the
// music keys do, how the player's end reports travel through the window's message loop, and that the
// audio is opened only once the first frame is on screen. The audio is a recording fake, or the real
// mixer with no device to open.
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "ShellFixture.h"
#include "shell/MixerGameSound.h"
#include "shell/RunGame.h"
#include "sound/MixerAudio.h"
#include "sound/RecordingAudio.h"

namespace bp::shell::testing {
namespace {

using Log = std::vector<std::string>;
using sound::PlayerMode;
using ui::CursorKind;

// Lets a test look at the window at the moment a track is being opened.
class WatchedAudio : public sound::testing::RecordingAudio {
  public:
    using RecordingAudio::RecordingAudio;
    std::function<void()> onOpen;
    void OpenMusic(const std::string& path) override {
        if (onOpen) {
            onOpen();
        }
        RecordingAudio::OpenMusic(path);
    }
};

class SoundWiringTest : public ShellTest {
  protected:
    void TearDown() override {
        ShellTest::TearDown();
        wired.reset();
    }

    // Starts the program as Start does, with the real sound over the given audio in place of the
    // recording stand-in.
    void StartWired(sound::Audio& over) {
        auto owned = std::make_unique<WatchedBackend>();
        backend = owned.get();
        backend->SetWorkArea(workArea);
        app = std::make_unique<ui::Application>(std::move(owned));
        wired = std::make_unique<MixerGameSound>(*app, over, folder.Folder());
        window = std::make_unique<TFGlowny>(*app, folder.Folder(), *wired);
        wired->AttachWindow(Main(), Game().settings);
        app->OnCloseRequest = [this] { window->Form().Close(); };
        window->Form().Show();
        app->ProcessMessages();
        played.clear();
    }
    void StartWired() { StartWired(audio); }

    void WriteTracks(const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            WriteBytes(folder.File("Voice/" + name + ".mid"), "MThd");
        }
    }
    std::string TrackPath(const std::string& name) { return folder.File("Voice/" + name + ".mid"); }
    void FailTrack(const std::string& name) { audio.failingPaths.insert(TrackPath(name)); }
    // The tracks opened and the plays started, in order, as "open A" and "play".
    Log Music() {
        Log music;
        for (const std::string& line : played) {
            if (line.rfind("open ", 0) == 0) {
                const std::string path = line.substr(5);
                const std::size_t name = path.rfind('/') + 1;
                music.push_back("open " + path.substr(name, path.size() - name - 4));
            } else if (line == "play") {
                music.push_back(line);
            }
        }
        return music;
    }

    void Alt(char letter) { Key(ui::vk::Letter(letter), ui::Shift::Alt); }
    bool MusicOn() { return Game().settings.MusicOn; }

    Log played;
    WatchedAudio audio{played};
    std::unique_ptr<sound::MixerAudio> mixer;
    std::unique_ptr<MixerGameSound> wired;
};

// A ball starts on a hole beside the keeper, so a push takes it off and an undo puts it back; the row
// below holds the push that solves the level. Beyond the first ball the keeper cannot walk.
const std::vector<std::vector<std::string>> kCueLevels{
    {"######", "#@*  #", "# $. #", "######"},
    {"######", "#@$ .#", "######"},
};

TEST_F(SoundWiringTest, EachGameEventAsksForItsCueAndTheSwitchSilencesAllButTheUnreachableClick) {
    WriteSet("Tervasol1-1", kCueLevels);
    StartWired();
    EnterNewPlayer("Ola");
    backend->OnIdle = [this] {  // the statistics at the end of the set
        ui::Form& statistics = window->Statistics().Form();
        const ui::Point p = statistics.Find<ui::Control>("BStatystykaClose").FormOrigin();
        backend->Click(statistics, p.x + 4, p.y + 4);
    };

    const struct {
        const char* what;
        std::function<void()> act;
        Log cues;
        bool effectsOn;
    } steps[] = {
        {"a move into the wall", [this] { Key(ui::vk::kLeft); }, {"cue Blond"}, true},
        {"Alt+E", [this] { Alt('E'); }, {}, false},
        {"a move into the wall with effects off", [this] { Key(ui::vk::kLeft); }, {}, false},
        {"a click on a cell the keeper cannot reach",
         [this] {
             ClickAt(CellPoint({5, 2}, 5, 5));
         },
         {"cue Blond"},
         false},
        {"Alt+E again", [this] { Alt('E'); }, {}, true},
        {"a push off a hole", [this] { Key(ui::vk::kRight); }, {}, true},
        {"an undo that puts the ball back on its hole",
         [this] { Key(ui::vk::kBack); },
         {"cue Wstawil"},
         true},
        {"a step", [this] { Key(ui::vk::kDown); }, {}, true},
        {"the push that solves a middle level",
         [this] { Key(ui::vk::kRight); },
         {"cue Wstawil", "cue Nowa"},
         true},
        {"a push", [this] { Key(ui::vk::kRight); }, {}, true},
        {"the push that ends the set",
         [this] { Key(ui::vk::kRight); },
         {"cue Wstawil", "cue KoniecZestawu"},
         true},
    };
    for (const auto& step : steps) {
        played.clear();
        step.act();
        EXPECT_EQ(played, step.cues) << step.what;
        EXPECT_EQ(Game().settings.EffectsOn, step.effectsOn) << step.what;
    }
    EXPECT_FALSE(Game().state.playAllowed);  // the set really ended
    EXPECT_TRUE(backend->MessageBoxes().empty());
}

TEST_F(SoundWiringTest, AltMStartsAndStopsTheCurrentTrackAndAltNMovesOnOnlyWhileMusicIsOn) {
    WriteTracks({"A", "B"});  // with two tracks the first one is always A
    StartWired();

    const struct {
        const char* what;
        char key;
        Log music;
        bool musicOn;
        PlayerMode mode;
    } steps[] = {
        {"Alt+N with music off", 'N', {}, false, PlayerMode::NotReady},
        {"Alt+M", 'M', {"open A", "play"}, true, PlayerMode::Playing},
        {"Alt+M again", 'M', {}, false, PlayerMode::Stopped},
        {"Alt+N with music off again", 'N', {}, false, PlayerMode::Stopped},
        {"Alt+M anew", 'M', {"open A", "play"}, true, PlayerMode::Playing},
        {"Alt+N", 'N', {"open B", "play"}, true, PlayerMode::Playing},
        {"Alt+N past the last track", 'N', {"open A", "play"}, true, PlayerMode::Playing},
    };
    for (const auto& step : steps) {
        played.clear();
        Alt(step.key);
        EXPECT_EQ(Music(), step.music) << step.what;
        EXPECT_EQ(MusicOn(), step.musicOn) << step.what;
        EXPECT_EQ(audio.MusicMode(), step.mode) << step.what;
    }
    EXPECT_TRUE(backend->MessageBoxes().empty());
}

TEST_F(SoundWiringTest, ATrackIsOpenedUnderTheHourglassAndTheCursorsComeBackAfter) {
    WriteTracks({"A", "B"});
    StartWired();
    const CursorKind shownBefore = backend->Cursor();
    std::vector<CursorKind> atOpen;
    audio.onOpen = [&] {
        atOpen = {Named("ImTlo").Cursor(), Named("LMenuKlik").Cursor(), backend->Cursor()};
    };
    const std::vector<CursorKind> busy(3, CursorKind::Hourglass);

    for (const char key : {'M', 'N'}) {
        atOpen.clear();
        Alt(key);
        EXPECT_EQ(atOpen, busy) << key;
        EXPECT_EQ(Named("ImTlo").Cursor(), CursorKind::Default) << key;
        EXPECT_EQ(Named("LMenuKlik").Cursor(), CursorKind::Hand) << key;
        EXPECT_EQ(backend->Cursor(), shownBefore) << key;
    }
}

TEST_F(SoundWiringTest, ATrackThatCannotBeOpenedIsShownWithThePlayersWordsAndMusicStaysOn) {
    WriteTracks({"A", "B"});
    StartWired();
    const CursorKind shownBefore = backend->Cursor();

    FailTrack("A");
    Alt('M');
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_EQ(backend->MessageBoxes()[0].text,
              "Cannot open the music track " + TrackPath("A") + ": Couldn't open '" + TrackPath("A") + "'");
    EXPECT_TRUE(MusicOn());
    EXPECT_EQ(backend->Cursor(), shownBefore);

    // Alt+N goes on from the broken track; when the one after it fails too, that second failure shows.
    played.clear();
    Alt('N');
    EXPECT_EQ(Music(), (Log{"open B", "play"}));
    EXPECT_EQ(backend->MessageBoxes().size(), 1u);
    FailTrack("B");
    Alt('N');
    ASSERT_EQ(backend->MessageBoxes().size(), 2u);
    EXPECT_EQ(backend->MessageBoxes()[1].text,
              "Cannot open the music track " + TrackPath("B") + ": Couldn't open '" + TrackPath("B") + "'");
    EXPECT_TRUE(MusicOn());
    EXPECT_EQ(backend->Cursor(), shownBefore);
}

TEST_F(SoundWiringTest, WithoutTracksMusicOnPlaysNothingAndReportsNothing) {
    StartWired();
    Alt('M');
    Alt('N');
    EXPECT_TRUE(MusicOn());
    EXPECT_TRUE(played.empty());
    EXPECT_TRUE(backend->MessageBoxes().empty());
    EXPECT_EQ(Named("ImTlo").Cursor(), CursorKind::Default);
}

TEST_F(SoundWiringTest, ATrackThatRanOutRepeatsOnTheWindowThreadOnlyWhileMusicIsOn) {
    WriteTracks({"A", "B"});
    StartWired();
    Alt('M');

    // The audio thread only queues the report: nothing happens until the window's loop takes it.
    played.clear();
    std::thread([this] { audio.EndTrack(); }).join();
    EXPECT_EQ(audio.MusicMode(), PlayerMode::Stopped);
    EXPECT_TRUE(played.empty());
    app->ProcessMessages();
    EXPECT_EQ(Music(), (Log{"play"}));  // the same track from its beginning, not reopened
    EXPECT_EQ(audio.MusicMode(), PlayerMode::Playing);

    // Switched off, the track's own stop is reported through the loop as well, and starts nothing.
    played.clear();
    Alt('M');
    app->ProcessMessages();
    EXPECT_TRUE(Music().empty());
    EXPECT_EQ(audio.MusicMode(), PlayerMode::Stopped);

    // The switch counts as it is when the loop takes the report, not when the track ran out.
    Alt('M');
    played.clear();
    std::thread([this] { audio.EndTrack(); }).join();
    Game().settings.MusicOn = false;  // as applying the settings with the music unticked does
    app->ProcessMessages();
    EXPECT_TRUE(Music().empty());
    EXPECT_EQ(audio.MusicMode(), PlayerMode::Stopped);
}

TEST_F(SoundWiringTest, RunGameOpensTheAudioAfterTheFirstFrameAndHandlesEndReportsInItsLoop) {
    WriteTracks({"A"});
    auto owned = std::make_unique<WatchedBackend>();
    backend = owned.get();
    app = std::make_unique<ui::Application>(std::move(owned));

    int opened = 0;
    std::size_t presentsBeforeOpen = 0;
    const auto openAudio = [&] {
        ++opened;
        presentsBeforeOpen = backend->WindowOf(*app->MainForm()).presents.size();
    };
    int idle = 0;
    backend->OnIdle = [&] {
        switch (idle++) {
            case 0:
                backend->KeyDown(*app->MainForm(), ui::vk::Letter('M'), ui::Shift::Alt);
                break;
            case 1:
                std::thread([this] { audio.EndTrack(); }).join();
                break;
            case 2:
                backend->RequestClose();
                break;
            default:
                break;  // the headless back end then fails the test instead of waiting for ever
        }
    };

    EXPECT_EQ(RunGame(*app, folder.Folder(), audio, openAudio), 0);
    EXPECT_EQ(opened, 1);
    EXPECT_GT(presentsBeforeOpen, 0u);
    EXPECT_EQ(Music(), (Log{"open A", "play", "play"}));
}

TEST_F(SoundWiringTest, WithoutAnAudioDeviceTheGameRunsSilentWithoutAnyErrorBox) {
    WriteTracks({"A", "B"});
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::ostringstream said;
    mixer = std::make_unique<sound::MixerAudio>(said);
    StartWired(*mixer);
    EXPECT_FALSE(mixer->Open());
    ::unsetenv("SDL_AUDIODRIVER");

    EnterNewPlayer("Ola");
    Key(ui::vk::kLeft);  // a refused move asks for a cue that cannot sound
    Alt('M');
    Alt('N');
    EXPECT_TRUE(MusicOn());
    Alt('M');
    EXPECT_FALSE(MusicOn());
    EXPECT_TRUE(backend->MessageBoxes().empty());
    const std::string text = said.str();
    EXPECT_EQ(text.rfind("ballpush: sound is off: ", 0), 0u) << text;
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
}

}  // namespace
}  // namespace bp::shell::testing
