// The cues and the music commands against the recording audio: which cue sounds, how the track list is
// built, and what the music keys, the track changes and the player's end reports do.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "RecordingAudio.h"
#include "sound/Sound.h"

namespace bp::sound {
namespace {

using testing::RecordingAudio;
using testing::RecordingHost;
using Log = std::vector<std::string>;

// Drives a real Sound object through its commands and compares the log its two doubles share, so
// one expected list proves both which calls were made and in which order. Sound gets its tracks
// from the lambda passed to its constructor, which returns what tracks holds at that moment, so a
// test changes it before building the list. A track's end travels from the audio double to the
// poster set in SetUp, which only counts it. The test then calls HandlePlajerEnded itself and can
// put other commands between report and handling.
class SoundTest : public ::testing::Test {
  public:
    // Builds the list with a seed that picks the given first track.
    void StartAt(std::int32_t index) {
        // The seed does not matter here, as the index BuildTrackList picks is overwritten on the
        // next line. The order does matter, because building the list sets TrackIndex. Clearing
        // the log last leaves a test with only what its own commands write.
        sound.BuildTrackList(1);
        sound.TrackIndex = index;
        log.clear();
    }
    static std::string Open(const std::string& track) { return "open /game/Voice/" + track + ".mid"; }
    // The double looks up the whole path, so this must spell it exactly as Sound does: B becomes
    // /game/Voice/B.mid.
    void FailTrack(const std::string& track) { audio.failingPaths.insert("/game/Voice/" + track + ".mid"); }

    // Declared before audio and host because both keep a reference to it. Members are built in
    // this order and destroyed in reverse, so the log outlives them; sound comes after the objects
    // and fields it uses for the same reason.
    Log log;
    RecordingAudio audio{log};
    RecordingHost host{log};
    std::vector<std::string> tracks{"A", "B", "C"};
    std::string listedFolder;
    std::string listedMask;
    int posts = 0;
    Sound sound{audio, host, "/game/", [this](const std::string& folder, const std::string& mask) {
                    listedFolder = folder;
                    listedMask = mask;
                    return tracks;
                }};
    bool musicOn = false;

    void SetUp() override {
        sound.GetPlajer().SetPoster([this] { ++posts; });
    }
};

TEST_F(SoundTest, EachCueNumberPlaysItsResourceAndOtherNumbersNothing) {
    // Cues 1 to 4 have a resource each; 0, 5 and -1 lie just outside that range and must leave the
    // log empty rather than fail.
    const struct {
        std::int32_t cue;
        Log played;
    } cases[] = {
        {1, {"cue Blond"}},
        {2, {"cue Wstawil"}},
        {3, {"cue Nowa"}},
        {4, {"cue KoniecZestawu"}},
        {0, {}},
        {5, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cue);
        log.clear();
        sound.PlayCue(c.cue);
        EXPECT_EQ(log, c.played);
    }
}

TEST_F(SoundTest, ToggleEffectsFlipsTheSwitchAndPlaysNothing) {
    bool effectsOn = true;
    Sound::ToggleEffects(effectsOn);
    EXPECT_FALSE(effectsOn);
    Sound::ToggleEffects(effectsOn);
    EXPECT_TRUE(effectsOn);
    EXPECT_TRUE(log.empty());
}

TEST_F(SoundTest, TrackListIsTheVoiceFolderInListingOrder) {
    // The names are out of alphabetical order and of mixed case, so any sorting inside
    // BuildTrackList would show.
    tracks = {"Zeta", "alpha", "Mid"};
    sound.BuildTrackList(7);
    EXPECT_EQ(listedFolder, "/game/Voice/");
    EXPECT_EQ(listedMask, "*mid");
    EXPECT_EQ(sound.TrackList, tracks);
}

TEST_F(SoundTest, FirstTrackIsNeverTheLastOfTheList) {
    // With three tracks the last index is 2, so the start must be 0 or 1. The set shows that both
    // values do turn up, which a constant start would fail.
    std::set<std::int32_t> seen;
    for (std::uint32_t seed = 0; seed < 2000; ++seed) {
        sound.BuildTrackList(seed);
        ASSERT_GE(sound.TrackIndex, 0) << "seed " << seed;
        ASSERT_LE(sound.TrackIndex, 1) << "seed " << seed;
        seen.insert(sound.TrackIndex);
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{0, 1}));
}

TEST_F(SoundTest, ShortListsStartAtTheFirstTrack) {
    for (const std::vector<std::string>& list :
         {std::vector<std::string>{}, std::vector<std::string>{"Only"}}) {
        SCOPED_TRACE(list.size());
        tracks = list;
        // A stale index outside both lists shows that BuildTrackList resets it. With one track the
        // sole entry is also the last, so the rule against starting at the last one gives way to
        // 0.
        sound.TrackIndex = 5;
        sound.BuildTrackList(3);
        EXPECT_EQ(sound.TrackList, list);
        EXPECT_EQ(sound.TrackIndex, 0);
    }
}

TEST_F(SoundTest, MusicOnOpensTheCurrentTrackUnderTheHourglass) {
    StartAt(1);
    sound.ToggleMusic(musicOn);
    EXPECT_TRUE(musicOn);
    // The halt is logged although nothing plays yet, because the double writes down a call before
    // it looks at its mode. Idle comes after play, so the busy cursor covers the whole start.
    EXPECT_EQ(log, (Log{"busy", "pump", "halt", Open("B"), "play", "idle", "pump"}));
    EXPECT_EQ(sound.GetPlajer().Mode(), PlayerMode::Playing);
}

TEST_F(SoundTest, MusicOffStopsAndMusicOnAgainStartsTheSameTrackAnew) {
    StartAt(0);
    sound.ToggleMusic(musicOn);
    log.clear();
    sound.ToggleMusic(musicOn);
    EXPECT_FALSE(musicOn);
    // Switching off halts without the hourglass and leaves the track open, yet switching on again
    // opens the file anew instead of just playing it.
    EXPECT_EQ(log, Log{"halt"});
    EXPECT_EQ(sound.GetPlajer().Mode(), PlayerMode::Stopped);  // still open
    EXPECT_EQ(sound.TrackIndex, 0);

    log.clear();
    sound.ToggleMusic(musicOn);
    EXPECT_TRUE(musicOn);
    EXPECT_EQ(log, (Log{"busy", "pump", "halt", Open("A"), "play", "idle", "pump"}));
}

TEST_F(SoundTest, AFailingTrackKeepsMusicOnRaisesTheErrorAndTakesTheHourglassAway) {
    StartAt(0);
    FailTrack("A");
    // The switch flips before the track is opened, so it stays on when the error comes out. The
    // cursor has to be restored while the exception passes through. NotReady is the mode the
    // double sets before it throws.
    EXPECT_THROW(sound.ToggleMusic(musicOn), SoundError);
    EXPECT_TRUE(musicOn);
    EXPECT_FALSE(host.busy);
    EXPECT_EQ(sound.GetPlajer().Mode(), PlayerMode::NotReady);
}

TEST_F(SoundTest, NextTrackWithMusicOffDoesNothing) {
    StartAt(1);
    sound.NextTrack(false);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sound.TrackIndex, 1);
}

TEST_F(SoundTest, NextTrackStopsAndPlaysTheFollowingTrackWrappingAfterTheLast) {
    StartAt(2);
    musicOn = true;
    sound.NextTrack(musicOn);
    EXPECT_EQ(sound.TrackIndex, 0);
    // From index 2 of three tracks the next is 3, which wraps to 0. NextTrack halts once itself
    // and starting a track halts again before the open, hence two halts. Here musicOn was set by
    // hand, so no track is open and neither halt reports an end.
    EXPECT_EQ(log, (Log{"busy", "pump", "halt", "halt", Open("A"), "play", "idle", "pump"}));
}

TEST_F(SoundTest, NextTrackWithOneTrackRestartsIt) {
    tracks = {"Only"};
    StartAt(0);
    sound.ToggleMusic(musicOn);
    log.clear();
    sound.NextTrack(musicOn);
    EXPECT_EQ(sound.TrackIndex, 0);
    EXPECT_EQ(log, (Log{"busy", "pump", "halt", "halt", Open("Only"), "play", "idle", "pump"}));
    EXPECT_EQ(sound.GetPlajer().Mode(), PlayerMode::Playing);
}

TEST_F(SoundTest, NextTrackSkipsOneFailingTrack) {
    StartAt(0);
    sound.ToggleMusic(musicOn);
    FailTrack("B");
    log.clear();
    sound.NextTrack(musicOn);
    EXPECT_EQ(sound.TrackIndex, 2);
    // B at index 1 fails and is passed over without an error, leaving the index at C. One halt
    // belongs to the change of track and one precedes each open; the hourglass spans both attempts
    // instead of going away between them.
    EXPECT_EQ(log,
              (Log{"busy", "pump", "halt", "halt", Open("B"), "halt", Open("C"), "play", "idle", "pump"}));
    EXPECT_EQ(sound.GetPlajer().Mode(), PlayerMode::Playing);
}

TEST_F(SoundTest, NextTrackRaisesTheSecondFailure) {
    StartAt(2);
    sound.ToggleMusic(musicOn);
    FailTrack("A");
    FailTrack("B");
    // Index 2 moves on to 0, where A fails, then to 1, where B fails too. That second error is let
    // out instead of trying further, and TrackIndex stays on the track that failed last.
    EXPECT_THROW(sound.NextTrack(musicOn), SoundError);
    EXPECT_EQ(sound.TrackIndex, 1);
    EXPECT_FALSE(host.busy);
    EXPECT_TRUE(musicOn);
}

TEST_F(SoundTest, WithoutTracksMusicPlaysNothingAndReportsNothing) {
    tracks = {};
    StartAt(0);
    // An empty list has no index to wrap to, so both commands must return before they touch the
    // player or the cursor. The switch still flips to on.
    EXPECT_NO_THROW(sound.ToggleMusic(musicOn));
    EXPECT_TRUE(musicOn);
    EXPECT_NO_THROW(sound.NextTrack(musicOn));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(sound.TrackIndex, 0);
}

TEST_F(SoundTest, ATrackThatRanOutRepeatsWhileMusicIsOn) {
    StartAt(0);
    sound.ToggleMusic(musicOn);
    log.clear();
    // EndTrack sets Stopped and calls the finished callback, which here ends in the counting
    // poster. The repeat itself happens in HandlePlajerEnded, not in the callback.
    audio.EndTrack();
    EXPECT_EQ(posts, 1);
    sound.HandlePlajerEnded(musicOn);
    EXPECT_EQ(log, Log{"play"});  // the same open track, from its start
    EXPECT_EQ(sound.GetPlajer().Mode(), PlayerMode::Playing);

    // And again: every repeat reports its own end.
    log.clear();
    audio.EndTrack();
    sound.HandlePlajerEnded(musicOn);
    EXPECT_EQ(log, Log{"play"});
    EXPECT_EQ(posts, 2);
}

TEST_F(SoundTest, EndsThatAreNotARunOutRepeatNothing) {
    const struct {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. They reach the
        // fixture through SoundTest&, which needs its members public: the class TEST_F derives
        // could not use protected ones through a base reference.
        void (*act)(SoundTest&);
    } cases[] = {
        {"music switched off", [](SoundTest& t) { t.sound.ToggleMusic(t.musicOn); }},
        {"ran out but music went off before the report was handled",
         [](SoundTest& t) {
             t.audio.EndTrack();
             t.musicOn = false;
         }},
        {"ran out just before the next track started",
         [](SoundTest& t) {
             t.audio.EndTrack();
             t.sound.NextTrack(t.musicOn);
         }},
        {"stopped and started again before the report was handled",
         [](SoundTest& t) {
             t.sound.ToggleMusic(t.musicOn);
             t.sound.ToggleMusic(t.musicOn);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        musicOn = false;
        StartAt(0);
        // The player may still be playing from the case before; switching on halts and reopens it,
        // so each case begins with track A playing. Halting a playing track also reports an end,
        // which is how the first and last cases get theirs.
        sound.ToggleMusic(musicOn);
        c.act(*this);
        // Taken after the case has acted, so only the handler is judged. It is Stopped in the
        // first two cases and Playing in the last two.
        const PlayerMode before = sound.GetPlajer().Mode();
        log.clear();
        sound.HandlePlajerEnded(musicOn);
        EXPECT_TRUE(log.empty());
        EXPECT_EQ(sound.GetPlajer().Mode(), before);
    }
}

TEST_F(SoundTest, PlajerNotifyRestartsOnlyASilentTrackAfterSuccessWithMusicOn) {
    // A restart needs three things at once: the value Success, music on, and a player that is not
    // playing. A paused track counts as silent just like one that ran out.
    const struct {
        NotifyValue value;
        bool musicOn;
        bool paused;
        bool restarts;
    } cases[] = {
        {NotifyValue::Success, true, false, true},     {NotifyValue::Success, true, true, true},
        {NotifyValue::Success, false, false, false},   {NotifyValue::Aborted, true, false, false},
        {NotifyValue::Superseded, true, false, false}, {NotifyValue::Failure, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.value));
        SCOPED_TRACE(c.musicOn);
        SCOPED_TRACE(c.paused);
        musicOn = false;
        StartAt(0);
        sound.ToggleMusic(musicOn);
        if (c.paused)
            audio.Pause();
        else
            audio.EndTrack();
        log.clear();
        // Passes the case's own switch, since the fixture's musicOn had to be on to get a track
        // playing.
        sound.PlajerNotify(c.value, c.musicOn);
        // Looks at the last entry alone, so a restart may log other calls before its play.
        EXPECT_EQ(!log.empty() && log.back() == "play", c.restarts);
    }
}

TEST_F(SoundTest, PlajerNotifyLeavesAPlayingTrackAlone) {
    StartAt(0);
    sound.ToggleMusic(musicOn);
    log.clear();
    // Value and switch are those of a restarting case; the mode Playing alone holds the restart
    // back.
    sound.PlajerNotify(NotifyValue::Success, true);
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace bp::sound
