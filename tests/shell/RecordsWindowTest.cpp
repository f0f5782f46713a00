// Best results, redo and replay through the window: the added keys, the banner during the pause after a
// solve, the records view, a visit to a solved level, the replay, and the data files beside them.
#include <filesystem>

#include "ShellFixture.h"
#include "players/BestResults.h"
#include "text/Message.h"
#include "text/TextTable.h"

namespace bp::shell::testing {
namespace {

using text::TextId;

// The banner's and the view's words, from the text table.
std::string Word(TextId id, std::int32_t language = text::kEnglish) {
    return std::string(text::Text(id, language));
}
std::string Counted(TextId id, std::int32_t number, std::int32_t language = text::kEnglish) {
    return text::Render(text::Message(id).WithNumber(number), language);
}

class RecordsWindowTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        WriteBytes(folder.File("Levels/Tervasol1-1.par"), "# test par\n1 2 proven\n2 1 best\n");
    }
    SolvedBanner& Banner() { return Named<SolvedBanner>("PWynik"); }
    RecordsView& View() { return Named<RecordsView>("PRekordy"); }
    std::vector<players::LevelBest> RecordsOnDisk() {
        players::BestResults book;
        book.filePath = folder.File("Records.dat");
        players::LoadBestResults(book);
        return book.entries;
    }
    // Level 1 ("#@ $ .#"): "rRR" solves it; "rlrRR" is a longer line with the same pushes.

    // Solves level 1, replays it from the records view and presses a key while the replay lets events
    // run after its first step. Gives the number of pauses the replay made.
    int ReplayPressingAtTheFirstStep(std::uint16_t key, ui::ShiftState shift) {
        Start();
        EnterNewPlayer("Ola");
        Keys("rRR");
        Key(ui::vk::kF2);
        Key(ui::vk::kUp);
        Key(ui::vk::kReturn);
        int sleeps = 0;
        backend->onSleep = [&](int) {
            if (++sleeps == 1) {
                backend->KeyDown(Main(), key, shift);
            }
        };
        Key(ui::vk::kF3);
        backend->onSleep = nullptr;
        return sleeps;
    }
};

TEST_F(RecordsWindowTest, CtrlZUndoesCtrlYAndCtrlShiftZRedoAndOtherCombinationsDoNothing) {
    Start();
    EnterNewPlayer("Ola");
    Keys("rR");
    const kernel::Board twoSteps = Game().board;
    Key(ui::vk::Letter('Z'), ui::Shift::Ctrl);
    Key(ui::vk::Letter('Z'), ui::Shift::Ctrl);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    Key(ui::vk::Letter('Y'), ui::Shift::Ctrl);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    Key(ui::vk::Letter('Z'), ui::Shift::Ctrl | ui::Shift::Shift);
    EXPECT_EQ(Game().board, twoSteps);
    EXPECT_EQ(Game().state.journalCount, 2);

    Key(ui::vk::kBack);
    for (const auto& [key, shift] :
         {std::pair{'Y', ui::ShiftState(ui::Shift::Alt)}, std::pair{'Z', ui::ShiftState()},
          std::pair{'Y', ui::ShiftState()}, std::pair{'Z', ui::Shift::Alt | ui::Shift::Ctrl},
          std::pair{'E', ui::ShiftState(ui::Shift::Ctrl)}, std::pair{'R', ui::ShiftState(ui::Shift::Ctrl)},
          std::pair{'R', ui::Shift::Alt | ui::Shift::Shift}}) {
        const bool effects = Game().settings.EffectsOn;
        Key(ui::vk::Letter(key), shift);
        EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2})) << key;
        EXPECT_EQ(Game().state.redo.size(), 1u) << key;
        EXPECT_EQ(Game().settings.EffectsOn, effects) << key;
    }
    // With a panel over the board the added keys leave the board alone.
    OpenMenu();
    ClickOn("LGraczNew");
    Key(ui::vk::Letter('Y'), ui::Shift::Ctrl);
    Key(ui::vk::kF2);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    EXPECT_FALSE(View().Visible());
    Key(ui::vk::kEscape);

    Keys("r");  // a new move: nothing is left to redo
    Key(ui::vk::Letter('Y'), ui::Shift::Ctrl);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{4, 2}));
    EXPECT_TRUE(Game().state.redo.empty());
}

TEST_F(RecordsWindowTest, TheBannerShowsTheSolveBestAndParDuringThePauseInTheSkinsListColours) {
    Start();
    EnterNewPlayer("Ola");
    bool shownDuringPause = false;
    std::vector<BannerRow> rows;
    ui::Color inside{};
    ui::Color expectedBack = Named("MKontynuacjaGracz").BackColor();
    backend->onSleep = [&](int ms) {
        if (ms == 1500) {
            shownDuringPause = Banner().Showing();
            rows = Banner().Rows();
            const ui::Point o = Banner().FormOrigin();
            inside = Shown({o.x + 5, o.y + Banner().Height() - 5});
        }
    };
    Keys("rRR");
    backend->onSleep = nullptr;
    EXPECT_TRUE(shownDuringPause);
    EXPECT_EQ(inside, expectedBack);
    ASSERT_GE(rows.size(), 6u);
    EXPECT_EQ(rows[0].label, Counted(TextId::LevelSolved, 1));
    EXPECT_EQ(rows[2], (BannerRow{Word(TextId::ThisSolve), "3", "2", "", false}));
    EXPECT_EQ(rows[3], (BannerRow{Word(TextId::FewestPushes), "3", "2", "", false}));
    EXPECT_EQ(rows[5], (BannerRow{Word(TextId::Par), "", "2", Word(TextId::ParMet), false}));
    // The next level has started: the banner went with the solved board.
    EXPECT_EQ(Game().state.currentLevel, 2);
    EXPECT_FALSE(Banner().Visible());
}

// Where the banner stands in the 615 x 425 board area: in a free band below or above the board when one
// holds it, so the solved board stays whole in view; otherwise against the edge with more room.
TEST(BannerPlacementTest, TheSolvedBoardStaysInViewWhereTheAreaHasRoom) {
    const ui::Rect area{175, 110, 615, 425};
    struct Case {
        const char* what;
        ui::Rect board;
        int height;
        int top;
    };
    const Case cases[] = {
        {"a small board: centred in the band below", {400, 250, 168, 72}, 128, 322 + (213 - 128) / 2},
        {"a board low in the area: the band above", {300, 380, 168, 150}, 128, 110 + (270 - 128) / 2},
        {"a tall board, more room below: the bottom edge", {250, 150, 432, 336}, 146, 535 - 146},
        {"a tall board, more room above: the top edge", {250, 190, 432, 336}, 146, 110},
    };
    for (const Case& c : cases) {
        const int top = BannerTop(c.height, area, c.board);
        EXPECT_EQ(top, c.top) << c.what;
        const bool bandHoldsIt =
            area.Bottom() - c.board.Bottom() >= c.height + 8 || c.board.top - area.top >= c.height + 8;
        if (bandHoldsIt) {
            EXPECT_TRUE(top >= c.board.Bottom() || top + c.height <= c.board.top) << c.what;
        }
    }
}

// After a solve that leads to no next level (anonymous play, the last level of a set), the banner stays
// over the board until any key or any click on the board.
TEST_F(RecordsWindowTest, AKeyOrAClickDismissesTheBannerOfAnAnonymousSolve) {
    struct Case {
        const char* what;
        std::function<void()> dismiss;
    };
    const Case cases[] = {
        {"a letter", [this] { Key(ui::vk::Letter('Q')); }},
        {"an arrow", [this] { Key(ui::vk::kLeft); }},
        {"a click on the banner", [this] { ClickAt(CentreOf(Banner())); }},
        {"a click on the board",
         [this] {
             ClickAt(CellPoint({2, 2}, 5, 5));
         }},
    };
    for (const Case& c : cases) {
        Start();
        OpenMenu();
        ClickOn("LNUstawienia");
        ClickOn("BUstawieniaWprowadz");  // an anonymous game of the set
        Keys("rRR");
        ASSERT_TRUE(Banner().Visible()) << c.what;
        EXPECT_FALSE(Game().state.playAllowed);
        c.dismiss();
        EXPECT_FALSE(Banner().Visible()) << c.what;
        TearDown();
    }
}

TEST_F(RecordsWindowTest, BannerTextsInBothLanguagesWithUnprovenParNewBestAndHints) {
    core::SolveSummary summary;
    summary.level = 4;
    summary.moves = 30;
    summary.pushes = 9;
    summary.registered = true;
    summary.fewestPushes = players::ResultOfLine("RRRRRRRRR", 0);
    summary.fewestMoves = players::ResultOfLine("rrRRRRRRRR", 0);
    summary.outcome = {true, false, false};
    summary.par = levels::Par{8, false};
    summary.hints = 2;
    const auto english = BannerRows(summary, 1);
    ASSERT_EQ(english.size(), 7u);
    EXPECT_EQ(english[3].remark, Word(TextId::NewBest));
    EXPECT_EQ(english[4].remark, "");
    EXPECT_EQ(english[5], (BannerRow{Word(TextId::Par), "", "8?", "", false}));
    EXPECT_EQ(english[6].label, Counted(TextId::Hints, 2));
    const auto polish = BannerRows(summary, text::kPolish);
    EXPECT_EQ(polish[0].label, Counted(TextId::LevelSolved, 4, text::kPolish));
    EXPECT_EQ(polish[5].label, Word(TextId::Par, text::kPolish));
    EXPECT_EQ(polish[6].label, Counted(TextId::Hints, 2, text::kPolish));

    summary.registered = false;
    summary.hints = 0;
    summary.par.reset();
    const auto anonymous = BannerRows(summary, 1);
    ASSERT_EQ(anonymous.size(), 4u);
    EXPECT_EQ(anonymous[3].label, Word(TextId::KeptForRegistered));

    // A level of no set has no number the banner could name.
    summary.loose = true;
    EXPECT_EQ(BannerRows(summary, 1)[0].label, "Level solved");
    EXPECT_EQ(BannerRows(summary, text::kPolish)[0].label,
              "Poziom uko\xF1"
              "czony");
}

TEST_F(RecordsWindowTest, RecordsViewListsTheLevelsAndClosesWithEscEnterOrAClick) {
    Start();
    EnterNewPlayer("Ola");
    Keys("rlrRR");  // level 1 the long way
    Key(ui::vk::kF2);
    ASSERT_TRUE(View().Visible());
    const RecordsContent& content = View().Content();
    EXPECT_EQ(content.title, Word(TextId::RecordsTitle) + " - Ola - Test set");
    ASSERT_EQ(content.lines.size(), 2u);
    EXPECT_EQ(content.lines[0].fewestPushes, "2 (5)");
    EXPECT_EQ(content.lines[0].fewestMoves, "5 (2)");
    EXPECT_EQ(content.lines[0].par, "2");
    EXPECT_TRUE(content.lines[0].solved);
    EXPECT_EQ(content.lines[1].fewestPushes, "-");
    EXPECT_EQ(content.lines[1].par, "1?");
    EXPECT_TRUE(content.lines[1].reached);
    EXPECT_EQ(View().ChosenLevel(), 2);

    Key(ui::vk::kRight);  // the view takes the keys: the keeper stays
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    Key(ui::vk::kEscape);
    EXPECT_FALSE(View().Visible());
    Key(ui::vk::kF2);
    Key(ui::vk::kReturn);
    EXPECT_FALSE(View().Visible());
    EXPECT_EQ(Game().state.currentLevel, 2);
    Key(ui::vk::kF2);
    ClickAt(CentreOf(View()));
    EXPECT_FALSE(View().Visible());
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));  // the click did not walk
}

TEST_F(RecordsWindowTest, AVisitFromTheRecordsViewKeepsTheShorterLineAndReplayShowsIt) {
    Start();
    EnterNewPlayer("Ola");
    Keys("rlrRR");
    const auto playersAfterLevel1 = ReadBytes(folder.File("Players.dat"));
    Key(ui::vk::kF2);
    Key(ui::vk::kUp);
    EXPECT_EQ(View().ChosenLevel(), 1);
    Key(ui::vk::kReturn);
    EXPECT_EQ(Game().state.currentLevel, 1);
    EXPECT_EQ(Caption("LStatus2"),
              text::Render(text::Message(TextId::StatusLevel).WithNumber(1).WithNumber(2), text::kEnglish));
    Keys("rRR");
    EXPECT_EQ(Game().state.currentLevel, 2);
    EXPECT_EQ(ReadBytes(folder.File("Players.dat")), playersAfterLevel1);
    ASSERT_EQ(RecordsOnDisk().size(), 1u);
    EXPECT_EQ(RecordsOnDisk()[0].fewestMoves.line, "rRR");

    // Back on level 1 for the replay: the keeper walks the best line, then the level starts again.
    Key(ui::vk::kF2);
    Key(ui::vk::kUp);
    Key(ui::vk::kReturn);
    std::vector<kernel::CellPos> keeper;
    backend->onSleep = [&](int) { keeper.push_back(Game().board.keeper); };
    Key(ui::vk::kF3);
    backend->onSleep = nullptr;
    EXPECT_EQ(keeper, (std::vector<kernel::CellPos>{{3, 2}, {4, 2}, {5, 2}, {5, 2}}));
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    EXPECT_EQ(RecordsOnDisk().size(), 1u);
    EXPECT_EQ(RecordsOnDisk()[0].fewestMoves.line, "rRR");
}

TEST_F(RecordsWindowTest, F3InTheRecordsViewReplaysTheChosenSolvedLevel) {
    Start();
    EnterNewPlayer("Ola");
    Keys("rlrRR");
    Key(ui::vk::kF2);
    Key(ui::vk::kUp);
    std::vector<kernel::CellPos> keeper;
    backend->onSleep = [&](int) { keeper.push_back(Game().board.keeper); };
    Key(ui::vk::kF3);
    backend->onSleep = nullptr;
    EXPECT_FALSE(View().Visible());
    EXPECT_EQ(keeper, (std::vector<kernel::CellPos>{{3, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {5, 2}}));
    EXPECT_EQ(Game().state.currentLevel, 1);  // the visit goes on after the replay
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    Keys("rRR");
    EXPECT_EQ(Game().state.currentLevel, 2);
}

TEST_F(RecordsWindowTest, AKeyStopsTheReplayAndNothingMoves) {
    EXPECT_EQ(ReplayPressingAtTheFirstStep(ui::vk::kDown, {}), 1);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{2, 2}));
    EXPECT_EQ(Game().board.Code({4, 2}), kernel::CellCode::Ball);
    EXPECT_FALSE(Game().replay.running);
}

TEST_F(RecordsWindowTest, AltXDuringTheReplayEndsTheGameAtOnce) {
    const int sleeps = ReplayPressingAtTheFirstStep(ui::vk::Letter('X'), ui::Shift::Alt);
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(Game().replay.running);
    EXPECT_EQ(sleeps, 1);  // no further step and no closing pause
}

TEST_F(RecordsWindowTest, F3DoesNothingOnAnUnsolvedLevelAndAnonymousPlayKeepsNoRecords) {
    Start();
    EnterNewPlayer("Ola");
    Keys("r");
    Key(ui::vk::kF3);
    EXPECT_EQ(Game().board.keeper, (kernel::CellPos{3, 2}));
    OpenMenu();
    ClickOn("LGraczLosowo");
    Keys("rRR");
    Key(ui::vk::kF2);
    EXPECT_TRUE(View().Content().hallOfFame);  // with no player in play F2 shows everyone's best
    EXPECT_TRUE(RecordsOnDisk().empty());
}

// Players who finish the set leave the list but keep their results: F2 with no player in play shows each
// level's best of everyone, with who made it and when, and offers nothing to play. Removing a player with
// Alt+click still removes theirs.
TEST_F(RecordsWindowTest, FinishedPlayersResultsStandInTheHallOfFame) {
    Start();
    const auto finish = [this](const std::string& name, const std::string& firstLine, std::int32_t day) {
        Game().Today = [day] { return day; };
        EnterNewPlayer(name);
        backend->OnIdle = [this] {  // closes the statistics shown at the end of the set
            const ui::Control& close = window->Statistics().Form().Find<ui::Control>("BStatystykaClose");
            const ui::Point p = close.FormOrigin();
            backend->Click(window->Statistics().Form(), p.x + 4, p.y + 4);
        };
        Keys(firstLine);
        Keys("RR");
        backend->OnIdle = nullptr;
    };
    finish("Ola", "rlrRR", 20261201);
    finish("Ewa", "rRR", 20261202);
    EXPECT_TRUE(ReadPlayers().empty());
    EXPECT_EQ(RecordsOnDisk().size(), 4u);

    // Iza solves the first level as well as Ewa, a day later, and is then removed.
    Game().Today = [] { return 20261203; };
    EnterNewPlayer("Iza");
    Keys("rRR");
    TearDown();
    Start();  // the results outlive a restart
    OpenMenu();
    ClickOn("LGraczKontynuacja");
    const ui::Point iza = Named("MKontynuacjaGracz").FormOrigin();
    backend->MouseDown(Main(), iza.x + 20, iza.y + 6, ui::MouseButton::Left, ui::Shift::Alt);
    backend->MouseUp(Main(), iza.x + 20, iza.y + 6, ui::MouseButton::Left, ui::Shift::Alt);
    app->ProcessMessages();
    EXPECT_TRUE(ReadPlayers().empty());
    for (const players::LevelBest& entry : RecordsOnDisk()) {
        EXPECT_NE(entry.player, "Iza");
    }
    EXPECT_EQ(RecordsOnDisk().size(), 4u);

    Key(ui::vk::kEscape);
    Key(ui::vk::kF2);  // no level in play yet
    EXPECT_TRUE(View().Content().hallOfFame);
    const std::int32_t language = Game().settings.Language;  // Polish from the second start on
    EXPECT_EQ(View().Content().note, Word(TextId::NoLevel, language));
    Key(ui::vk::kEscape);
    OpenMenu();
    ClickOn("LNUstawienia");
    ClickOn("BUstawieniaWprowadz");  // an anonymous game of the set
    const kernel::Board start = Game().board;
    Key(ui::vk::kF2);
    const RecordsContent& hall = View().Content();
    EXPECT_TRUE(hall.hallOfFame);
    EXPECT_EQ(hall.title, Word(TextId::HallOfFameTitle, language) + " - Test set");
    ASSERT_EQ(hall.lines.size(), 2u);
    const auto by = [](const RecordsLine& l) {
        return std::vector<std::string>{l.fewestPushes, l.pushesBy, l.date,
                                        l.fewestMoves,  l.movesBy,  l.movesDate};
    };
    // Ewa's line has fewer moves; of equal solves the earlier one stands.
    EXPECT_EQ(by(hall.lines[0]),
              (std::vector<std::string>{"2 (3)", "Ewa", "2026-12-02", "3 (2)", "Ewa", "2026-12-02"}));
    EXPECT_EQ(by(hall.lines[1]),
              (std::vector<std::string>{"2 (2)", "Ola", "2026-12-01", "2 (2)", "Ola", "2026-12-01"}));
    Key(ui::vk::kDown);
    Key(ui::vk::kReturn);  // closes, and plays nothing
    EXPECT_FALSE(View().Visible());
    EXPECT_EQ(Game().state.currentLevel, 1);
    EXPECT_EQ(Game().board, start);
}

TEST_F(RecordsWindowTest, ADamagedRecordsFileIsReportedInTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        const char* expected;  // title: text, as the screen shows them; the title is Polish in both
    };
    for (const Case& c :
         {Case{1,
               "Błąd: The file Records.dat was damaged: its complete entries were kept, and a copy of the "
               "file was saved as Records.dat.bak"},
          Case{0,
               "Błąd: Plik Records.dat był uszkodzony: zachowano pełne wpisy, a kopię pliku zapisano jako "
               "Records.dat.bak"}}) {
        TearDown();
        std::filesystem::remove(folder.File("Records.dat.bak"));
        WriteBytes(folder.File("Records.dat"), "BPRECORDS\x01\x03Ola");
        players::StartRecord record;
        record.language = c.language;
        WriteStart(record);
        Start();
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.expected}) << "language " << c.language;
    }
}

TEST_F(RecordsWindowTest, DataFilesStayAsTheGameWritesThemAndADamagedRecordsFileIsReportedOnce) {
    WriteBytes(folder.File("Records.dat"), "BPRECORDS\x01\x03Ola");
    Start();
    ASSERT_EQ(MessageTexts().size(), 1u);
    const std::string start = ReadBytes(folder.File("Start.dat"));
    EnterNewPlayer("\xC5\x81ucja");  // typed as UTF-8, kept as Windows-1250
    Keys("rlrRR");
    Key(ui::vk::kF2);
    Key(ui::vk::kUp);
    Key(ui::vk::kReturn);
    Keys("rRR");
    // Closed from outside in the middle of another visit, after a replay: the progress stored is the
    // player's own.
    Key(ui::vk::kF2);
    Key(ui::vk::kUp);
    Key(ui::vk::kReturn);
    Keys("r");
    Key(ui::vk::kF3);
    Keys("r");
    backend->RequestClose();
    app->ProcessMessages();

    EXPECT_EQ(ReadBytes(folder.File("Start.dat")), start);
    // Exactly the bytes the game writes without records: level 2 reached with the first solve's totals.
    EXPECT_EQ(ReadPlayers(), (std::vector<players::PlayerRecord>{{"\xA3ucja", "Tervasol1-1", 2, 5, 1, 2}}));
    EXPECT_EQ(ReadBytes(folder.File("Records.dat.bak")), std::string("BPRECORDS\x01\x03Ola"));
    ASSERT_EQ(RecordsOnDisk().size(), 1u);
    EXPECT_EQ(RecordsOnDisk()[0].player, "\xA3ucja");
    EXPECT_EQ(MessageTexts().size(), 1u);
}

}  // namespace
}  // namespace bp::shell::testing
