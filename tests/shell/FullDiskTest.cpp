// A full disk: every write of a data file's new content fails with ENOSPC. Play goes on, the old files
// stay whole with no temporary left beside them, and each box says so in the interface language.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <string_view>

#include "ShellFixture.h"
#include "players/AtomicFile.h"
#include "players/BestResults.h"

namespace {

std::atomic<bool> diskFull{false};

// Whether the descriptor is one of the game's temporary files, the only files a data-file save writes.
bool IsDataTemporary(int fd) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path);
    return n > 0 &&
           std::string_view(path, static_cast<std::size_t>(n)).ends_with(bp::players::kTemporarySuffix);
}

}  // namespace

// Stands in for the C library's write in this test program: while the disk is "full", a data file's new
// content cannot be written.
extern "C" ssize_t write(int fd, const void* bytes, size_t count) {
    using Write = ssize_t (*)(int, const void*, size_t);
    static const auto real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    if (diskFull.load() && IsDataTemporary(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return real(fd, bytes, count);
}

namespace bp::shell::testing {
namespace {

class FullDiskTest : public ShellTest {
  protected:
    void TearDown() override {
        diskFull = false;
        ShellTest::TearDown();
    }
    // Ola has solved level 1 with a long line and stands at level 2.
    void WriteOla(std::int32_t language) {
        WritePlayers({{"Ola", "Tervasol1-1", 2, 5, 1, 2}});
        players::BestResults book;
        book.filePath = folder.File("Records.dat");
        const players::SolveResult longLine = players::ResultOfLine("rlrRR", 20261215);
        book.entries.push_back({"Ola", "Tervasol1-1", 1, longLine, longLine});
        players::SaveBestResults(book);
        players::StartRecord record;
        record.language = language;
        WriteStart(record);
    }
    std::vector<std::string> Temporaries() {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Folder())) {
            if (entry.path().string().ends_with(players::kTemporarySuffix)) {
                found.push_back(entry.path().filename().string());
            }
        }
        return found;
    }
};

TEST_F(FullDiskTest, PlayGoesOnTheOldFilesStayWholeAndEveryBoxSpeaksTheInterfaceLanguage) {
    struct Case {
        std::int32_t language;
        const char* reason;  // the system's reason, as that language words it
        const char* other;   // the same reason in the other language, which no box may show
    };
    for (const Case& c : {Case{1, "No space left on device", "brak miejsca na dysku"},
                          Case{0, "brak miejsca na dysku", "No space left on device"}}) {
        SCOPED_TRACE(c.language);
        TearDown();
        WriteOla(c.language);
        const std::string players = ReadBytes(folder.File("Players.dat"));
        const std::string records = ReadBytes(folder.File("Records.dat"));
        const std::string start = ReadBytes(folder.File("Start.dat"));
        Start();
        OpenMenu();
        ClickOn("LGraczKontynuacja");
        Key(ui::vk::kReturn);  // Ola goes on at level 2
        ASSERT_TRUE(Game().state.playAllowed);
        ASSERT_TRUE(MessageTexts().empty());

        diskFull = true;
        // A shorter solve of level 1 from the records view: the new best cannot be written.
        Key(ui::vk::kF2);
        Key(ui::vk::kUp);
        Key(ui::vk::kReturn);
        Keys("rRR");
        ASSERT_EQ(MessageTexts().size(), 1u);
        // Back at level 2, the keys still move the keeper.
        ASSERT_TRUE(Game().state.playAllowed);
        EXPECT_EQ(Game().state.currentLevel, 2);
        const std::int32_t moves = Game().state.moveCount;
        Key(ui::vk::kRight);
        EXPECT_EQ(Game().state.moveCount, moves + 1);
        // The settings applied: Start.dat cannot be written either.
        OpenMenu();
        ClickOn("LNUstawienia");
        ClickOn("BUstawieniaWprowadz");
        ASSERT_EQ(MessageTexts().size(), 2u);

        const std::vector<std::string> boxes = MessageTexts();
        EXPECT_NE(boxes[0].find(folder.File("Records.dat")), std::string::npos) << boxes[0];
        EXPECT_NE(boxes[1].find(folder.File("Start.dat")), std::string::npos) << boxes[1];
        for (const std::string& box : boxes) {
            EXPECT_NE(box.find(c.reason), std::string::npos) << box;
            EXPECT_EQ(box.find(c.other), std::string::npos) << box;
        }
        EXPECT_EQ(ReadBytes(folder.File("Players.dat")), players);
        EXPECT_EQ(ReadBytes(folder.File("Records.dat")), records);
        EXPECT_EQ(ReadBytes(folder.File("Start.dat")), start);
        EXPECT_TRUE(Temporaries().empty());

        // Room again: the settings are written as usual.
        diskFull = false;
        OpenMenu();
        ClickOn("LNUstawienia");
        ClickOn("BUstawieniaWprowadz");
        EXPECT_EQ(MessageTexts().size(), 2u);
        EXPECT_TRUE(Temporaries().empty());
    }
}

}  // namespace
}  // namespace bp::shell::testing
