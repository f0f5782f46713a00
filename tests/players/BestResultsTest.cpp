// Records.dat: round trip, which solve beats which, damaged files, and forgetting removed players.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "core/TestSupport.h"
#include "players/BestResults.h"
#include "players/DataFileError.h"
#include "text/TextTable.h"

namespace bp::players {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::WriteBytes;

// Results are compared whole, date included, so the shared default date lets two calls with the
// same letters compare equal. A test passes its own date where results must be told apart.
SolveResult Line(const std::string& line, std::int32_t date = 20261215) {
    return ResultOfLine(line, date);
}

// Names with Polish letters in Windows-1250 ("Łucja", "Żółw"), two sets, several levels.
std::vector<LevelBest> SampleEntries() {
    // The order matters: later tests pick entries by index and expect the kept ones as a prefix of
    // this list. Entries 0 and 1 share set and level and differ in the player. The last line,
    // "LLLLlll", has seven letters, so cutting three or five bytes off the encoded file damages
    // entry 2 alone.
    return {
        {"\xA3ucja", "Tervasol1-1", 1, Line("rRRdL"), Line("rRRd")},
        {"\xAF\xF3\xB3w", "Tervasol1-1", 1, Line("uuRRRl", 20250101), Line("uRRRl")},
        {"\xA3ucja", "Big-Halls", 12, Line("LLLLlll"), Line("LLLLlll")},
    };
}

TEST(BestResults, RoundTripKeepsEveryEntryByteForByte) {
    TempFolder folder;
    BestResults book;
    book.filePath = folder.File("Records.dat");
    book.entries = SampleEntries();
    SaveBestResults(book);

    BestResults again;
    again.filePath = book.filePath;
    LoadBestResults(again);
    EXPECT_EQ(again.entries, SampleEntries());
    EXPECT_FALSE(again.damagedFileNotice);
    // ASSERT ends the test here if the pointer is null, because the next line dereferences it. The
    // date 20250101 belongs to the second entry only, so FindBest must have matched the player
    // too.
    ASSERT_NE(FindBest(again, "\xAF\xF3\xB3w", "Tervasol1-1", 1), nullptr);
    EXPECT_EQ(FindBest(again, "\xAF\xF3\xB3w", "Tervasol1-1", 1)->fewestPushes.date, 20250101);
    // Player, set and level must all match: level 2 has no entry, and the plain letters of "Zolw"
    // are not the Windows-1250 bytes of the stored name.
    EXPECT_EQ(FindBest(again, "\xAF\xF3\xB3w", "Tervasol1-1", 2), nullptr);
    EXPECT_EQ(FindBest(again, "Zolw", "Tervasol1-1", 1), nullptr);
}

TEST(BestResults, AMissingFileIsAnEmptyBookAndIsNotCreated) {
    TempFolder folder;
    BestResults book;
    book.filePath = folder.File("Records.dat");
    LoadBestResults(book);
    // No file is no damage, just an empty book. Unlike Players.dat, which LoadPlayers creates
    // empty, Records.dat is not made by loading.
    EXPECT_TRUE(book.entries.empty());
    EXPECT_FALSE(book.damagedFileNotice);
    EXPECT_FALSE(std::filesystem::exists(book.filePath));
}

// A run killed between writing a new Records.dat and renaming it leaves its temporary; the next load
// removes it, as it does for the other data files.
TEST(BestResults, AStaleTemporaryIsRemovedWhenTheFileIsLoaded) {
    TempFolder folder;
    BestResults book;
    book.filePath = folder.File("Records.dat");
    // The name is the data file's own, a dot, six letters or digits, then ".ballpush-temp". The
    // second file also has six characters after the dot but lacks that ending, so it must survive
    // the load.
    WriteBytes(book.filePath + ".a1B2c3.ballpush-temp", "left by a rewrite that never finished");
    WriteBytes(book.filePath + ".old123", "a copy the player made");
    LoadBestResults(book);
    EXPECT_FALSE(std::filesystem::exists(book.filePath + ".a1B2c3.ballpush-temp"));
    EXPECT_EQ(ReadBytes(book.filePath + ".old123"), "a copy the player made");
}

TEST(BestResults, ResultCountsMovesAndPushesFromTheLetters) {
    const SolveResult result = Line("luRRdLLu");
    EXPECT_EQ(result.moves, 8);
    EXPECT_EQ(result.pushes, 4);
}

TEST(BestResults, KeepSolveKeepsTheFewestPushesAndTheFewestMovesApart) {
    // The player's best before: fewest pushes 3 pushes / 9 moves, fewest moves 7 moves / 5 pushes.
    const SolveResult byPushes = Line("rrrrrrRRR");
    const SolveResult byMoves = Line("rrRRRRR");
    struct Case {
        const char* name;
        std::string line;
        bool fewerPushes;
        bool fewerMoves;
    };
    // Ties are broken by the other count. "rrrrrRRR" equals the old 3 pushes but takes 8 moves
    // against 9, so it replaces the push best alone; "rrrRRRR" equals the old 7 moves with 4
    // pushes against 5, so it replaces the move best alone. "rrrrrrrRR" has 9 moves, more than the
    // move best's 7, and wins on its 2 pushes only. An equal result is no improvement.
    const Case cases[] = {
        {"fewer pushes, more moves", "rrrrrrrRR", true, false},
        {"same pushes, fewer moves", "rrrrrRRR", true, false},
        {"fewer moves, more pushes", "rRRRRR", false, true},
        {"same moves, fewer pushes", "rrrRRRR", false, true},
        {"better in both", "RR", true, true},
        {"same as both bests", "rrrrrrRRR", false, false},
        {"worse in both", "rrrrrrrrrRRRRRR", false, false},
    };
    for (const Case& c : cases) {
        BestResults book;
        book.entries = {{"Ola", "Set", 3, byPushes, byMoves}};
        const SolveResult result = Line(c.line);
        const SolveOutcome outcome = KeepSolve(book, "Ola", "Set", 3, result);
        EXPECT_EQ(outcome.fewerPushes, c.fewerPushes) << c.name;
        EXPECT_EQ(outcome.fewerMoves, c.fewerMoves) << c.name;
        EXPECT_FALSE(outcome.firstSolve) << c.name;
        ASSERT_EQ(book.entries.size(), 1u) << c.name;
        // Each half is compared whole, so one that was not beaten must keep its old line, counts
        // and date, and a beaten one must be the new result itself.
        EXPECT_EQ(book.entries[0].fewestPushes, c.fewerPushes ? result : byPushes) << c.name;
        EXPECT_EQ(book.entries[0].fewestMoves, c.fewerMoves ? result : byMoves) << c.name;
    }
}

TEST(BestResults, AFirstSolveIsBothBestsAndOtherPlayersSetsAndLevelsStayApart) {
    BestResults book;
    book.entries = SampleEntries();
    // Player and set match the first sample entry and only the level differs, so this is a first
    // solve and goes in as a new entry at the end.
    const SolveOutcome outcome = KeepSolve(book, "\xA3ucja", "Tervasol1-1", 2, Line("RRRRRR"));
    EXPECT_TRUE(outcome.firstSolve && outcome.fewerPushes && outcome.fewerMoves);
    ASSERT_EQ(book.entries.size(), 4u);
    EXPECT_EQ(book.entries[3], (LevelBest{"\xA3ucja", "Tervasol1-1", 2, Line("RRRRRR"), Line("RRRRRR")}));
    EXPECT_EQ(std::vector<LevelBest>(book.entries.begin(), book.entries.begin() + 3), SampleEntries());
}

TEST(BestResults, DamagedFilesKeepTheWholeEntriesBeforeTheDamage) {
    const Bytes good = EncodeBestResults(SampleEntries());
    const Bytes header = EncodeBestResults({});
    const auto withTail = [&](std::vector<std::uint8_t> tail) {
        Bytes bytes = EncodeBestResults({SampleEntries()[0]});
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        return bytes;
    };
    Bytes badLetter = EncodeBestResults({SampleEntries()[0], SampleEntries()[1]});
    // The encoding ends with the second entry's line "uRRRl", so this changes its final letter.
    // One bad letter costs the whole second entry, though its first result is intact.
    badLetter.back() = 'x';
    Bytes wrongCount = EncodeBestResults({SampleEntries()[0], {"Ola", "S", 1, Line("RR"), Line("RR")}});
    // Counted from the end: the line "RR" takes 2 bytes, the four 4-byte fields before it take 16,
    // and the moves are the first of those. Changing the low byte turns 2 moves into 9 while the
    // line still has two letters.
    wrongCount[wrongCount.size() - 2 - 16] = 9;  // the second result's moves no longer match its line
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t kept;
    };
    // In the handmade tails a text is a length byte and its letters, and numbers take four bytes,
    // lowest first. The line length FF FF FF 7F is therefore 2147483647 and has to be checked
    // against the bytes that remain. Three bytes cut from the full sample fall in the third
    // entry's last line, which leaves 2 entries. Without a good header nothing is kept.
    const Case cases[] = {
        {"cut in the middle of an entry", Bytes(good.begin(), good.end() - 3), 2},
        {"a line letter that is no move", badLetter, 1},
        {"moves that do not match the line", wrongCount, 1},
        {"a line length beyond the file",
         withTail({1, 'A', 1, 'S', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}),
         1},
        {"a level below 1", withTail({1, 'A', 1, 'S', 0, 0, 0, 0}), 1},
        {"another file's header", Bytes{'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0}, 0},
        {"shorter than the header", Bytes(header.begin(), header.end() - 1), 0},
    };
    const std::vector<LevelBest> sample = SampleEntries();
    for (const Case& c : cases) {
        // Starts false here and true for the empty file below, so the checks show that
        // DecodeBestResults sets the flag itself and does not just leave the caller's value.
        bool damaged = false;
        const auto entries = DecodeBestResults(c.bytes, damaged);
        EXPECT_TRUE(damaged) << c.name;
        ASSERT_EQ(entries.size(), c.kept) << c.name;
        EXPECT_EQ(entries, std::vector<LevelBest>(sample.begin(),
                                                  sample.begin() + static_cast<std::ptrdiff_t>(c.kept)))
            << c.name;
    }
    bool damaged = true;
    EXPECT_TRUE(DecodeBestResults({}, damaged).empty());
    EXPECT_FALSE(damaged);  // an empty file is an empty book
}

TEST(BestResults, ADamagedFileIsReportedOnceAndKeptAsBakBeforeItsFirstRewrite) {
    TempFolder folder;
    const Bytes good = EncodeBestResults(SampleEntries());
    const std::string damagedBytes(good.begin(), good.end() - 5);
    WriteBytes(folder.File("Records.dat"), damagedBytes);

    BestResults book;
    book.filePath = folder.File("Records.dat");
    LoadBestResults(book);
    EXPECT_TRUE(book.damagedFileNotice);
    EXPECT_EQ(book.entries.size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(folder.File("Records.dat.bak")));

    KeepSolve(book, "Ola", "Set", 1, Line("R"));
    SaveBestResults(book);
    EXPECT_EQ(ReadBytes(folder.File("Records.dat.bak")), damagedBytes);
    // By now Records.dat is the rewritten file; backing it up again would replace the only copy of
    // the damaged bytes.
    SaveBestResults(book);
    EXPECT_EQ(ReadBytes(folder.File("Records.dat.bak")), damagedBytes);  // kept once, never overwritten

    BestResults again;
    again.filePath = book.filePath;
    LoadBestResults(again);
    EXPECT_FALSE(again.damagedFileNotice);
    EXPECT_EQ(again.entries, book.entries);
}

// Only lines that solve the level as it stands count: a half that does not is stood in for by the
// other, and an entry with neither is no result, also in the best of everyone.
TEST(BestResults, OnlyLinesThatSolveTheLevelAsItStandsCount) {
    const SolveResult pushes = ResultOfLine("uRRRRl", 20260101);
    const SolveResult moves = ResultOfLine("RRRRR", 20260102);
    const LevelBest entry{"Ola", "Set", 1, pushes, moves};
    struct Case {
        std::vector<std::string> solving;
        std::optional<LevelBest> fitted;
    };
    const Case cases[] = {
        {{"uRRRRl", "RRRRR"}, entry},
        {{"RRRRR"}, LevelBest{"Ola", "Set", 1, moves, moves}},
        {{"uRRRRl"}, LevelBest{"Ola", "Set", 1, pushes, pushes}},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        // "RRRRRRR" solves in every case, so Ida has a valid result to fall back on. Its 7 pushes
        // lose to Ola's 4 or 5 as long as one of Ola's lines counts.
        const LineSolvesLevel solves = [&](const std::string& line) {
            return line == "RRRRRRR" ||
                   std::find(c.solving.begin(), c.solving.end(), line) != c.solving.end();
        };
        EXPECT_EQ(FittingBest(entry, solves), c.fitted) << c.solving.size();
        BestResults book;
        book.entries = {
            entry, {"Ida", "Set", 1, ResultOfLine("RRRRRRR", 20250101), ResultOfLine("RRRRRRR", 20250101)}};
        // Asked before RefitBest changes the book, so FindBestOfAll itself has to pass over lines
        // that do not solve.
        const auto best = FindBestOfAll(book, "Set", 1, solves);
        ASSERT_TRUE(best.has_value());
        EXPECT_EQ(best->pushesBy, c.fitted ? "Ola" : "Ida") << c.solving.size();
        // RefitBest returns true only when it changed or removed the entry. The flag dropPending
        // goes up with it and stays down when both lines still solve.
        EXPECT_EQ(RefitBest(book, "Ola", "Set", 1, solves), c.fitted != entry);
        EXPECT_EQ(book.dropPending, c.fitted != entry);
        EXPECT_EQ(FindBest(book, "Ola", "Set", 1) ? std::optional<LevelBest>(*FindBest(book, "Ola", "Set", 1))
                                                  : std::nullopt,
                  c.fitted);
    }
}

TEST(BestResults, KeepOnlyPlayersDropsTheResultsOfEveryoneElse) {
    BestResults book;
    book.entries = SampleEntries();
    // The list may name players without results: "Ola" has none, and as no entry goes, the call
    // returns false. The second call drops two entries and returns true.
    EXPECT_FALSE(KeepOnlyPlayers(book, {"\xA3ucja", "\xAF\xF3\xB3w", "Ola"}));
    EXPECT_TRUE(KeepOnlyPlayers(book, {"\xAF\xF3\xB3w"}));
    EXPECT_EQ(book.entries, std::vector<LevelBest>{SampleEntries()[1]});
}

// Results taken away on purpose (a removed player's) are still in Records.dat.bak after the rewrite.
TEST(BestResults, ARewriteThatDropsEntriesKeepsTheOldFileAsBakFirst) {
    TempFolder folder;
    BestResults book;
    book.filePath = folder.File("Records.dat");
    book.entries = SampleEntries();
    SaveBestResults(book);
    const std::string before = ReadBytes(book.filePath);
    EXPECT_FALSE(std::filesystem::exists(folder.File("Records.dat.bak")));  // nothing dropped yet

    // Both of this player's entries, in two different sets, go in one call. The second call finds
    // nothing left to remove and returns false.
    EXPECT_TRUE(ForgetPlayer(book, "\xA3ucja"));
    EXPECT_FALSE(ForgetPlayer(book, "\xA3ucja"));
    SaveBestResults(book);
    EXPECT_EQ(ReadBytes(folder.File("Records.dat.bak")), before);
    EXPECT_EQ(book.entries, std::vector<LevelBest>{SampleEntries()[1]});

    // A rewrite that only adds keeps the copy as it was.
    KeepSolve(book, "Ola", "Set", 1, Line("R"));
    SaveBestResults(book);
    EXPECT_EQ(ReadBytes(folder.File("Records.dat.bak")), before);
}

// A Records.dat that cannot be read is named with its reason, in either language, and never written over.
TEST(BestResults, AFileThatCannotBeReadIsNamedAndNeverOverwritten) {
    struct Case {
        const char* what;
        std::function<void(const std::string&)> make;
        DataFileProblem problem;
        std::string english;  // after the path
        std::string polish;
    };
    const std::string limit = std::to_string(kMaxRecordsFileSize);
    const std::string over = std::to_string(kMaxRecordsFileSize + 1);
    // The Polish texts are in Windows-1250, like the names. The string is split after \xBF because
    // a hex escape takes in every hex digit that follows, and the "e" of "ej" is one.
    const std::vector<Case> cases{
        {"a folder", [](const std::string& p) { std::filesystem::create_directories(p); },
         DataFileProblem::NotAFile, ": it is a folder, not a file", ": to jest folder, a nie plik"},
        {"a FIFO", [](const std::string& p) { ::mkfifo(p.c_str(), 0644); }, DataFileProblem::NotAFile,
         ": it is not an ordinary file", ": to nie jest zwyk\xB3y plik"},
        {"more than the records limit",
         [](const std::string& p) {
             WriteBytes(p, "BPRECORDS\x01");
             // Growing the file this way puts its size one byte over the limit without building
             // that much content in memory.
             std::filesystem::resize_file(p, kMaxRecordsFileSize + 1);
         },
         DataFileProblem::TooLarge,
         " (" + over + " bytes, at most " + limit + " are allowed; the file was left as it is)",
         " (" + over +
             " bajt\xF3w, a dozwolone jest najwy\xBF"
             "ej " +
             limit + "; plik pozostawiono bez zmian)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        BestResults book;
        book.filePath = folder.File("Records.dat");
        c.make(book.filePath);
        const bool large = c.problem == DataFileProblem::TooLarge;
        try {
            LoadBestResults(book);
            FAIL() << "no error";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.Problem(), c.problem);
            EXPECT_EQ(
                text::Render(e.Message(), text::kEnglish),
                (large ? "The file is too large: " : "Cannot read the file ") + book.filePath + c.english);
            EXPECT_EQ(text::Render(e.Message(), text::kPolish),
                      (large ? "Plik jest za du\xBFy: " : "Nie mo\xBFna odczyta\xE6 pliku ") + book.filePath +
                          c.polish);
        }
        // The solve is kept in memory although the load failed. Saving then has to be refused with
        // NotLoaded, since writing this one entry would replace results that were never read.
        KeepSolve(book, "Ola", "Set", 1, Line("R"));
        try {
            SaveBestResults(book);
            FAIL() << "saved over a file never read";
        } catch (const DataFileError& e) {
            EXPECT_EQ(e.Problem(), DataFileProblem::NotLoaded);
        }
        EXPECT_FALSE(std::filesystem::exists(folder.File("Records.dat.bak")));
        if (large) {
            EXPECT_EQ(std::filesystem::file_size(book.filePath), kMaxRecordsFileSize + 1);
        }
    }
}

TEST(BestResults, APendingBackupIsMadeOnRequestBeforeAnyRewrite) {
    TempFolder folder;
    const Bytes good = EncodeBestResults(SampleEntries());
    const std::string damagedBytes(good.begin(), good.end() - 5);
    WriteBytes(folder.File("Records.dat"), damagedBytes);
    BestResults book;
    book.filePath = folder.File("Records.dat");
    LoadBestResults(book);
    // Makes the copy the load left due, without waiting for a save: the .bak appears, the flag
    // goes down and Records.dat keeps its damaged bytes.
    KeepPendingBackup(book);
    EXPECT_EQ(ReadBytes(folder.File("Records.dat.bak")), damagedBytes);
    EXPECT_FALSE(book.backupPending);
    EXPECT_EQ(ReadBytes(folder.File("Records.dat")), damagedBytes);
}

}  // namespace
}  // namespace bp::players
