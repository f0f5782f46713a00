// Playing through the window: the board on screen, arrows, pushes, undo, restart, walking, solving levels
// and finishing a set.
#include "ShellFixture.h"
#include "core/LevelFlow.h"

namespace bp::shell::testing {
namespace {

// Fixture for play driven by keys and clicks. It keeps its own copy of the tile picture, so tests
// can compare what the window shows with the source pixels.
class PlayTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The picture is 144 by 24, which is six tiles of 24 pixels in one row, so tile n starts
        // at x = n * 24.
        sheet = BuiltinPicture("Pola24", 144, 24);
    }
    // Whether the cell shows the tile copied whole, as every drawing of a cell does.
    void ExpectTile(kernel::CellPos cell, int tile) {
        // The samples take in both ends of the diagonal, (0,0) and (23,23), so a tile that is
        // shifted, scaled or cut off is likely to differ at one of them.
        for (const auto& [dx, dy] :
             {std::pair{0, 0}, std::pair{1, 5}, std::pair{12, 12}, std::pair{23, 23}}) {
            EXPECT_EQ(Shown(CellPoint(cell, dx, dy)), sheet.Pixel(tile * 24 + dx, dy))
                << "cell " << cell.x << "," << cell.y << " at " << dx << "," << dy;
        }
    }
    ui::Bitmap sheet;
};

TEST_F(PlayTest, NewPlayerGetsLevelOneAtTheRightTileSizeAndPlace) {
    Start();
    EnterNewPlayer("Ola");
    EXPECT_FALSE(Named("PNowyGracz").Visible());
    EXPECT_FALSE(Named("PMenuDlugie").Visible());
    EXPECT_EQ(Game().placement.tileSize, 24);
    // The board of 7 by 3 tiles is centred in the 615 by 425 area at (175,110), with halves
    // rounded down: x = 175 + 447 / 2 = 398 and y = 110 + 353 / 2 = 286.
    EXPECT_EQ(Game().placement.boardOrigin,
              (core::PixelPos{175 + (615 - 7 * 24) / 2, 110 + (425 - 3 * 24) / 2}));
    ExpectTile({1, 1}, 3);  // wall
    ExpectTile({2, 2}, 4);  // keeper
    ExpectTile({4, 2}, 2);  // ball
    ExpectTile({6, 2}, 1);  // hole
    EXPECT_EQ(Caption("LStatus1"), "Player: Ola");
    EXPECT_EQ(Caption("LStatus2"), "Level: 1/2");
    EXPECT_EQ(Caption("LStatus3"), "Name: Test set");
    EXPECT_EQ(Caption("LStatus4"), "Copyright: Tester");
    const auto players = ReadPlayers();
    ASSERT_EQ(players.size(), 1u);
    EXPECT_EQ(players[0], (players::PlayerRecord{"Ola", "Tervasol1-1", 1, 0, 0, 0}));
    EXPECT_FALSE(Game().state.anonymousMode);
}

TEST_F(PlayTest, ArrowsMoveAndPushBackspaceUndoesAltRRestarts) {
    Start();
    EnterNewPlayer("Ola");
    Key(ui::vk::kRight);
    // The first press walks from column 2 to 3, the second pushes the ball from 4 to 5. That gives
    // two moves but one push.
    Key(ui::vk::kRight);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{4, 2}));
    EXPECT_EQ(Game().state.moveCount, 2);
    EXPECT_EQ(Game().state.pushCount, 1);
    ExpectTile({5, 2}, 2);  // the pushed ball, drawn alone
    ExpectTile({4, 2}, 4);
    ExpectTile({3, 2}, 0);
    ExpectTile({1, 1}, 3);  // untouched

    Key(ui::vk::kBack, ui::Shift::Alt);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    EXPECT_EQ(Game().board.Code({4, 2}), kernel::CellCode::Ball);
    EXPECT_EQ(Game().state.moveCount, 3);  // taking back counts as a move

    // Restart needs Alt and no other modifier: Ctrl+R and Alt+Shift+R must leave the keeper where
    // the undo put him.
    for (const ui::ShiftState notAlone :
         {ui::ShiftState(ui::Shift::Ctrl), ui::Shift::Alt | ui::Shift::Shift}) {
        Key(ui::vk::Letter('R'), notAlone);
        EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    }
    Key(ui::vk::Letter('R'), ui::Shift::Alt);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    // Restart puts the board back and empties the journal, but the moves already counted stay.
    EXPECT_EQ(Game().state.moveCount, 3);
    EXPECT_EQ(Game().state.journalCount, 0);
    ExpectTile({2, 2}, 4);
}

TEST_F(PlayTest, BackspaceInTheNewPlayerBoxEditsTheNameAndTakesNoMoveBack) {
    Start();
    EnterNewPlayer("Ola");
    Key(ui::vk::kRight);
    Key(ui::vk::kRight);
    OpenMenu();
    ClickOn("LGraczNew");
    Type("Ab");
    Key(ui::vk::kBack);
    EXPECT_EQ(Named<ui::Edit>("ENowyGracz").Text(), "A");
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{4, 2}));
    // An undo would have raised this to 3, because taking back counts as a move.
    EXPECT_EQ(Game().state.moveCount, 2);
    EXPECT_EQ(Game().state.journalCount, 2);
    // The board picture stays blank under the panel: no keeper was drawn back onto it.
    const auto& placement = Game().placement;
    // This samples the middle of cell (3,2), two tiles right of and one below the origin. An undo
    // from column 4 would have put the keeper there.
    const ui::Color drawn = Named<ui::Image>("ImTlo").Picture().Pixel(placement.boardOrigin.x + 2 * 24 + 12,
                                                                      placement.boardOrigin.y + 24 + 12);
    // The x works out as 96 + 1 + 276 / 24 = 108, which lies in the keeper's tile, 96 to 119.
    EXPECT_NE(drawn, sheet.Pixel(4 * 24 + 1 + 12 * 23 / 24, 12));

    // Once the panel is gone, Backspace takes back again.
    ClickOn("BAnulujNowyGracz");
    Key(ui::vk::kBack);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
}

TEST_F(PlayTest, AStepPresentsOnlyTheCellsItChanged) {
    Start();
    EnterNewPlayer("Ola");
    // Drawing the first board presents far more than two steps do, so those records have to go
    // before the keys are pressed.
    backend->ClearPresents();
    Key(ui::vk::kRight);
    Key(ui::vk::kRight);
    const ui::Point from = CellPoint({2, 2}, 0, 0);
    const ui::Rect cells{from.x, from.y, 4 * 24, 24};  // the keeper's start to the ball's new cell
    const auto& presents = backend->WindowOf(Main()).presents;
    // Without this check the loop below would pass even if nothing had been presented.
    ASSERT_FALSE(presents.empty());
    for (const auto& present : presents) {
        for (const ui::Rect& r : present) {
            // A rectangle equals its intersection with the allowed strip only when it lies wholly
            // inside it.
            EXPECT_EQ(r.Intersect(cells), r) << r.left << "," << r.top << " " << r.width << "x" << r.height;
        }
    }
}

TEST_F(PlayTest, KeyRepeatArrivingWhileAPushDrawsIsIgnored) {
    Start();
    EnterNewPlayer("Ola");
    Key(ui::vk::kRight);
    // The push lets events run after drawing the ball; the queued repeat is handled there and dropped.
    backend->KeyDown(Main(), ui::vk::kRight);
    // Both presses are queued before messages are processed, so the second is already waiting when
    // the push lets events run. Had it counted, the keeper would stand in column 5 with three
    // moves.
    backend->KeyDown(Main(), ui::vk::kRight);
    app->ProcessMessages();
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{4, 2}));
    EXPECT_EQ(Game().state.moveCount, 2);
    EXPECT_FALSE(Game().state.moveInProgress);
}

TEST_F(PlayTest, ArrowsDoNotMoveWhileTheMenuIsOpen) {
    Start();
    EnterNewPlayer("Ola");
    OpenMenu();
    Key(ui::vk::kRight);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    EXPECT_TRUE(Named("PMenuDlugie").Visible());
}

TEST_F(PlayTest, PressOnAFreeCellWalksThere) {
    Start();
    EnterNewPlayer("Ola");
    ClickAt(CellPoint({3, 2}, 5, 5));
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    // A walk by mouse is entered in the journal, yet it adds nothing to the move count.
    EXPECT_EQ(Game().state.journalCount, 1);
    EXPECT_EQ(Game().state.moveCount, 0);
    ExpectTile({3, 2}, 4);
    // A press on the wall does nothing.
    ClickAt(CellPoint({1, 1}, 5, 5));
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
}

TEST_F(PlayTest, AltXDuringAWalkEndsItAtTheNextStep) {
    WriteSet("Tervasol1-1", {{"############", "#@        $.#", "############"}});
    Start();
    EnterNewPlayer("Ola");
    int sleeps = 0;
    backend->onSleep = [&](int) {
        // Only the first pause queues the key, so Alt+X arrives once, while the walk is still
        // under way.
        if (++sleeps == 1) {
            backend->KeyDown(Main(), ui::vk::Letter('X'), ui::ShiftState(ui::Shift::Alt));
        }
    };
    ClickAt(CellPoint({10, 2}, 5, 5));  // eight steps away
    backend->onSleep = nullptr;
    // The key is read with the events after the second step; the walk goes no further.
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(sleeps, 2);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{4, 2}));
}

TEST_F(PlayTest, SolvedLevelIsStoredBeforeThePauseAndTheNextFollows) {
    Start();
    EnterNewPlayer("Ola");
    std::vector<players::PlayerRecord> atPause;
    backend->onSleep = [&](int ms) {
        // Other pauses are ignored. The file is read inside this one, which shows that the save
        // came first; if the pause never came, atPause would stay empty and fail the size check.
        if (ms == core::kNextLevelPause) {
            atPause = ReadPlayers();
            EXPECT_EQ(Game().state.currentLevel, 2);
        }
    };
    for (int i = 0; i < 3; ++i) {
        Key(ui::vk::kRight);
    }
    ASSERT_EQ(atPause.size(), 1u);
    // After the set name come level, moves, balls inserted and pushes: one walking step and two
    // pushes make 3 moves, 1 ball and 2 pushes, stored with level 2 already reached.
    EXPECT_EQ(atPause[0], (players::PlayerRecord{"Ola", "Tervasol1-1", 2, 3, 1, 2}));
    EXPECT_EQ(Caption("LStatus2"), "Level: 2/2");
    EXPECT_TRUE(Game().state.playAllowed);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    // The second board is six tiles wide, so x = 175 + 471 / 2 = 410.
    EXPECT_EQ(Game().placement.boardOrigin.x, 175 + (615 - 6 * 24) / 2);
    EXPECT_EQ(sound.cues, (std::vector<core::Cue>{core::Cue::Wstawil, core::Cue::Nowa}));
}

TEST_F(PlayTest, FinishingTheSetShowsTheEndStatisticsAndForgetsThePlayer) {
    Start();
    EnterNewPlayer("Ola");
    OpenMenu();  // opened during a registered game, the menu enables the statistics entry
    // This closes the menu again, since arrows do not move the keeper while it is open.
    ClickOn("LMenuKlik");
    std::string title;
    std::string text;
    // The statistics come up while the last arrow is being handled, so this hook has to read their
    // texts and close them before the test can go on.
    backend->OnIdle = [&] {
        render::TFStatystyka& statistics = window->Statistics();
        title = statistics.Form().Find<ui::Label>("LStatystyka").Caption();
        text = statistics.Form().Find<ui::Label>("LStatystykaDane").Caption();
        ui::Control& close = statistics.Form().Find<ui::Control>("BStatystykaClose");
        const ui::Point p = close.FormOrigin();
        backend->Click(statistics.Form(), p.x + 4, p.y + 4);
    };
    // Three presses solve level 1 and two solve level 2. The totals run across the set: 5 moves, 2
    // + 2 pushes and 2 balls.
    for (int i = 0; i < 5; ++i) {
        Key(ui::vk::kRight);
    }
    EXPECT_EQ(title, "   Statystyka - Koniec gry");
    EXPECT_EQ(text, "Player: Ola\rName: Test set\rLavel: 2\rMoves: 5\rPushes: 4\rBalls: 2");
    EXPECT_TRUE(ReadPlayers().empty());
    EXPECT_FALSE(Game().state.playAllowed);
    EXPECT_EQ(sound.cues.back(), core::Cue::KoniecZestawu);
    EXPECT_FALSE(window->Statistics().Form().Visible());

    // The entry keeps that state, so the last statistics can be seen again; restart and undo are closed.
    OpenMenu();
    EXPECT_TRUE(Named("LNStatystyka").Enabled());
    EXPECT_FALSE(Named("LGraRestart").Enabled());
    EXPECT_FALSE(Named("LGraCofnij").Enabled());
}

TEST_F(PlayTest, AnErrorInACommandIsShownAndPlayGoesOn) {
    Start();
    EnterNewPlayer("Ola");
    // Restart reads the level from the set file again, so removing the file makes the command fail
    // while the board in play stays usable.
    std::filesystem::remove(folder.File("Levels/Tervasol1-1.slc"));
    Key(ui::vk::Letter('R'), ui::Shift::Alt);
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_NE(backend->MessageBoxes()[0].text.find("Tervasol1-1"), std::string::npos);
    Key(ui::vk::kRight);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
}

TEST_F(PlayTest, ALevelSetErrorIsShownInTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        const char* before;  // the words before the set file's path
    };
    for (const Case& c : {Case{1, "Cannot open level set file "},
                          Case{0, "Nie mo\xC5\xBCna otworzy\xC4\x87 pliku zestawu "}}) {
        // Each round starts its own game, so the previous window and application must be gone
        // first.
        TearDown();
        WriteSet("Tervasol1-1", kTwoLevels);
        // Ola from the previous round would still be listed, and a duplicate name is refused.
        std::filesystem::remove(folder.File("Players.dat"));
        players::StartRecord record;
        record.language = c.language;
        // The language has to be on disk before Start, which takes it from this record.
        WriteStart(record);
        Start();
        EnterNewPlayer("Ola");
        std::filesystem::remove(folder.File("Levels/Tervasol1-1.slc"));
        Key(ui::vk::Letter('R'), ui::Shift::Alt);
        ASSERT_EQ(backend->MessageBoxes().size(), 1u) << c.language;
        EXPECT_EQ(backend->MessageBoxes()[0].text, c.before + Game().settings.LevelSetPath());
    }
}

}  // namespace
}  // namespace bp::shell::testing
