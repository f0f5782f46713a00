// A level played on its own: anonymous play on the given board, restart and undo on it, a solve that
// keeps nothing, and the ways back to a set's levels (a failed one leaving the loose level in play).
// The status bar's lines for it are tested with the other status texts.
#include <gtest/gtest.h>

#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/LooseLevel.h"
#include "core/Lurd.h"
#include "core/Moves.h"
#include "core/RandomBoard.h"
#include "core/TestSupport.h"
#include "levels/LevelSetError.h"
#include "players/PlayerRegistry.h"

namespace bp::core {
namespace {

using testing::ReadBytes;

const std::vector<std::string> kSetLevel{"#######", "#@ $.##", "#######"};
// Solved by walking left three steps and pushing twice; wider than the set's level, so the boards tell which
// one is in play.
const std::vector<std::string> kLooseRows{"#########", "#. $   @#", "#########"};

// Keeps what the solved banner would show.
class SummaryHost : public testing::RecordingHost {
  public:
    std::optional<SolveSummary> shown;
    void ShowSolved(const SolveSummary& summary) override { shown = summary; }
};

class LooseLevelTest : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    SummaryHost host;
    Game game{host, folder.Folder()};
    const Board loose = testing::BoardFromRows(kLooseRows);

    // A registered player "Ola" in the middle of the set "Main", which has three copies of one level.
    void SetUp() override {
        testing::WriteBytes(folder.File("Levels/Main.slc"),
                            testing::SetFile("Main title", "Us", {kSetLevel, kSetLevel, kSetLevel}));
        game.settings.SetLevelSetName("Main");
        players::LoadPlayers(game.registry);
        game.registry.players = {{"Ola", "Main", 2, 10, 1, 3}};
        ASSERT_TRUE(players::SavePlayers(game.registry));
        game.registry.currentPlayer = 0;
        game.registry.playerName = "Ola";
        game.state.anonymousMode = false;
        game.state.currentLevel = 2;
        StartLevel(game, true);
        host.calls.clear();
    }

    void Play(const std::string& lurd) {
        const LurdResult result = PlayLurd(game, lurd);
        ASSERT_TRUE(result.ok) << result.problem << " at " << result.failedAt;
    }
};

TEST_F(LooseLevelTest, IsPlayedAnonymouslyOnTheGivenBoard) {
    PlayLooseLevel(game, loose, "Spiral", levels::Par{2, true}, "Kasia");

    EXPECT_EQ(game.board, loose);
    EXPECT_TRUE(PlayingLooseLevel(game));
    EXPECT_TRUE(game.state.anonymousMode);
    EXPECT_TRUE(game.state.playAllowed);
    EXPECT_EQ(game.state.journalCount, 0);
    EXPECT_EQ(game.registry.playerName, "Anonimus");
    EXPECT_EQ(host.calls.front(), "ShowLevelInfo");
}

TEST_F(LooseLevelTest, RestartAndUndoWorkOnTheLooseBoard) {
    PlayLooseLevel(game, loose, "Spiral", std::nullopt);
    Play("lllL");
    TakeBackMove(game);
    EXPECT_EQ(game.board.keeper, (CellPos{5, 2}));
    EXPECT_EQ(game.board.Code({4, 2}), CellCode::Ball);
    StartLevel(game, false);
    EXPECT_EQ(game.board, loose);
    EXPECT_EQ(game.state.journalCount, 0);
    EXPECT_TRUE(PlayingLooseLevel(game));
}

TEST_F(LooseLevelTest, ASolveShowsItsParAndKeepsNothing) {
    const std::string playersBefore = ReadBytes(game.registry.filePath);
    PlayLooseLevel(game, loose, "Spiral", levels::Par{2, true});
    Play("lllLL");

    ASSERT_TRUE(host.shown.has_value());
    EXPECT_EQ(host.shown->level, 1);
    EXPECT_EQ(host.shown->pushes, 2);
    EXPECT_FALSE(host.shown->registered);
    EXPECT_EQ(host.shown->par, (levels::Par{2, true}));
    EXPECT_EQ(host.Cues(), (std::vector<std::string>{"Wstawil", "KoniecZestawu"}));
    EXPECT_EQ(ReadBytes(game.registry.filePath), playersBefore);
    EXPECT_FALSE(std::filesystem::exists(game.records.filePath));
    EXPECT_FALSE(game.state.playAllowed);
    EXPECT_EQ(game.state.currentLevel, 2);  // the set's place is untouched
}

TEST_F(LooseLevelTest, StartingALevelOfASetLeavesIt) {
    const std::vector<std::pair<const char*, std::function<void()>>> starts{
        {"a set taken up", [&] { StartLevel(game, true); }},
        {"the random board", [&] { RandomBoard(game, 5); }},
    };
    for (const auto& [name, start] : starts) {
        PlayLooseLevel(game, loose, "Spiral", std::nullopt);
        start();
        EXPECT_FALSE(PlayingLooseLevel(game)) << name;
        EXPECT_EQ(game.board, testing::BoardFromRows(kSetLevel)) << name;
        StartLevel(game, false);
        EXPECT_EQ(game.board, testing::BoardFromRows(kSetLevel)) << name;
        EXPECT_EQ(game.levelSet.LevelSetTitle, "Main title") << name;
    }
}

TEST_F(LooseLevelTest, AFailedSetStartKeepsTheLooseLevelInPlay) {
    PlayLooseLevel(game, loose, "Spiral", std::nullopt);
    game.settings.SetLevelSetName("Missing");
    EXPECT_THROW(StartLevel(game, true), levels::LevelSetError);
    EXPECT_TRUE(PlayingLooseLevel(game));
    StartLevel(game, false);
    EXPECT_EQ(game.board, loose);
}

}  // namespace
}  // namespace bp::core
