// The music player's end reports: each play reports its end once, with the reason it ended, and only
// through the poster, whichever thread the audio reports the end on.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "RecordingAudio.h"
#include "sound/Plajer.h"

namespace bp::sound {
namespace {

using testing::RecordingAudio;

class PlajerTest : public ::testing::Test {
  public:
    void SetUp() override {
        plajer.SetPoster([this] { ++posts; });
        plajer.FileName = "/music/A.mid";
        plajer.Notify = true;
    }

    // Drains the player until it has nothing pending, so a second call straight after returns an
    // empty list. The loop stops on an empty optional, not on a particular reason.
    std::vector<std::optional<NotifyValue>> TakeAll() {
        std::vector<std::optional<NotifyValue>> taken;
        while (const auto value = plajer.TakeNotification())
            taken.emplace_back(value);
        return taken;
    }

    std::vector<std::string> log;
    RecordingAudio audio{log};
    // Atomic because the poster may run on the audio thread. Declared before plajer so that it
    // outlives the player whose poster raises it.
    std::atomic<int> posts{0};
    Plajer plajer{audio};
};

TEST_F(PlajerTest, EachWayAPlayEndsIsReportedOnceWithItsReason) {
    using Reports = std::vector<std::optional<NotifyValue>>;
    const struct {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as an
        // argument.
        void (*end)(PlajerTest&);
        Reports reports;
    } cases[] = {
        {"the track runs out", [](PlajerTest& t) { t.audio.EndTrack(); }, {NotifyValue::Success}},
        {"Stop", [](PlajerTest& t) { t.plajer.Stop(); }, {NotifyValue::Aborted}},
        {"rewound while playing", [](PlajerTest& t) { t.plajer.SetPosition(0); }, {NotifyValue::Aborted}},
        {"another track opened",
         [](PlajerTest& t) {
             t.plajer.FileName = "/music/B.mid";
             t.plajer.Open();
         },
         {NotifyValue::Aborted}},
        {"played again while playing",
         [](PlajerTest& t) {
             // The second Play ends the first as Superseded and Stop ends the second as Aborted:
             // two plays, two posts.
             t.plajer.Play();
             t.plajer.Stop();
         },
         {NotifyValue::Superseded, NotifyValue::Aborted}},
        {"stopped after it ran out",
         [](PlajerTest& t) {
             t.audio.EndTrack();
             t.plajer.Stop();
         },
         {NotifyValue::Success}},
        {"ran out, then a new play started",
         [](PlajerTest& t) {
             // The run-out is posted but not yet taken when the new play starts, so its reason
             // becomes Superseded, still with one post.
             t.audio.EndTrack();
             t.plajer.Play();
         },
         {NotifyValue::Superseded}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        plajer.FileName = "/music/A.mid";
        plajer.Open();
        plajer.Play();
        // Opening and playing may themselves end an earlier play; draining and zeroing here leaves
        // only what the case causes.
        TakeAll();
        posts = 0;
        c.end(*this);
        EXPECT_EQ(TakeAll(), c.reports);
        EXPECT_EQ(posts, static_cast<int>(c.reports.size()));
    }
}

TEST_F(PlajerTest, APlayStartedWithoutNotifyReportsNothing) {
    plajer.Notify = false;
    plajer.Open();
    plajer.Play();
    audio.EndTrack();
    plajer.Play();
    plajer.Stop();
    EXPECT_EQ(posts, 0);
    EXPECT_FALSE(plajer.TakeNotification().has_value());
}

TEST_F(PlajerTest, APlayThatCannotStartReportsNothing) {
    audio.failingPaths.insert("/music/A.mid");
    EXPECT_THROW(plajer.Open(), SoundError);
    EXPECT_THROW(plajer.Play(), SoundError);
    EXPECT_EQ(plajer.Mode(), PlayerMode::NotReady);
    plajer.Stop();
    EXPECT_EQ(posts, 0);
}

TEST_F(PlajerTest, AnEndOnTheAudioThreadIsPostedAndTakenOnTheWindowThread) {
    plajer.Open();
    plajer.Play();
    std::thread audioThread([this] { audio.EndTrack(); });
    // Joining first makes the count and the pending reason settled before they are checked.
    audioThread.join();
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(plajer.TakeNotification(), NotifyValue::Success);
    EXPECT_EQ(plajer.Mode(), PlayerMode::Stopped);
}

TEST_F(PlajerTest, OnlyTheStartOfATrackCanBeSought) {
    plajer.Open();
    plajer.Play();
    // A refused seek must leave the running play untouched, while seeking to 0 stops it.
    EXPECT_THROW(plajer.SetPosition(1000), SoundError);
    EXPECT_EQ(plajer.Mode(), PlayerMode::Playing);
    plajer.SetPosition(0);
    EXPECT_EQ(plajer.Mode(), PlayerMode::Stopped);
}

}  // namespace
}  // namespace bp::sound
