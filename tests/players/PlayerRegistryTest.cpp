// Players.dat: the 52-byte record layout, loading, saving, removing and finding players, a damaged file,
// and a failed write that must leave the old file whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "core/TestSupport.h"
#include "players/DataFileError.h"
#include "players/PlayerRegistry.h"

namespace bp::players {
namespace {

using testing::ReadBytes;
using testing::WriteBytes;

std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

std::string AsString(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// "Ola", set "Tervasol1-1", level 3, moves 1000, balls 12, pushes -1.
const std::string kOlaBytes =
    Bytes({3,  'O', 'l', 'a', 0,    0,    0,   0,   0,   0,   0,   0,   0,    0,    0,  // name
           11, 'T', 'e', 'r', 'v',  'a',  's', 'o', 'l', '1', '-', '1', 0,    0,    0,    0,
           0,  0,   0,   0,   0,  // levelSet
           3,  0,   0,   0,   0xE8, 0x03, 0,   0,   12,  0,   0,   0,   0xFF, 0xFF, 0xFF, 0xFF});
const PlayerRecord kOla{"Ola", "Tervasol1-1", 3, 1000, 12, -1};

PlayerRecord Named(const std::string& name) {
    return {name, "Set", 1, 0, 0, 0};
}

TEST(PlayerRecordLayout, GoldenBytesBothWays) {
    ASSERT_EQ(kOlaBytes.size(), kPlayerRecordSize);
    EXPECT_EQ(AsString(EncodePlayerRecord(kOla)), kOlaBytes);
    EXPECT_EQ(DecodePlayerRecord(reinterpret_cast<const std::uint8_t*>(kOlaBytes.data())), kOla);
}

TEST(PlayerRecordLayout, LongTextsAreCutAndStrayBytesIgnored) {
    const PlayerRecord longer{"Fourteen_chars+", std::string(25, 's'), 1, 0, 0, 0};
    const auto bytes = EncodePlayerRecord(longer);
    ASSERT_EQ(bytes.size(), kPlayerRecordSize);
    const PlayerRecord back = DecodePlayerRecord(bytes.data());
    EXPECT_EQ(back.name, "Fourteen_chars");
    EXPECT_EQ(back.levelSet, std::string(20, 's'));

    // Bytes after a text's length mean nothing; a length beyond the capacity reads no further than it.
    std::string damaged = kOlaBytes;
    damaged[5] = 'X';
    damaged[15] = static_cast<char>(200);
    const PlayerRecord read = DecodePlayerRecord(reinterpret_cast<const std::uint8_t*>(damaged.data()));
    EXPECT_EQ(read.name, "Ola");
    EXPECT_EQ(read.levelSet, std::string("Tervasol1-1") + std::string(9, '\0'));
    EXPECT_EQ(read.level, 3);
}

class Registry : public ::testing::Test {
  protected:
    testing::TempFolder folder;
    PlayerRegistry registry;
    void SetUp() override { registry.filePath = folder.File("Players.dat"); }
};

TEST_F(Registry, MissingFileIsCreatedEmpty) {
    LoadPlayers(registry);
    EXPECT_EQ(registry.PlayerCount(), 0);
    ASSERT_TRUE(std::filesystem::exists(registry.filePath));
    EXPECT_EQ(std::filesystem::file_size(registry.filePath), 0u);
}

TEST_F(Registry, SaveWritesTheRecordsInOrderAndLoadReadsThemBack) {
    LoadPlayers(registry);
    registry.players = {kOla, {"ola", "Other", 1, 2, 3, 4}};
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_EQ(ReadBytes(registry.filePath).substr(0, 52), kOlaBytes);
    EXPECT_EQ(std::filesystem::file_size(registry.filePath), 104u);

    PlayerRegistry again;
    again.filePath = registry.filePath;
    LoadPlayers(again);
    EXPECT_EQ(again.players, registry.players);
    EXPECT_FALSE(again.damagedFileNotice);
}

TEST_F(Registry, SaveWritesNothingWhenTheFileIsGone) {
    LoadPlayers(registry);
    registry.players = {kOla};
    std::filesystem::remove(registry.filePath);
    EXPECT_FALSE(SavePlayers(registry));
    EXPECT_FALSE(std::filesystem::exists(registry.filePath));
}

TEST_F(Registry, FindIsExactAndCaseSensitive) {
    registry.players = {Named("Ola"), Named("ola"), Named("Ola")};
    EXPECT_EQ(FindPlayer(registry, "Ola"), 0);
    EXPECT_EQ(FindPlayer(registry, "ola"), 1);
    EXPECT_FALSE(FindPlayer(registry, "OLA").has_value());
    EXPECT_FALSE(FindPlayer(registry, "Ol").has_value());
    EXPECT_TRUE(PlayerExists(registry, "ola"));
    EXPECT_FALSE(PlayerExists(registry, "Ola "));
}

TEST_F(Registry, RemoveClosesTheGapSavesAndFollowsThePlayerInPlay) {
    struct Case {
        std::int32_t remove;
        std::int32_t currentBefore;
        std::vector<std::string> left;
        std::int32_t currentAfter;
    };
    for (const Case& c :
         {Case{0, 2, {"B", "C", "D"}, 1}, Case{3, 2, {"A", "B", "C"}, 2},
          Case{2, 2, {"A", "B", "D"}, kNoPlayer}, Case{1, kNoPlayer, {"A", "C", "D"}, kNoPlayer}}) {
        LoadPlayers(registry);
        registry.players = {Named("A"), Named("B"), Named("C"), Named("D")};
        registry.currentPlayer = c.currentBefore;
        ASSERT_TRUE(RemovePlayer(registry, c.remove));
        PlayerRegistry onDisk;
        onDisk.filePath = registry.filePath;
        LoadPlayers(onDisk);
        std::vector<std::string> names;
        for (const auto& record : onDisk.players) {
            names.push_back(record.name);
        }
        EXPECT_EQ(names, c.left) << "removing " << c.remove;
        EXPECT_EQ(registry.currentPlayer, c.currentAfter) << "removing " << c.remove;
    }
    EXPECT_FALSE(RemovePlayer(registry, 7));
    EXPECT_FALSE(RemovePlayer(registry, -1));
    EXPECT_EQ(registry.PlayerCount(), 3);
}

TEST_F(Registry, DamagedFileKeepsWholeRecordsAndABackupBeforeTheFirstRewrite) {
    const std::string damaged = kOlaBytes + kOlaBytes + "partial";
    WriteBytes(registry.filePath, damaged);
    LoadPlayers(registry);
    EXPECT_EQ(registry.PlayerCount(), 2);
    EXPECT_TRUE(registry.damagedFileNotice);
    EXPECT_FALSE(std::filesystem::exists(registry.filePath + ".bak"));

    registry.players.pop_back();
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_EQ(ReadBytes(registry.filePath + ".bak"), damaged);
    EXPECT_EQ(ReadBytes(registry.filePath), kOlaBytes);

    // Only the damaged file is kept: later saves leave the backup alone.
    registry.players.clear();
    ASSERT_TRUE(SavePlayers(registry));
    EXPECT_EQ(ReadBytes(registry.filePath + ".bak"), damaged);
}

// Limits the size of files this process may write, so a write fails for real even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        ::signal(SIGXFSZ, previousHandler_);
    }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(Registry, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    LoadPlayers(registry);
    registry.players = {kOla};
    ASSERT_TRUE(SavePlayers(registry));
    registry.players = {kOla, kOla, kOla};
    {
        FileSizeLimit limit(100);
        EXPECT_THROW(SavePlayers(registry), DataFileError);
    }
    EXPECT_EQ(ReadBytes(registry.filePath), kOlaBytes);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.File(""))) {
        files.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(files, std::vector<std::string>{"Players.dat"});
}

TEST_F(Registry, UnwritableFolderRaisesAnError) {
    registry.filePath = folder.File("no-such-folder/Players.dat");
    EXPECT_THROW(LoadPlayers(registry), DataFileError);
}

}  // namespace
}  // namespace bp::players
