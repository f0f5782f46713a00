// Level start and completion: the next level for a registered player, the end of a set, anonymous play,
// failed starts, restarts, and removals of players around the one in play.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/LooseLevel.h"
#include "core/Lurd.h"
#include "core/Moves.h"
#include "core/TestSupport.h"
#include "levels/LevelSetError.h"
#include "players/PlayerRegistry.h"

namespace bp::core {
namespace {

using testing::ReadBytes;

// Each level is solved by pushing right twice from the start.
const std::vector<std::string> kLevelA{"#######", "#@ $.##", "#######"};
// Keeper at column 3, ball at 4, hole at 6: both moves right are pushes, so solving it costs 2
// moves and 2 pushes. In the level above, the first move right is a plain step, so it costs 2
// moves and 1 push. The counter checks below depend on this.
const std::vector<std::string> kLevelB{"#######", "# @$ .#", "#######"};
// Eight columns by four rows where the other two are seven by three, so the board's width tells
// which level was opened. The free row under the keeper leaves room for a detour down and up.
const std::vector<std::string> kLevelC{"########", "#  @$ .#", "#      #", "########"};

// Each test gets its own folder on disk, a host that records the calls made to it, and a game
// built on both. Members are initialised in the order declared, so the folder and the host must
// stay above the game.
class LevelFlow : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    testing::RecordingHost host;
    Game game{host, folder.Folder()};

    // Writes the set's file and selects it in the settings, but starts nothing: a test still has
    // to call StartLevel with true to read it. The title is the name plus " title", which lets a
    // test see which set was read.
    void WriteSet(const std::string& name, const std::vector<std::vector<std::string>>& levels) {
        testing::WriteBytes(folder.File("Levels/" + name + ".slc"),
                            testing::SetFile(name + " title", "Us", levels));
        game.settings.SetLevelSetName(name);
    }

    // A registered player "Ola" at position 1 of three, playing the set from level 1.
    void RegisterOla(const std::string& set) {
        players::LoadPlayers(game.registry);
        // The numbers after the set's name are level, moves, balls inserted and pushes, as the
        // expected records below show. Ola has a neighbour on either side, so a removal that hits
        // the wrong record or disturbs the order shows up.
        game.registry.players = {
            {"Ala", "Other", 4, 40, 4, 9}, {"Ola", set, 1, 0, 0, 0}, {"Ela", "Other", 2, 5, 1, 2}};
        // A failed ASSERT leaves this helper but not the test that called it; the player would
        // then not be made current.
        ASSERT_TRUE(players::SavePlayers(game.registry));
        game.registry.currentPlayer = 1;
        game.registry.playerName = "Ola";
        game.state.anonymousMode = false;
        game.settings.SetLevelSetName(set);
    }

    // Loads the file into a second registry with the same path, so the result is what was really
    // saved and the game's own list stays as it is.
    std::vector<players::PlayerRecord> RecordsOnDisk() {
        players::PlayerRegistry onDisk;
        onDisk.filePath = game.registry.filePath;
        players::LoadPlayers(onDisk);
        return onDisk.players;
    }

    // Plays a string in which a small letter is a step and a capital a push. The last move also
    // runs the whole end of the level, so when this returns the next level is open or play is
    // closed.
    void SolveWithKeys(const std::string& lurd) {
        const LurdResult result = PlayLurd(game, lurd);
        ASSERT_TRUE(result.ok) << result.problem << " at " << result.failedAt;
    }
};

TEST_F(LevelFlow, StartLevelReadsPlacesDrawsAndOpensPlay) {
    WriteSet("Set", {kLevelA, kLevelC});
    host.calls.clear();
    game.state.currentLevel = 2;
    // A journal left over from earlier play, so that the zeros checked below come from the start
    // itself.
    game.state.journal.resize(3);
    game.state.journalCount = 3;
    StartLevel(game, true);

    // The whole list is compared, which fixes the order and also rules out any further host call
    // during a start.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"ShowLevelInfo", "ClearBoardArea", "DrawBoard"}));
    EXPECT_EQ(game.levelSet.LevelSetTitle, "Set title");
    EXPECT_EQ(game.state.levelCount, 2);
    EXPECT_EQ(game.board.width, 8);
    // Cells are given as column and row, both counted from 1: the keeper is the fourth character
    // of the second row.
    EXPECT_EQ(game.board.keeper, (CellPos{4, 2}));
    EXPECT_EQ(game.placement.tileSize, 24);
    EXPECT_EQ(game.placement.boardOrigin, PlaceBoard(24, 8, 4, kDefaultBoardArea));
    EXPECT_EQ(game.state.journalCount, 0);
    EXPECT_EQ(game.state.journalCapacity, 0);
    EXPECT_TRUE(game.state.playAllowed);
    EXPECT_TRUE(game.state.levelLoaded);
}

TEST_F(LevelFlow, RegisteredPlayerGoesOnToTheNextLevelAfterSavingAndPausing) {
    WriteSet("Two", {kLevelA, kLevelB});
    RegisterOla("Two");
    StartLevel(game, true);
    // Totals from earlier play. Solving the first level adds 2 moves, 1 push and 1 ball, so the
    // record must show 12 moves, 4 pushes and 6 balls: the counters run on through the set and do
    // not restart with a level.
    game.state.moveCount = 10;
    game.state.pushCount = 3;
    game.state.ballsInserted = 5;

    std::vector<players::PlayerRecord> onDiskDuringPause;
    // The hook runs inside the pause, the one moment at which the file can show that saving came
    // before it and not after.
    host.onSleep = [&](std::int32_t) { onDiskDuringPause = RecordsOnDisk(); };
    host.calls.clear();
    SolveWithKeys("rR");

    const players::PlayerRecord expected{"Ola", "Two", 2, 12, 6, 4};
    ASSERT_EQ(onDiskDuringPause.size(), 3u);
    EXPECT_EQ(onDiskDuringPause[1], expected);  // saved before the pause
    EXPECT_EQ(onDiskDuringPause[0].name, "Ala");
    EXPECT_EQ(game.state.ballsInserted, 6);
    // Only the end of the list is compared, since the drawing calls of the two moves come before
    // it. The next level's three start calls must follow the pause.
    const std::vector<std::string> tail{"Pump",          "Cue Nowa",       "Sleep(1500)",
                                        "ShowLevelInfo", "ClearBoardArea", "DrawBoard"};
    ASSERT_GE(host.calls.size(), tail.size());
    EXPECT_TRUE(
        std::equal(tail.begin(), tail.end(), host.calls.end() - static_cast<std::ptrdiff_t>(tail.size())));
    EXPECT_EQ(game.state.currentLevel, 2);
    // The second level's starting cell; the keeper finished the first level at column 4.
    EXPECT_EQ(game.board.keeper, (CellPos{3, 2}));
    EXPECT_EQ(game.state.journalCount, 0);
    EXPECT_EQ(game.state.moveCount, 12);
    EXPECT_EQ(game.state.pushCount, 4);
    EXPECT_TRUE(game.state.playAllowed);
}

TEST_F(LevelFlow, LastLevelEndsTheGameAndRemovesThePlayer) {
    WriteSet("One", {kLevelA});
    RegisterOla("One");
    StartLevel(game, true);
    // Checked while the statistics are being handled: Ola's record must already be gone from the
    // file, leaving two. The call list below shows that the statistics calls did take place.
    host.onStatistics = [&] { EXPECT_EQ(RecordsOnDisk().size(), 2u); };
    host.calls.clear();
    SolveWithKeys("rR");

    // Unlike the step to a next level, there is no pause here and no new board is drawn.
    const std::vector<std::string> tail{"Pump", "Cue KoniecZestawu", "FillStatistics(end)",
                                        "ShowStatisticsModal"};
    EXPECT_TRUE(
        std::equal(tail.begin(), tail.end(), host.calls.end() - static_cast<std::ptrdiff_t>(tail.size())));
    const auto records = RecordsOnDisk();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].name, "Ala");
    EXPECT_EQ(records[1].name, "Ela");
    // The counters outlive the removed record, so the statistics can still show the finished game.
    EXPECT_EQ(game.state.ballsInserted, 1);
    EXPECT_FALSE(game.state.playAllowed);
    EXPECT_FALSE(game.registry.HasCurrentPlayer());
}

TEST_F(LevelFlow, TheFinishingPlayerIsRemovedEvenWhenANewOneArrivesMeanwhile) {
    WriteSet("One", {kLevelA});
    RegisterOla("One");
    StartLevel(game, true);
    // While the end of the set lets events run (play is closed by then), a new player is made and
    // becomes the current one.
    bool added = false;
    // The hook runs whenever events are processed, also during the pushing move, when play is
    // still open. The test on playAllowed waits for the end of the set, and the flag keeps a
    // second run from adding the player again.
    host.onProcessMessages = [&] {
        if (!added && !game.state.playAllowed) {
            added = true;
            game.registry.players.push_back({"Nowy", "One", 1, 0, 0, 0});
            game.registry.currentPlayer = game.registry.PlayerCount() - 1;
            ASSERT_TRUE(players::SavePlayers(game.registry));
        }
    };
    SolveWithKeys("rR");

    std::vector<std::string> names;
    for (const auto& record : RecordsOnDisk()) {
        names.push_back(record.name);
    }
    // The current index points at Nowy by now, so removing whoever is current would delete the
    // wrong player. Ola must go, and the others keep their order.
    EXPECT_EQ(names, (std::vector<std::string>{"Ala", "Ela", "Nowy"}));
    ASSERT_TRUE(game.registry.HasCurrentPlayer());
    // Taking out a record in front of Nowy moves that record down one place, so the current index
    // has to follow it.
    EXPECT_EQ(game.registry.CurrentRecord()->name, "Nowy");
}

TEST_F(LevelFlow, AnonymousPlayEndsAfterAnyLevelWithoutTouchingRecords) {
    WriteSet("Two", {kLevelA, kLevelB});
    RegisterOla("Two");
    // Comparing the raw bytes catches any rewrite that alters the file, even one that leaves the
    // number of records alone.
    const std::string before = ReadBytes(game.registry.filePath);
    game.state.anonymousMode = true;
    game.registry.currentPlayer = players::kNoPlayer;
    StartLevel(game, true);
    host.calls.clear();
    SolveWithKeys("rR");

    // The set has a second level, yet the end cue comes at once and the "Nowa" cue is missing:
    // without a registered player there is no going on.
    EXPECT_EQ(host.Cues(), (std::vector<std::string>{"Wstawil", "KoniecZestawu"}));
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "ShowStatisticsModal"), 0);
    EXPECT_EQ(ReadBytes(game.registry.filePath), before);
    EXPECT_FALSE(game.state.playAllowed);
    EXPECT_EQ(game.state.currentLevel, 1);
    EXPECT_EQ(game.state.ballsInserted, 1);
    // CanMove looks at the board alone and finds the free cell at column 3, so the move is allowed
    // there. That the keeper stays at column 4 is therefore due to closed play and not to a wall.
    const MoveCheck check = CanMove(game.board, Direction::Left);
    KeyMove(game, Direction::Left);
    EXPECT_TRUE(check.allowed);
    EXPECT_EQ(game.board.keeper, (CellPos{4, 2}));  // closed to moves
}

TEST_F(LevelFlow, SetOfZeroOrOneLevelEndsAfterTheFirstSolvedLevel) {
    WriteSet("One", {kLevelA});
    RegisterOla("One");
    // With a count of 0, level 1 is already past the last one, so the set has to end and not look
    // for level 2. The set with a count of 1 is covered by the last-level test above.
    game.state.levelCount = 0;
    StartLevel(game, false);  // the header not read: levelCount stays 0
    SolveWithKeys("rR");
    EXPECT_EQ(host.Cues(), (std::vector<std::string>{"Wstawil", "KoniecZestawu"}));
    EXPECT_EQ(RecordsOnDisk().size(), 2u);
}

TEST_F(LevelFlow, RestartPutsTheLevelBackAndKeepsTheCounters) {
    WriteSet("Two", {kLevelA, kLevelB});
    StartLevel(game, true);
    const Board start = game.board;
    KeyMove(game, Direction::Right);
    KeyMove(game, Direction::Left);
    StartLevel(game, false);
    EXPECT_EQ(game.board, start);
    EXPECT_EQ(game.state.journalCount, 0);
    // A restart empties the journal but does not give back the two moves already made.
    EXPECT_EQ(game.state.moveCount, 2);
}

TEST_F(LevelFlow, ALevelOutsideASetRestartsFromItsStartAndSolvingItKeepsNothing) {
    WriteSet("Two", {kLevelA, kLevelB});
    RegisterOla("Two");
    StartLevel(game, true);
    const std::string players = ReadBytes(game.registry.filePath);
    const Board start = testing::BoardFromRows(kLevelC);
    PlayLooseLevel(game, start, "", levels::Par{2, true});
    EXPECT_TRUE(game.state.anonymousMode);
    // Moves the keeper from column 4 to 3, so the board differs from its start and the restart has
    // something to put back.
    KeyMove(game, Direction::Left);
    StartLevel(game, false);  // a restart places the set-less level again, not the set's
    EXPECT_EQ(game.board, start);

    host.calls.clear();
    SolveWithKeys("RR");
    EXPECT_FALSE(game.state.playAllowed);
    EXPECT_EQ(game.state.currentLevel, 1);  // no next level
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "ShowStatisticsModal"), 0);
    EXPECT_EQ(ReadBytes(game.registry.filePath), players);
    EXPECT_TRUE(game.records.entries.empty());

    // The current level stayed at 1 during the loose play, so the set opens at its first level, 7
    // columns wide, and not the 8 of the loose one.
    StartLevel(game, true);  // taking up the set again ends it
    EXPECT_FALSE(game.loose.has_value());
    EXPECT_EQ(game.board.width, 7);
}

TEST_F(LevelFlow, FailedStartsChangeNothing) {
    WriteSet("Good", {kLevelA});
    // A valid set placed outside the Levels folder. It could be read if the path were followed, so
    // the error for "../Secret" must come from the name itself.
    testing::WriteBytes(folder.File("Secret.slc"), testing::SetFile("Outside", "Us", {kLevelB}));
    {
        std::string broken = testing::SetFile("Broken", "Us", {kLevelA});
        broken.replace(broken.find("Width=\"7\""), 9, "Width=\"x\"");
        testing::WriteBytes(folder.File("Levels/Broken.slc"), broken);
    }
    game.settings.SetLevelSetName("Good");
    StartLevel(game, true);
    // One step away from the start, so that a start which fails only after placing a board would
    // show as a difference.
    KeyMove(game, Direction::Right);
    const Board board = game.board;
    const GameState state = game.state;
    const std::uint64_t starts = game.levelStarts;
    host.calls.clear();

    for (const std::string name :
         {"Missing", "Broken", "", ".", "..", "../Secret", "..\\Secret", "sub/Good"}) {
        game.settings.SetLevelSetName(name);
        EXPECT_THROW(StartLevel(game, true), levels::LevelSetError) << name;
        EXPECT_EQ(game.board, board) << name;
        EXPECT_EQ(game.state.journalCount, state.journalCount) << name;
        EXPECT_EQ(game.state.levelCount, state.levelCount) << name;
        EXPECT_EQ(game.levelSet.LevelSetTitle, "Good title") << name;
    }
    // A running move depends on this count to notice that its board was replaced, so a failed
    // start must not raise it.
    EXPECT_EQ(game.levelStarts, starts);
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(LevelFlow, FailingNextLevelLeavesPlayClosedAndTheMoveFinished) {
    WriteSet("Two", {kLevelA, kLevelB});
    RegisterOla("Two");
    StartLevel(game, true);
    KeyMove(game, Direction::Right);
    // The level count was read at the start and is still 2, so the solving move does try to open
    // level 2 and fails on the absent file.
    std::filesystem::remove(folder.File("Levels/Two.slc"));
    EXPECT_THROW(KeyMove(game, Direction::Right), levels::LevelSetError);

    // The flag has to be cleared even when the error passes out through KeyMove; left set, it
    // would make later key moves be ignored.
    EXPECT_FALSE(game.state.moveInProgress);
    EXPECT_FALSE(game.state.playAllowed);
    // Progress was saved before the next level was tried: level 2 with 2 moves, 1 ball and 1 push.
    EXPECT_EQ(RecordsOnDisk()[1], (players::PlayerRecord{"Ola", "Two", 2, 2, 1, 1}));
}

// A save that fails at the end of a level (here Players.dat without write permission, which the
// writer refuses even for the superuser) keeps play going: the next level opens, or the statistics
// show, and only then does a box say that the progress was not saved. The file stays as it was.
TEST_F(LevelFlow, AFailedSaveAtALevelsEndGoesOnAndSaysSo) {
    struct Case {
        const char* what;
        std::vector<std::vector<std::string>> levels;
        std::string lastCall;  // the call just before the box
        bool playAfter;
        std::int32_t levelAfter;
    };
    const Case cases[] = {
        {"a next level", {kLevelA, kLevelB}, "DrawBoard", true, 2},
        {"the end of the set", {kLevelA}, "ShowStatisticsModal", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteSet("Set", c.levels);
        RegisterOla("Set");
        // The first case leaves the game at level 2, while the set of the second case has one
        // level.
        game.state.currentLevel = 1;
        const std::string before = ReadBytes(game.registry.filePath);
        std::filesystem::permissions(game.registry.filePath, std::filesystem::perms::owner_read);
        StartLevel(game, true);
        host.calls.clear();
        SolveWithKeys("rR");

        ASSERT_GE(host.calls.size(), 2u);
        const std::string& box = host.calls.back();
        EXPECT_EQ(host.calls[host.calls.size() - 2], c.lastCall);
        // Finding the text at position 0 means that the box starts with it. The literal is split
        // because a hex escape takes in all hex digits that follow, and the letter d is one.
        EXPECT_EQ(box.rfind("MessageBox B\xB3\xB9"
                            "d: Your progress was not saved: ",
                            0),
                  0u)
            << box;
        EXPECT_NE(box.find("Players.dat"), std::string::npos) << box;
        EXPECT_EQ(game.state.playAllowed, c.playAfter);
        EXPECT_EQ(game.state.currentLevel, c.levelAfter);
        EXPECT_FALSE(game.state.moveInProgress);
        EXPECT_EQ(ReadBytes(game.registry.filePath), before);
        // Write permission must come back before the next pass, where RegisterOla saves to the
        // same file.
        std::filesystem::permissions(game.registry.filePath, std::filesystem::perms::owner_all);
    }
}

TEST_F(LevelFlow, RemovingPlayersKeepsTheOneInPlayOrTurnsToAnonymousPlay) {
    WriteSet("Two", {kLevelA, kLevelB});
    RegisterOla("Two");
    StartLevel(game, true);

    // Ola moves from index 1 to 0, and the current index has to move with her.
    ASSERT_TRUE(RemovePlayerAt(game, 0));  // a record before Ola's
    EXPECT_EQ(game.registry.currentPlayer, 0);
    EXPECT_EQ(game.registry.CurrentRecord()->name, "Ola");
    EXPECT_FALSE(game.state.anonymousMode);

    ASSERT_TRUE(RemovePlayerAt(game, 1));  // a record after it
    EXPECT_EQ(game.registry.currentPlayer, 0);

    ASSERT_TRUE(RemovePlayerAt(game, 0));  // Ola herself
    EXPECT_TRUE(game.state.anonymousMode);
    EXPECT_FALSE(game.registry.HasCurrentPlayer());

    // A new record now sits where Ola's was; solving a level must not write into it.
    game.registry.players.push_back({"New", "Two", 1, 0, 0, 0});
    ASSERT_TRUE(players::SavePlayers(game.registry));
    SolveWithKeys("rR");
    // The new record has the index that was Ola's. A solve that still wrote through that index
    // would have left level 2 and 2 moves in it.
    EXPECT_EQ(RecordsOnDisk(), (std::vector<players::PlayerRecord>{{"New", "Two", 1, 0, 0, 0}}));
    EXPECT_FALSE(game.state.playAllowed);
}

// A whole set played through the arrow-key move alone, as a registered player.
TEST_F(LevelFlow, WholeSetPlayedByKeysAdvancesTheRecordAndFinallyRemovesIt) {
    WriteSet("Three", {kLevelA, kLevelB, kLevelC});
    RegisterOla("Three");
    StartLevel(game, true);
    // The second and third solutions take two extra steps before pushing, so moves and pushes grow
    // at different rates: 4 moves and 2 pushes each, against 2 and 1 for the first.
    const std::vector<std::vector<Direction>> solutions{
        {Direction::Right, Direction::Right},
        {Direction::Left, Direction::Right, Direction::Right, Direction::Right},
        {Direction::Down, Direction::Up, Direction::Right, Direction::Right}};
    // Running totals: the second level adds 4 moves, 1 ball and 2 pushes to 2, 1 and 1, giving 6,
    // 2 and 3. The third brings them to 10, 3 and 5, which is checked after the loop because the
    // record is gone by then.
    const std::vector<players::PlayerRecord> afterLevel{{"Ola", "Three", 2, 2, 1, 1},
                                                        {"Ola", "Three", 3, 6, 2, 3}};
    for (std::size_t level = 0; level < solutions.size(); ++level) {
        EXPECT_EQ(game.state.currentLevel, static_cast<std::int32_t>(level) + 1);
        for (Direction d : solutions[level]) {
            KeyMove(game, d);
        }
        const auto records = RecordsOnDisk();
        if (level + 1 < solutions.size()) {
            ASSERT_EQ(records.size(), 3u);
            EXPECT_EQ(records[1], afterLevel[level]) << "after level " << level + 1;
        } else {
            EXPECT_EQ(records.size(), 2u);
            EXPECT_FALSE(players::PlayerExists(game.registry, "Ola"));
        }
    }
    EXPECT_EQ(game.state.moveCount, 10);
    EXPECT_EQ(game.state.pushCount, 5);
    EXPECT_EQ(game.state.ballsInserted, 3);
    EXPECT_EQ(host.Cues(),
              (std::vector<std::string>{"Wstawil", "Nowa", "Wstawil", "Nowa", "Wstawil", "KoniecZestawu"}));
    EXPECT_FALSE(game.state.playAllowed);
}

}  // namespace
}  // namespace bp::core
