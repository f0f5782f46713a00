// Best results as play makes them: a solve recorded for a registered player and nothing for anonymous
// play, par met and missed, removed players, replays that change nothing, and visits to solved levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/Lurd.h"
#include "core/Records.h"
#include "core/Replay.h"
#include "core/Revisit.h"
#include "core/TestSupport.h"
#include "players/DataFileError.h"
#include "players/PlayerRegistry.h"

namespace bp::core {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

// Level 1 is solved by "RR" (2 moves, 2 pushes) or by kLongLine (14 moves, 4 pushes: the ball goes on,
// back, and on again); levels 2 and 3 by "R".
const std::string kLongLine = "RdrruLrdllluRR";
const std::vector<std::vector<std::string>> kSet{
    {"#######", "#@$ .##", "#     #", "#######"},
    {"######", "#@$.##", "######"},
    {"######", "#@$.##", "######"},
};

// Captures what the window is told after each solve.
class SummaryHost : public testing::RecordingHost {
  public:
    std::vector<SolveSummary> summaries;
    void ShowSolved(const SolveSummary& summary) override { summaries.push_back(summary); }
};

class Records : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    SummaryHost host;
    Game game{host, folder.Folder()};

    void SetUp() override {
        WriteBytes(folder.File("Levels/Set.slc"), testing::SetFile("Set title", "Us", kSet));
        game.settings.SetLevelSetName("Set");
        game.Today = [] { return 20261215; };
        players::LoadPlayers(game.registry);
    }
    void Register(const std::string& name) {
        game.registry.players.push_back({name, "Set", 1, 0, 0, 0});
        game.registry.currentPlayer = game.registry.PlayerCount() - 1;
        game.registry.playerName = name;
        ASSERT_TRUE(players::SavePlayers(game.registry));
        game.state.anonymousMode = false;
        game.state.currentLevel = 1;
        StartLevel(game, true);
    }
    void Play(const std::string& lurd) {
        const LurdResult result = PlayLurd(game, lurd);
        ASSERT_TRUE(result.ok) << result.problem << " at " << result.failedAt;
    }
    std::vector<players::LevelBest> OnDisk() {
        players::BestResults book;
        book.filePath = folder.File("Records.dat");
        players::LoadBestResults(book);
        return book.entries;
    }
};

TEST_F(Records, ARegisteredSolveIsKeptWithItsLineDateAndWrittenAtOnce) {
    Register("\xA3ucja");
    Play(kLongLine.substr(0, 13));
    TakeBackMove(game);
    TakeBackMove(game);
    RedoNextMove(game);
    RedoNextMove(game);
    Play("R");

    const players::SolveResult expected{14, 4, 20261215, kLongLine};
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0], (players::LevelBest{"\xA3ucja", "Set", 1, expected, expected}));
    ASSERT_EQ(host.summaries.size(), 1u);
    const SolveSummary& summary = host.summaries[0];
    EXPECT_EQ(summary.level, 1);
    EXPECT_EQ(summary.moves, 14);  // the undone steps are not in the line
    EXPECT_EQ(summary.pushes, 4);
    EXPECT_TRUE(summary.registered);
    EXPECT_TRUE(summary.outcome.firstSolve);
    EXPECT_EQ(summary.fewestPushes, expected);
    EXPECT_EQ(summary.hints, 0);
}

TEST_F(Records, AnonymousPlayKeepsNothing) {
    game.state.anonymousMode = true;
    StartLevel(game, true);
    Play("RR");
    EXPECT_FALSE(std::filesystem::exists(folder.File("Records.dat")));
    ASSERT_EQ(host.summaries.size(), 1u);
    EXPECT_FALSE(host.summaries[0].registered);
    EXPECT_FALSE(host.summaries[0].fewestPushes.has_value());
    EXPECT_EQ(host.summaries[0].moves, 2);
}

// Pushes made by hints on the way are shown with the solve; a new level starts with none.
TEST_F(Records, TheSolveCarriesTheHintsTakenOnTheLevel) {
    game.state.anonymousMode = true;
    StartLevel(game, true);
    game.state.hintsUsed = 2;
    Play("RR");
    ASSERT_EQ(host.summaries.size(), 1u);
    EXPECT_EQ(host.summaries[0].hints, 2);
    StartLevel(game, true);
    EXPECT_EQ(game.state.hintsUsed, 0);
}

TEST_F(Records, ParIsMetAtOrBelowItsPushesAndMissedAbove) {
    struct Case {
        std::string parFile;
        std::string line;
        std::optional<levels::Par> par;
        bool met;
    };
    const Case cases[] = {
        {"1 2 proven\n", "RR", levels::Par{2, true}, true},
        {"1 3 best\n", "RR", levels::Par{3, false}, true},
        {"1 1 best\n", "RR", levels::Par{1, false}, false},
        {"1 2 proven\n", kLongLine, levels::Par{2, true}, false},
        {"2 1 proven\n", "RR", std::nullopt, false},
        {"", "RR", std::nullopt, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(folder.File("Levels/Set.par"));
        if (!c.parFile.empty()) {
            WriteBytes(folder.File("Levels/Set.par"), "# par\n" + c.parFile);
        }
        host.summaries.clear();
        game.state.anonymousMode = true;
        game.state.currentLevel = 1;
        StartLevel(game, true);
        Play(c.line);
        ASSERT_EQ(host.summaries.size(), 1u);
        EXPECT_EQ(host.summaries[0].par, c.par) << c.parFile << c.line;
        EXPECT_EQ(host.summaries[0].ParMet(), c.met) << c.parFile << c.line;
    }
}

TEST_F(Records, AShorterSolveOnAVisitIsKeptWhileTheTotalsAndPlayersDatStayAsTheyWere) {
    Register("Ola");
    Play(kLongLine);
    const std::string playersAfterFirst = ReadBytes(folder.File("Players.dat"));
    const GameState after = game.state;

    RevisitLevel(game, 1);
    EXPECT_TRUE(RevisitActive(game));
    EXPECT_EQ(LevelReached(game), 2);
    Play("RR");

    EXPECT_FALSE(RevisitActive(game));
    EXPECT_EQ(game.state.currentLevel, 2);
    EXPECT_EQ(game.state.moveCount, after.moveCount);
    EXPECT_EQ(game.state.pushCount, after.pushCount);
    EXPECT_EQ(game.state.ballsInserted, after.ballsInserted);
    EXPECT_EQ(ReadBytes(folder.File("Players.dat")), playersAfterFirst);
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].fewestPushes.line, "RR");
    EXPECT_EQ(OnDisk()[0].fewestMoves.line, "RR");
    ASSERT_EQ(host.summaries.size(), 2u);
    EXPECT_TRUE(host.summaries[1].outcome.fewerPushes);
    EXPECT_FALSE(host.summaries[1].outcome.firstSolve);
}

TEST_F(Records, VisitsGoOnlyToSolvedLevelsAndEndWhenASetIsTakenUpAgain) {
    Register("Ola");
    EXPECT_FALSE(CanRevisit(game, 2));  // not solved yet
    Play("RR");
    EXPECT_TRUE(CanRevisit(game, 1));
    EXPECT_FALSE(CanRevisit(game, 3));
    EXPECT_FALSE(CanRevisit(game, 0));
    RevisitLevel(game, 1);
    Play("d");           // a step of the visit, counted in the running totals for now
    LeaveRevisit(game);  // what a closing window does before storing the progress
    EXPECT_EQ(game.state.currentLevel, 2);
    EXPECT_EQ(game.state.moveCount, 2);

    RevisitLevel(game, 1);
    game.state.currentLevel = 2;
    StartLevel(game, true);  // a continuation: the visit is over without going back
    EXPECT_FALSE(game.revisit.has_value());
}

TEST_F(Records, ReplayShowsTheBestLineFromTheStartAndChangesNothing) {
    Register("Ola");
    Play(kLongLine);
    RevisitLevel(game, 1);
    Play("d");
    const std::string recordsBefore = ReadBytes(folder.File("Records.dat"));
    const std::int32_t moves = game.state.moveCount;
    const std::int32_t pushes = game.state.pushCount;
    host.calls.clear();

    // The first step is shown after the level was drawn again from its start.
    std::vector<CellPos> keeperAfterEachStep;
    host.onSleep = [&](std::int32_t) { keeperAfterEachStep.push_back(game.board.keeper); };
    ASSERT_TRUE(CanReplay(game));
    ReplayBest(game);
    host.onSleep = nullptr;

    // The visit had stepped down; the line's first push is only possible from the level's start.
    ASSERT_FALSE(keeperAfterEachStep.empty());
    EXPECT_EQ(keeperAfterEachStep.front(), (CellPos{3, 2}));
    EXPECT_EQ(keeperAfterEachStep.size(), kLongLine.size() + 1);  // every step, then the pause at the end
    EXPECT_EQ(game.state.moveCount, moves);
    EXPECT_EQ(game.state.pushCount, pushes);
    EXPECT_EQ(ReadBytes(folder.File("Records.dat")), recordsBefore);
    EXPECT_EQ(host.summaries.size(), 1u);           // the replay was no solve
    EXPECT_EQ(game.board.keeper, (CellPos{2, 2}));  // the level starts again after the replay
    EXPECT_EQ(game.state.journalCount, 0);
    EXPECT_TRUE(game.state.playAllowed);
    EXPECT_FALSE(game.state.moveInProgress);
    EXPECT_FALSE(game.replay.running);
    EXPECT_TRUE(RevisitActive(game));
}

TEST_F(Records, AKeyStopsAReplayAndTheLevelStartsAgain) {
    Register("Ola");
    Play(kLongLine);
    RevisitLevel(game, 1);
    int steps = 0;
    host.onSleep = [&](std::int32_t) {
        if (++steps == 3) {
            StopReplay(game);
        }
    };
    ReplayBest(game);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(game.board.keeper, (CellPos{2, 2}));
    EXPECT_EQ(game.board.Code({3, 2}), CellCode::Ball);
    EXPECT_FALSE(game.replay.running);
}

TEST_F(Records, AReplayStopsAtItsNextStepOnceTheProgramEnds) {
    Register("Ola");
    Play(kLongLine);
    RevisitLevel(game, 1);
    int steps = 0;
    host.onSleep = [&](std::int32_t) {
        if (++steps == 2) {
            host.ending = true;
        }
    };
    host.calls.clear();
    ReplayBest(game);
    EXPECT_EQ(steps, 2);  // no pause at the end, no level start after it
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "DrawBoard"), 1);
    EXPECT_FALSE(game.replay.running);
    EXPECT_FALSE(game.state.moveInProgress);
}

TEST_F(Records, NoReplayWithoutASolveOfTheLevelInPlay) {
    Register("Ola");
    EXPECT_FALSE(CanReplay(game));
    const Board board = game.board;
    ReplayBest(game);
    EXPECT_EQ(game.board, board);
    EXPECT_FALSE(game.replay.running);
}

TEST_F(Records, RemovingAPlayerRemovesTheirResults) {
    Register("Ala");
    Play("RR");
    Register("Ola");
    Play("RR");
    ASSERT_EQ(OnDisk().size(), 2u);
    RemovePlayerAt(game, 0);
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].player, "Ola");
    // The player in play removed: play goes on anonymously and their results go too.
    RemovePlayerAt(game, 0);
    EXPECT_TRUE(OnDisk().empty());
    EXPECT_TRUE(game.state.anonymousMode);
}

TEST_F(Records, FinishingTheSetRemovesThePlayerButKeepsTheirResults) {
    Register("Ola");
    Play("RR");
    Play("R");
    ASSERT_EQ(OnDisk().size(), 2u);
    Play("R");  // the last level: the player leaves the registry, the results stay for the hall of fame
    EXPECT_TRUE(game.registry.players.empty());
    ASSERT_EQ(OnDisk().size(), 3u);
    for (const players::LevelBest& entry : OnDisk()) {
        EXPECT_EQ(entry.player, "Ola");
    }
    ASSERT_EQ(host.summaries.size(), 3u);
    EXPECT_TRUE(host.summaries[2].registered);  // the banner still shows the last solve's result
}

// A par file that contradicts what was played is not believed: a count beyond any level is no par, and a
// "proven" count beaten by a solve (this one or the player's best) is neither shown nor met.
TEST_F(Records, AParThatCannotBeTrueIsNotShownOrMet) {
    struct Case {
        std::string parFile;
        std::optional<levels::Par> par;
    };
    const Case cases[] = {
        {"1 999999999 proven\n", std::nullopt},
        {"1 999999 proven\n", std::nullopt},              // beaten by the 2-push solve
        {"1 999999 best\n", levels::Par{999999, false}},  // only the best known: beaten fair and square
    };
    for (const Case& c : cases) {
        WriteBytes(folder.File("Levels/Set.par"), c.parFile);
        host.summaries.clear();
        game.state.anonymousMode = true;
        game.state.currentLevel = 1;
        StartLevel(game, true);
        Play("RR");
        ASSERT_EQ(host.summaries.size(), 1u);
        EXPECT_EQ(host.summaries[0].par, c.par) << c.parFile;
        EXPECT_EQ(host.summaries[0].ParMet(), c.par.has_value()) << c.parFile;
    }
    // The player's own best shows a proven par wrong in the records' par table too.
    WriteBytes(folder.File("Levels/Set.par"), "1 3 proven\n2 1 proven\n");
    Register("Ola");
    Play("RR");
    EXPECT_EQ(ParOfSetInPlay(game), (levels::ParTable{{2, levels::Par{1, true}}}));
}

// A set rebuilt under its old name keeps its level numbers. A result kept for the old level 1 ("RR")
// does not solve the new one: it is neither shown, replayed nor held against the new par or a new
// solve, while the level still counts as solved for going back to it; the first new solve replaces it,
// and the old file stays as Records.dat.bak.
TEST_F(Records, AResultOfAnOlderLevelOfTheSameNumberIsNotHeldAgainstTheLevelAsItStands) {
    Register("Ola");
    Play("RR");
    WriteBytes(folder.File("Levels/Set.slc"),
               testing::SetFile("Set title", "Us", {{"########", "#@ $  .#", "########"}, kSet[1], kSet[2]}));
    WriteBytes(folder.File("Levels/Set.par"), "1 3 proven\n");
    const std::string oldRecords = ReadBytes(folder.File("Records.dat"));

    EXPECT_FALSE(BestOfPlayer(game, 1).has_value());
    EXPECT_TRUE(SolvedByPlayer(game, 1));
    EXPECT_TRUE(CanRevisit(game, 1));
    EXPECT_EQ(ParOfSetInPlay(game), (levels::ParTable{{1, levels::Par{3, true}}}));
    RevisitLevel(game, 1);
    EXPECT_FALSE(CanReplay(game));

    Play("rRRR");
    ASSERT_EQ(host.summaries.size(), 2u);
    const SolveSummary& summary = host.summaries[1];
    EXPECT_TRUE(summary.outcome.fewerPushes);
    EXPECT_TRUE(summary.ParMet());
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].fewestPushes.line, "rRRR");
    EXPECT_EQ(OnDisk()[0].fewestMoves.line, "rRRR");
    EXPECT_EQ(ReadBytes(folder.File("Records.dat.bak")), oldRecords);
}

// A hand-edited list may name a player twice: removing one record leaves the results to the other.
TEST_F(Records, RemovingOneOfTwoNamesakesKeepsTheirResults) {
    Register("Ola");
    Play("RR");
    Register("Ola");
    RemovePlayerAt(game, 1);
    ASSERT_EQ(OnDisk().size(), 1u);
    EXPECT_EQ(OnDisk()[0].player, "Ola");
}

}  // namespace
}  // namespace bp::core
