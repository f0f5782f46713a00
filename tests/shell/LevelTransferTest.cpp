// Levels in and out through the main window: Ctrl+V with one level, with a collection (written as a new set
// after the par search, listed and opened), with refused texts (each named, nothing written) and with a
// move line; Ctrl+C and Ctrl+Shift+C; files dropped onto the window.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

#include "core/Lurd.h"
#include "levels/LevelReader.h"
#include "levels/ParFile.h"
#include "levels/TextLevels.h"
#include "shell/ShellFixture.h"
#include "ui/Keys.h"

namespace bp::shell::testing {
namespace {

namespace fs = std::filesystem;

const ui::ShiftState kCtrl = ui::Shift::Ctrl;
// With C, Ctrl alone copies the level and Ctrl+Shift copies a move line, so the tests need both
// states apart.
const ui::ShiftState kCtrlShift = ui::Shift::Ctrl | ui::Shift::Shift;

// One level, solved by "lLL" (a step left, two pushes).
constexpr const char* kOneLevel =
    "Title: Short walk\n"
    "Author: Kasia\n"
    "#######\n"
    "#. $ @#\n"
    "#######\n";

// Shortest solutions by pushes are 1 (R), 2 (RR) and 2 (rRR). The collection's title and author
// stand above a blank line, so they belong to the whole set and not to its first level.
constexpr const char* kThreeLevels =
    "Title: Three rooms\n"
    "Author: Kasia\n"
    "\n"
    "#####\n"
    "#@$.#\n"
    "#####\n"
    "\n"
    "######\n"
    "#@$ .#\n"
    "######\n"
    "\n"
    "#######\n"
    "#@ $ .#\n"
    "#######\n";

// Adds to the shell fixture what transfers need: a paste through the real shortcut, a wait for the
// background search, and views of the folder and of a parsed level to compare with.
class LevelTransferTest : public ShellTest {
  protected:
    void Paste(const std::string& text) {
        backend->SetClipboardText(text);
        Key(ui::vk::Letter('V'), kCtrl);
    }
    // Waits (in real time: the solver runs on its own thread) for the par search and handles its end.
    void AwaitSet() {
        // Working() stays true until the window has handled the end of the search, while
        // WorkDone() turns true as soon as the worker has finished. The loop therefore stops at
        // either, after at most 4000 waits of 5 ms (20 seconds), and ProcessMessages then lets the
        // window write and open the set. A search that overruns fails the assertion, which leaves
        // only this helper and not the calling test.
        LevelTransfer& transfer = window->Transfer();
        for (int i = 0; i < 4000 && transfer.Working() && !transfer.WorkDone(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        app->ProcessMessages();
        ASSERT_FALSE(transfer.Working());
    }
    std::vector<std::string> LevelsFolder() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.File("Levels"))) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so the names are sorted to be comparable
        // with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Parses the text with the same reader a paste is expected to agree with and places its first
    // level. The text must hold at least one level, since front() of an empty vector is undefined.
    kernel::Board BoardOf(const std::string& text) {
        return levels::PlaceTextLevel(levels::ParseTextLevels(text).levels.front());
    }
};

TEST_F(LevelTransferTest, OneLevelIsPlayedAtOnceUnderItsTitle) {
    Start();
    Paste(kOneLevel);
    // The streamed front() is evaluated only when the expectation fails, that is when there is a
    // message to show; on success the empty list is never read.
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    EXPECT_TRUE(Game().loose.has_value());
    EXPECT_EQ(Game().board, BoardOf(kOneLevel));
    EXPECT_EQ(Caption("LStatus1"), "Player: Anonimus");
    EXPECT_EQ(Caption("LStatus2"), "Level: 1/1");
    EXPECT_EQ(Caption("LStatus3"), "Name: Short walk");
    EXPECT_EQ(Caption("LStatus4"), "Copyright: Kasia");
    // A step from column 6 to 5, then a push of the ball from column 4 to 3. The hole is in column
    // 2, so the level is still unsolved when Alt+R has to bring back its start.
    Keys("ll");
    Key(ui::vk::Letter('R'), ui::Shift::Alt);
    EXPECT_EQ(Game().board, BoardOf(kOneLevel));
    // A single level is only played: the folder still holds just the fixture's own set.
    EXPECT_EQ(LevelsFolder(), (std::vector<std::string>{"Tervasol1-1.slc"}));
}

TEST_F(LevelTransferTest, ACollectionBecomesANewSetThatOpensAtItsFirstLevel) {
    Start();
    Paste(kThreeLevels);
    AwaitSet();
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    // The file name comes from the title, with the space turned into a hyphen, and the par table
    // lies beside the set under the same name.
    EXPECT_EQ(LevelsFolder(),
              (std::vector<std::string>{"Tervasol1-1.slc", "Three-rooms.par", "Three-rooms.slc"}));
    const levels::LevelSetContents written = levels::ReadLevelSet(folder.File("Levels/Three-rooms.slc"));
    EXPECT_EQ(written.title, "Three rooms");
    EXPECT_EQ(written.author, "Kasia");
    ASSERT_EQ(written.levels.size(), 3u);
    const levels::ParTable par = levels::ReadParFile(folder.File("Levels/Three-rooms.par"));
    // The first number is the par in pushes, not moves: the third level needs three moves (rRR)
    // but has par 2.
    EXPECT_EQ(par, (levels::ParTable{{1, {1, true}}, {2, {2, true}}, {3, {2, true}}}));

    EXPECT_EQ(Game().settings.LevelSetName(), "Three-rooms");
    EXPECT_FALSE(Game().loose.has_value());
    EXPECT_TRUE(Game().state.anonymousMode);
    EXPECT_EQ(Game().board, levels::PlaceLevelRows(written.levels[0], "Three-rooms", 1));
    EXPECT_EQ(Caption("LStatus2"), "Level: 1/3");
    EXPECT_EQ(Caption("LStatus3"), "Name: Three rooms");
    const std::vector<std::string>& sets = Named<ui::ListBox>("MUstawieniaZestawy").Items();
    EXPECT_NE(std::find(sets.begin(), sets.end(), "Three-rooms"), sets.end());

    // The same collection again is a set of its own: nothing is overwritten.
    const std::string first = ReadBytes(folder.File("Levels/Three-rooms.slc"));
    // The text ends with a line break, so the leading one here makes the blank line that separates
    // levels. The added fourth level cannot be solved, as its ball touches the right wall and
    // could only be pushed left from inside that wall; it must still be written, which gives four
    // levels. The taken file name gets the suffix -2.
    Paste(std::string(kThreeLevels) + "\n####\n#@.$#\n####\n");
    AwaitSet();
    EXPECT_EQ(ReadBytes(folder.File("Levels/Three-rooms.slc")), first);
    EXPECT_EQ(levels::ReadLevelSet(folder.File("Levels/Three-rooms-2.slc")).levels.size(), 4u);
    EXPECT_EQ(Game().settings.LevelSetName(), "Three-rooms-2");
}

TEST_F(LevelTransferTest, RefusedPastesSayWhyAndWhereAndChangeNothing) {
    struct Case {
        const char* name;
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"no level", "Hello there,\nthis is a letter.\n", "The text holds no level."},
        {"no keeper", "#####\n#$ .#\n#####\n",
         "Level 1, line 1, column 1: the level has no keeper (@ or +)."},
        {"two keepers", "Title: Twins\n######\n#@$.@#\n######\n",
         "Level 1 \"Twins\", line 3, column 5: a second keeper; a level has one."},
        {"fewer holes", "######\n#@$$.#\n######\n",
         "Level 1, line 1, column 1: more balls (2) than holes (1)."},
        {"open room", "######\n#@ $.#\n## ###\n",
         "Level 1, line 3, column 3: the room is open to the edge: the keeper can walk out here."},
        {"ball outside", "#####\n#@$.#\n#####  $\n",
         "Level 1, line 3, column 8: a ball lies outside the walls."},
        {"bad character in the second level", "####\n#@.$#\n####\n\n#####\n#@$x.#\n#####\n",
         "Level 2, line 6, column 4: the character 'x' is not a level character."},
        {"too large", std::string(levels::kMaxLevelTextBytes + 1, '#'),
         "The text is 4194305 bytes long, more than the 4194304 bytes a paste or file may have."},
    };
    Start();
    // A registered player makes anonymousMode false, so the check in the loop would notice a
    // refused paste that still took the player out of the game.
    EnterNewPlayer("Ola");
    const kernel::Board before = Game().board;
    const std::vector<std::string> files = LevelsFolder();
    for (const Case& c : cases) {
        // Message boxes pile up over the cases, so each case is measured against the count before
        // it: exactly one more.
        const std::size_t boxes = backend->MessageBoxes().size();
        Paste(c.text);
        ASSERT_EQ(backend->MessageBoxes().size(), boxes + 1) << c.name;
        EXPECT_EQ(backend->MessageBoxes().back().text, c.message) << c.name;
        EXPECT_FALSE(window->Transfer().Working()) << c.name;
        EXPECT_EQ(Game().board, before) << c.name;
        EXPECT_FALSE(Game().state.anonymousMode) << c.name;
        EXPECT_EQ(LevelsFolder(), files) << c.name;
    }
}

TEST_F(LevelTransferTest, AnEmptyClipboardSaysSo) {
    Start();
    backend->ClearClipboard();
    Key(ui::vk::Letter('V'), kCtrl);
    // MessageTexts() gives title and text joined by a colon, unlike the text field of a message
    // box, which is the text alone.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Levels: The clipboard holds no text."}));
}

TEST_F(LevelTransferTest, APastedMoveLineIsReplayedAndJudgedWithoutCountingAnything) {
    struct Case {
        const char* line;
        std::string said;
    };
    // Blanks and line breaks in a move line are skipped, but the letter case counts: after "lL"
    // the keeper stands next to the ball, so the third move is a push and "l" is refused where "L"
    // would solve. In "r" the keeper starts against the right wall.
    const Case cases[] = {
        {"l LL\n", "Pasted moves: These moves solve the level (moves: 3, pushes: 2)."},
        {"lLLr", "Pasted moves: These moves solve the level (moves: 3, pushes: 2)."},  // stops at the solve
        {"lL", "Pasted moves: All the moves (2) were made, but the level is not solved."},
        {"lLl", "Pasted moves: Move 3 (l) cannot be made on this level: these moves do not solve it."},
        {"r", "Pasted moves: Move 1 (r) cannot be made on this level: these moves do not solve it."},
    };
    Start();
    Paste(kOneLevel);
    // The step puts the keeper in column 5, next to the ball. "l LL" can then solve the level only
    // if the replay begins at the level's start and not at the position on screen.
    Keys("l");
    const core::GameState before = Game().state;
    for (const Case& c : cases) {
        const std::size_t boxes = backend->MessageBoxes().size();
        Paste(c.line);
        ASSERT_EQ(backend->MessageBoxes().size(), boxes + 1) << c.line;
        EXPECT_EQ(MessageTexts().back(), c.said) << c.line;
        EXPECT_EQ(Game().board, BoardOf(kOneLevel)) << c.line;  // the level starts again afterwards
        EXPECT_EQ(Game().state.moveCount, before.moveCount) << c.line;
        EXPECT_EQ(Game().state.pushCount, before.pushCount) << c.line;
        EXPECT_TRUE(Game().state.playAllowed) << c.line;
    }
    // A pasted solution must not earn a record either.
    EXPECT_FALSE(fs::exists(folder.File("Records.dat")));
}

TEST_F(LevelTransferTest, CopiesGiveTheLevelAtItsStartAndTheMovesMade) {
    Start();
    EnterNewPlayer("Ola");
    Keys("r");
    Key(ui::vk::Letter('C'), kCtrl);
    const std::optional<std::string> copied = backend->ClipboardText();
    ASSERT_TRUE(copied.has_value());
    // The keeper is back in column 2 although a step was made, and the title is made from the
    // set's title and the level number. It follows the rows here, while the texts above put it
    // first; parsing the copy below shows that the reader accepts this order too.
    EXPECT_EQ(*copied, "#######\n#@ $ .#\n#######\nTitle: Test set, level 1\n");
    const levels::TextCollection back = levels::ParseTextLevels(*copied);
    EXPECT_EQ(back.levels.front().title, "Test set, level 1");

    Key(ui::vk::Letter('C'), kCtrlShift);
    EXPECT_EQ(backend->ClipboardText(), "r");
    Keys("rr");  // solves level 1; Ola goes on to level 2
    // The journal belongs to the level being played: level 2 has just begun and has no best line,
    // so there is nothing to copy.
    Key(ui::vk::Letter('C'), kCtrlShift);
    EXPECT_EQ(MessageTexts().back(), "Levels: There are no moves to copy yet.");
}

TEST_F(LevelTransferTest, ABestLineIsCopiedBeforeTheMovesMade) {
    Start();
    EnterNewPlayer("Ola");
    Keys("rrr");  // level 1 solved: its best line is kept
    ASSERT_EQ(Game().state.currentLevel, 2);
    // The solve has moved the game on, so the level number is set back by hand and Alt+R loads
    // level 1 again. The step after it leaves a journal of "r", which makes the kept line and the
    // moves made differ.
    Game().state.currentLevel = 1;
    Key(ui::vk::Letter('R'), ui::Shift::Alt);
    Keys("r");
    Key(ui::vk::Letter('C'), kCtrlShift);
    EXPECT_EQ(backend->ClipboardText(), "rRR");
}

TEST_F(LevelTransferTest, DroppedFilesOpenLikeAPasteAndUnreadableOnesAreNamed) {
    Start();
    WriteBytes(folder.File("one.txt"), kOneLevel);
    backend->DropFile(Main(), folder.File("one.txt"));
    app->ProcessMessages();
    EXPECT_EQ(Game().board, BoardOf(kOneLevel));

    const std::string missing = folder.File("gone.txt");
    backend->DropFile(Main(), missing);
    app->ProcessMessages();
    ASSERT_EQ(backend->MessageBoxes().size(), 1u);
    EXPECT_NE(backend->MessageBoxes().back().text.find(missing), std::string::npos);
    // A folder exists but cannot be read as a file, so it needs a message of its own, apart from
    // that of a missing path.
    fs::create_directory(folder.File("a folder"));
    backend->DropFile(Main(), folder.File("a folder"));
    app->ProcessMessages();
    ASSERT_EQ(backend->MessageBoxes().size(), 2u);
    EXPECT_EQ(backend->MessageBoxes().back().text,
              "Cannot read the file " + folder.File("a folder") + ": it is a folder, not a file");
    EXPECT_EQ(Game().board, BoardOf(kOneLevel));
}

TEST_F(LevelTransferTest, ASetOfTheGamesOwnFolderOpensAsItIsWithoutACopy) {
    Start();
    WriteSet("Other", {{"#####", "#@$.#", "#####"}, {"######", "#@$ .#", "######"}});
    // Listed after WriteSet, so Other.slc is already in it and any further file would be a copy
    // made by the drop.
    const std::vector<std::string> files = LevelsFolder();
    backend->DropFile(Main(), folder.File("Levels/Other.slc"));
    app->ProcessMessages();
    EXPECT_TRUE(MessageTexts().empty()) << MessageTexts().front();
    EXPECT_FALSE(window->Transfer().Working());
    EXPECT_EQ(Game().settings.LevelSetName(), "Other");
    EXPECT_EQ(Caption("LStatus2"), "Level: 1/2");
    EXPECT_EQ(LevelsFolder(), files);

    // A copy of it elsewhere is brought in as any other file.
    fs::copy_file(folder.File("Levels/Other.slc"), folder.File("Other.slc"));
    // From outside the folder the set goes through the par search and is named after the title
    // inside it, "Test set", not after its file name.
    backend->DropFile(Main(), folder.File("Other.slc"));
    app->ProcessMessages();
    AwaitSet();
    EXPECT_EQ(Game().settings.LevelSetName(), "Test-set");
}

}  // namespace
}  // namespace bp::shell::testing
