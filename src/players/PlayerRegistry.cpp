// Players.dat: reading, atomic rewriting, and the registry operations that keep currentPlayer right.
#include "players/PlayerRegistry.h"

#include <filesystem>

#include "players/AtomicFile.h"
#include "players/DataFileError.h"
#include "players/RecordCodec.h"

namespace bp::players {

// The order and capacities of the fields are the file format: DecodePlayerRecord reads them back
// in the same sequence, so a change here needs the same change there. LoadPlayers looks for record
// i at i * kPlayerRecordSize, so the fields must fill exactly that size.
std::vector<std::uint8_t> EncodePlayerRecord(const PlayerRecord& record) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kPlayerRecordSize);
    RecordWriter out(bytes);
    out.Text(record.name, kPlayerNameCapacity);
    out.Text(record.levelSet, kPlayerSetCapacity);
    out.Int32(record.level);
    out.Int32(record.moves);
    out.Int32(record.balls);
    out.Int32(record.pushes);
    return bytes;
}

// No length is passed: the caller must supply kPlayerRecordSize readable bytes, as LoadPlayers
// does by decoding complete records only.
PlayerRecord DecodePlayerRecord(const std::uint8_t* bytes) {
    RecordReader in(bytes);
    PlayerRecord record;
    record.name = in.Text(kPlayerNameCapacity);
    record.levelSet = in.Text(kPlayerSetCapacity);
    record.level = in.Int32();
    record.moves = in.Int32();
    record.balls = in.Int32();
    record.pushes = in.Int32();
    return record;
}

void LoadPlayers(PlayerRegistry& registry) {
    registry.players.clear();
    registry.currentPlayer = kNoPlayer;
    registry.damagedFileNotice = false;
    registry.backupPending = false;
    // Set before the file is touched and cleared only after success, so an error raised on the way
    // leaves SavePlayers refusing to overwrite players never read.
    registry.readFailed = true;
    registry.readWhole = false;

    RemoveStaleTemporaries(registry.filePath);
    const auto bytes = ReadWholeFile(registry.filePath, kMaxPlayersFileSize);
    if (!bytes) {
        // An empty file is made at once because SavePlayers writes only where the file already
        // exists.
        WriteFileAtomically(registry.filePath, {});
        registry.readFailed = false;
        return;
    }
    registry.readFailed = false;
    // Rounds down to whole records: two records and 5 stray bytes give 2 players, and the
    // remainder marks the file as damaged below. An empty file gives none and counts as whole.
    const std::size_t complete = bytes->size() / kPlayerRecordSize;
    registry.players.reserve(complete);
    for (std::size_t i = 0; i < complete; ++i) {
        registry.players.push_back(DecodePlayerRecord(bytes->data() + i * kPlayerRecordSize));
    }
    if (bytes->size() % kPlayerRecordSize != 0) {
        registry.damagedFileNotice = true;
        registry.backupPending = true;
    } else {
        registry.readWhole = true;
    }
}

void KeepPendingBackup(PlayerRegistry& registry) {
    if (registry.backupPending) {
        KeepBackup(registry.filePath);
        // Cleared only after the copy is made, so a failed copy is tried again at the next save.
        registry.backupPending = false;
    }
}

bool SavePlayers(PlayerRegistry& registry) {
    std::error_code ec;
    // Asked before readFailed, so a file that has gone gives false even when it was never read.
    if (!std::filesystem::exists(registry.filePath, ec)) {
        if (ec) {
            throw DataFileError(registry.filePath, DataFileProblem::Examine, ec.value());
        }
        return false;
    }
    if (registry.readFailed) {
        throw DataFileError(registry.filePath, DataFileProblem::NotLoaded);
    }
    // Must come before the write, which replaces the damaged content the copy is meant to keep.
    KeepPendingBackup(registry);
    Bytes bytes;
    bytes.reserve(registry.players.size() * kPlayerRecordSize);
    for (const PlayerRecord& record : registry.players) {
        const auto one = EncodePlayerRecord(record);
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    WriteFileAtomically(registry.filePath, bytes);
    return true;
}

bool RemovePlayer(PlayerRegistry& registry, std::int32_t index) {
    if (index < 0 || index >= registry.PlayerCount()) {
        return false;
    }
    registry.players.erase(registry.players.begin() + index);
    // Keeps currentPlayer on the same person: with 3 current, removing 1 makes it 2, removing 3
    // leaves no one, and removing 5 changes nothing.
    if (registry.currentPlayer == index) {
        registry.currentPlayer = kNoPlayer;
    } else if (registry.currentPlayer > index) {
        --registry.currentPlayer;
    }
    // The player is already gone from memory here, whether the save succeeds, gives false or
    // raises.
    return SavePlayers(registry);
}

// Names must match byte for byte; of duplicates the lowest index is given.
std::optional<std::int32_t> FindPlayer(const PlayerRegistry& registry, const std::string& name) {
    for (std::size_t i = 0; i < registry.players.size(); ++i) {
        if (registry.players[i].name == name) {
            return static_cast<std::int32_t>(i);
        }
    }
    return std::nullopt;
}

bool PlayerExists(const PlayerRegistry& registry, const std::string& name) {
    return FindPlayer(registry, name).has_value();
}

}  // namespace bp::players
