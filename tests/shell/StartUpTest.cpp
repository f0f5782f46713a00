// Program start and its ends: the first start, the start file's settings, the skins, and the ways out.
#include <iostream>
#include <sstream>

#include "ShellFixture.h"
#include "players/BestResults.h"

namespace bp::shell::testing {
namespace {

TEST_F(ShellTest, FirstStartWithoutStartFileSpeaksEnglishAndWritesTheDefaultRecord) {
    Start();
    EXPECT_EQ(Caption("LNGra"), "Game");
    EXPECT_EQ(Caption("LNUstawienia"), "Options");
    EXPECT_EQ(Named<ui::Edit>("ENowyGracz").Text(), "Anonimus");
    const auto expected = players::EncodeStartRecord(players::StartRecord{});
    EXPECT_EQ(ReadBytes(folder.File("Start.dat")), std::string(expected.begin(), expected.end()));
    EXPECT_TRUE(std::filesystem::exists(folder.File("Players.dat")));
    EXPECT_EQ(ReadPlayers().size(), 0u);
    EXPECT_EQ(sound.trackListsBuilt, 1);
    EXPECT_TRUE(backend->MessageBoxes().empty());

    // The window covers the work area and the face is centred in it; no level is started.
    EXPECT_EQ(Main().BoundsRect(), (ui::Rect{0, 0, 1024, 768}));
    EXPECT_EQ(Named("PTlo").BoundsRect(), (ui::Rect{112, 98, 800, 572}));
    EXPECT_FALSE(Game().state.playAllowed);
    EXPECT_FALSE(Game().state.levelLoaded);
    EXPECT_EQ(Named<ui::ListBox>("MUstawieniaZestawy").Items(), std::vector<std::string>{"Tervasol1-1"});
    EXPECT_EQ(Named<ui::ListBox>("mUstawieniaSkorka").Items(),
              (std::vector<std::string>{"Air", "Floor", "Snake"}));
}

TEST_F(ShellTest, StartFileGivesLanguageAndSkinButNeverMusic) {
    players::StartRecord record;
    record.language = 0;
    record.skin = 2;
    record.music = 1;
    record.effects = 0;
    WriteStart(record);
    Start();
    EXPECT_EQ(Caption("LNGra"), "Gra");
    EXPECT_EQ(Caption("LPodajImie"), "Podaj swoje imi\xEA");
    EXPECT_EQ(Game().settings.SkinIndex, 2);
    EXPECT_FALSE(Game().settings.MusicOn);
    EXPECT_FALSE(Game().settings.EffectsOn);
    // The Floor layout places the menu hotspot and the status bar.
    EXPECT_EQ(Named("LMenuKlik").BoundsRect(), (ui::Rect{33, 209, 94, 20}));
    EXPECT_EQ(Named("PStatus").BoundsRect(), (ui::Rect{18, 535, 765, 27}));
    // ... and its colours: white text, dark-brown button faces.
    EXPECT_EQ(Named("LStatus1").FontColor(), ui::colors::kWhite);
    EXPECT_EQ(Named("BWprowadzNowyGracz").BackColor(), (ui::Color{81, 75, 74}));
}

TEST_F(ShellTest, SkinNumberBeyondTheListFallsBackToAirAndRecordsIt) {
    players::StartRecord record;
    record.skin = 7;
    WriteStart(record);
    Start();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Błąd: Błąd otwarcia pliku ze danymi o skinie"});
    EXPECT_EQ(Game().settings.SkinIndex, 1);
    const std::string bytes = ReadBytes(folder.File("Start.dat"));
    ASSERT_EQ(bytes.size(), players::kStartRecordSize);
    EXPECT_EQ(players::DecodeStartRecord(reinterpret_cast<const std::uint8_t*>(bytes.data())).skin, 1);
    EXPECT_EQ(Named("LMenuKlik").BoundsRect(), (ui::Rect{18, 121, 94, 20}));
}

TEST_F(ShellTest, AirSkinPaintsFaceBoardBackgroundAndTileSheets) {
    Start();
    const ui::Bitmap face = BuiltinPicture("tloSamolot", 800, 572);
    const ui::Point o = Named("ImTlo").FormOrigin();
    for (const ui::Point p : {ui::Point{0, 0}, ui::Point{400, 300}, ui::Point{799, 571}}) {
        EXPECT_EQ(Shown({o.x + p.x, o.y + p.y}), face.Pixel(p.x, p.y)) << p.x << "," << p.y;
    }
    EXPECT_EQ(Game().boardArea, (core::PixelPos{175, 110}));
}

// The menu's picture lies over the face's top-left corner, the new player's over the menu's; the panel
// pictures are drawn when first shown, from the face as it was when the skin was loaded.
TEST_F(ShellTest, BuiltInPanelPicturesLieOverTheFaceCornerInTheirOrder) {
    Start();
    const ui::Bitmap face = BuiltinPicture("tloSamolot", 800, 572);
    const ui::Bitmap menu = BuiltinPicture("MenuKrotkie", 105, 224);
    const ui::Bitmap newPlayer = BuiltinPicture("SamTloNewGracz", 104, 155);
    const ui::Bitmap settings = BuiltinPicture("MenuUstawienia", 224, 224);

    OpenMenu();
    const ui::Point menuOrigin = Named("ImMenuDlugie").FormOrigin();
    EXPECT_EQ(Shown({menuOrigin.x + 3, menuOrigin.y + 3}), menu.Pixel(3, 3));

    struct Case {
        const char* surface;
        ui::Point p;
        const ui::Bitmap& source;
    };
    const Case cases[] = {
        {"ImMenuDlugie", {10, 10}, menu},     {"ImMenuDlugie", {120, 10}, face},
        {"ImMenuDlugie", {10, 300}, face},    {"ImKontynuacjaGracz", {50, 200}, menu},
        {"ImNowyGracz", {10, 10}, newPlayer}, {"ImNowyGracz", {50, 200}, menu},
        {"ImNowyGracz", {120, 300}, face},    {"ImUstawienia", {100, 100}, settings},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Named<ui::Image>(c.surface).Picture().Pixel(c.p.x, c.p.y), c.source.Pixel(c.p.x, c.p.y))
            << c.surface << " " << c.p.x << "," << c.p.y;
    }
    EXPECT_EQ(window->Statistics().Form().Find<ui::Image>("ImStatystyka").Picture().Pixel(7, 9),
              settings.Pixel(7, 9));
}

TEST_F(ShellTest, BuiltInOuterBackgroundIsTheStripsMiddleBandInColumns) {
    const ui::Bitmap strip = BuiltinPicture("tloGlowneSamolot", 50, 1024);
    workArea = {0, 0, 1280, 984};
    Start();
    EXPECT_EQ(Named("PTlo").BoundsRect(), (ui::Rect{240, 206, 800, 572}));
    EXPECT_EQ(Shown({0, 0}), strip.Pixel(0, 20));
    EXPECT_EQ(Shown({1279, 983}), strip.Pixel(29, 1003));
    EXPECT_EQ(Shown({130, 500}), strip.Pixel(30, 520));

    // A window taller than the strip is left unpainted by the built-in skins.
    window.reset();
    app.reset();
    workArea = {0, 0, 1280, 1100};
    Start();
    EXPECT_EQ(Shown({0, 0}), ui::colors::kBlack);
}

TEST_F(ShellTest, AnErrorDuringStartUpIsShownAndEndsItAtThatStep) {
    std::filesystem::create_directories(folder.File("Players.dat"));  // cannot be read as the registry
    auto owned = std::make_unique<WatchedBackend>();
    backend = owned.get();
    app = std::make_unique<ui::Application>(std::move(owned));
    window = std::make_unique<TFGlowny>(*app, folder.Folder(), sound);
    backend->OnIdle = [&] {
        app->Terminate();
        backend->PostUserEvent(12345);
    };
    app->Run();
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_FALSE(backend->MessageBoxes()[0].text.empty());
    EXPECT_EQ(Caption("LNGra"), "Game");                             // the captions came before the registry
    EXPECT_EQ(Named<ui::ListBox>("MUstawieniaZestawy").Count(), 0);  // the set list after it did not
    EXPECT_EQ(sound.trackListsBuilt, 0);
    EXPECT_TRUE(Main().Visible());
}

// Starts the program with a hook that looks at the world while each message box is on screen.
class StartUpFiles : public ShellTest {
  protected:
    void StartWatchingBoxes(std::function<void(const HeadlessBackend::MessageRecord&)> onBox) {
        auto owned = std::make_unique<WatchedBackend>();
        backend = owned.get();
        backend->SetWorkArea(workArea);
        backend->OnMessageBox = std::move(onBox);
        app = std::make_unique<ui::Application>(std::move(owned));
        window = std::make_unique<TFGlowny>(*app, folder.Folder(), sound);
        backend->OnIdle = [&] {
            app->Terminate();
            backend->PostUserEvent(12345);
        };
        app->Run();
    }
};

TEST_F(StartUpFiles, DamagedPlayersFileIsCopiedBeforeTheNoticeSaysSo) {
    const auto record = players::EncodePlayerRecord({"Ola", "Tervasol1-1", 1, 0, 0, 0});
    const std::string damaged = std::string(record.begin(), record.end()) + "tail";
    WriteBytes(folder.File("Players.dat"), damaged);
    bool copyShown = false;
    StartWatchingBoxes(
        [&](const auto&) { copyShown = ReadBytes(folder.File("Players.dat.bak")) == damaged; });
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_NE(backend->MessageBoxes()[0].text.find("Players.dat.bak"), std::string::npos);
    EXPECT_TRUE(copyShown);
    EXPECT_EQ(Game().registry.PlayerCount(), 1);
}

TEST_F(StartUpFiles, DataFileErrorsNameTheFileInTheCaptionsLanguage) {
    struct Case {
        const char* file;
        std::int32_t language;  // of the start record; no record (a folder) leaves English
        const char* expected;
    };
    for (const Case& c : {Case{"Players.dat", 1, "Cannot read the file %: it is a folder, not a file"},
                          Case{"Players.dat", 0, "Nie można odczytać pliku %: to jest folder, a nie plik"},
                          Case{"Start.dat", -1,
                               "The settings cannot be read or kept: Cannot read the file %: it is a folder, "
                               "not a file\rThe game starts with the default settings, and they will not "
                               "be kept."}}) {
        TearDown();
        std::filesystem::remove_all(folder.File("Players.dat"));
        std::filesystem::remove_all(folder.File("Start.dat"));
        if (c.language >= 0) {
            players::StartRecord record;
            record.language = c.language;
            WriteStart(record);
        }
        std::filesystem::create_directories(folder.File(c.file));
        StartWatchingBoxes(nullptr);
        std::string expected = c.expected;
        expected.replace(expected.find('%'), 1, folder.File(c.file));
        ASSERT_EQ(backend->MessageBoxes().size(), 1u) << c.file;
        EXPECT_EQ(backend->MessageBoxes()[0].text, expected);
    }
}

// A start file that can be neither read nor made does not stop the start: the whole window starts up
// with the default settings, and one box says they will not be kept.
TEST_F(StartUpFiles, AStartFileThatCannotBeReadOrMadeLeavesTheDefaultsAndSaysSo) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        std::function<void(const std::string& path)> make;
        const char* reason;  // in the box's text
    };
    const Case cases[] = {
        {"a folder", [](const std::string& path) { fs::create_directories(path); }, "it is a folder"},
        {"a loop of links", [](const std::string& path) { fs::create_symlink("Start.dat", path); },
         "Start.dat"},
        {"a link into a missing folder",
         [](const std::string& path) { fs::create_symlink("gone/Start.dat", path); }, "Start.dat"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        fs::remove_all(folder.File("Start.dat"));
        c.make(folder.File("Start.dat"));
        StartWatchingBoxes(nullptr);

        ASSERT_EQ(backend->MessageBoxes().size(), 1u);
        const std::string& text = backend->MessageBoxes()[0].text;
        EXPECT_EQ(text.rfind("The settings cannot be read or kept: ", 0), 0u) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find("\rThe game starts with the default settings"), std::string::npos) << text;
        // Start-up went on to its end: captions, players, level sets, music; the face is painted.
        EXPECT_EQ(Caption("LNGra"), "Game");
        EXPECT_EQ(Named<ui::ListBox>("MUstawieniaZestawy").Items(), std::vector<std::string>{"Tervasol1-1"});
        EXPECT_EQ(sound.trackListsBuilt, 1);
        EXPECT_TRUE(fs::exists(folder.File("Players.dat")));
        EXPECT_EQ(Game().settings.SkinIndex, 1);
        EXPECT_NE(backend->Screen(Main()).Pixel(512, 380), ui::colors::kBlack);
        sound = RecordingSound{};
    }
}

TEST_F(ShellTest, SystemCloseStoresTheProgressWhileAltXDoesNot) {
    for (const bool systemClose : {true, false}) {
        SCOPED_TRACE(systemClose ? "system close" : "Alt+X");
        WritePlayers({});
        Start();
        EnterNewPlayer("Ola");
        Key(ui::vk::kRight);
        ASSERT_EQ(Game().state.moveCount, 1);
        if (systemClose) {
            backend->RequestClose(Main().Window());
        } else {
            backend->KeyDown(Main(), ui::vk::Letter('X'), ui::Shift::Alt);
        }
        app->ProcessMessages();
        EXPECT_TRUE(app->Terminated());
        const auto players = ReadPlayers();
        ASSERT_EQ(players.size(), 1u);
        EXPECT_EQ(players[0].moves, systemClose ? 1 : 0);
        EXPECT_EQ(sound.trackListsFreed, systemClose ? 1 : 0);
        window.reset();
        app.reset();
        sound = RecordingSound{};
    }
}

// A close from outside whose store fails ends all the same, at once: no box waits for an answer that
// may never come, standard error says why, and the program's exit code will tell.
TEST_F(ShellTest, SystemCloseThatCannotStoreEndsWithoutABoxAndSaysWhy) {
    Start();
    EnterNewPlayer("Ola");
    Key(ui::vk::kRight);
    const std::string before = ReadBytes(folder.File("Players.dat"));
    std::filesystem::permissions(folder.File("Players.dat"), std::filesystem::perms::owner_read);
    std::ostringstream err;
    std::streambuf* const cerr = std::cerr.rdbuf(err.rdbuf());
    backend->RequestClose();
    app->ProcessMessages();
    std::cerr.rdbuf(cerr);

    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(backend->MessageBoxes().empty());
    EXPECT_TRUE(window->ProgressLost());
    EXPECT_NE(err.str().find("the progress of Ola could not be stored: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("Players.dat"), std::string::npos) << err.str();
    EXPECT_EQ(ReadBytes(folder.File("Players.dat")), before);
}

// A close from outside handled inside a replay's push (the ball's redraw lets events run) stores the
// player's pushes, never the one the replay is showing.
TEST_F(ShellTest, SystemCloseDuringAReplayStoresNoneOfItsPushes) {
    Start();
    EnterNewPlayer("Ola");
    players::KeepSolve(Game().records, "Ola", "Tervasol1-1", 1, players::ResultOfLine("rRR", 20250101));
    int sleeps = 0;
    backend->onSleep = [&](int) {
        if (++sleeps == 1) {
            backend->RequestClose();  // after the replay's first step, a walk; the next step pushes
        }
    };
    Key(ui::vk::kF3);

    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(ReadPlayers(), (std::vector<players::PlayerRecord>{{"Ola", "Tervasol1-1", 1, 0, 0, 0}}));
}

TEST_F(ShellTest, CloseHotspotEndsAtOnceWithoutStoring) {
    Start();
    EnterNewPlayer("Ola");
    Key(ui::vk::kRight);
    ClickOn("LClose");
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(ReadPlayers().at(0).moves, 0);
}

TEST_F(ShellTest, HelpOpensThePageOfTheLanguage) {
    Start();
    Key(ui::vk::kF1, ui::Shift::Alt);
    OpenMenu();
    ClickOn("LNPomoc");
    EXPECT_EQ(backend->OpenedDocuments(), (std::vector<std::string>{folder.Folder() + "Help/Help.htm",
                                                                    folder.Folder() + "Help/Help.htm"}));
    EXPECT_FALSE(Named("PMenuDlugie").Visible());

    window.reset();
    app.reset();
    players::StartRecord polish;
    polish.language = 0;
    WriteStart(polish);
    Start();
    Key(ui::vk::kF1);
    EXPECT_EQ(backend->OpenedDocuments(), std::vector<std::string>{folder.Folder() + "Help/Pomoc.htm"});
}

}  // namespace
}  // namespace bp::shell::testing
