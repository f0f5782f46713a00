// The registered players: the 52-byte PlayerRecord, the registry kept in memory for the whole run and its
// mirror Players.dat (the records one after another, nothing else).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bp::players {

inline constexpr std::size_t kPlayerRecordSize = 52;
inline constexpr std::size_t kPlayerNameCapacity = 14;
inline constexpr std::size_t kPlayerSetCapacity = 20;

struct PlayerRecord {
    std::string name;      // at most 14 bytes survive in the file
    std::string levelSet;  // at most 20 bytes survive in the file
    std::int32_t level = 1;
    std::int32_t moves = 0;
    std::int32_t balls = 0;
    std::int32_t pushes = 0;

    friend bool operator==(const PlayerRecord&, const PlayerRecord&) = default;
};

std::vector<std::uint8_t> EncodePlayerRecord(const PlayerRecord& record);
PlayerRecord DecodePlayerRecord(const std::uint8_t* bytes);  // reads exactly kPlayerRecordSize bytes

using _ListaGraczy = std::vector<PlayerRecord>;

inline constexpr std::int32_t kNoPlayer = -1;

// The most players the file may hold (about a megabyte). A larger file is refused at start-up with a
// message and left as it is: a list that long is no list of people, and filling it would stall the window.
inline constexpr std::size_t kMaxPlayers = 20000;
inline constexpr std::uintmax_t kMaxPlayersFileSize = kMaxPlayers * kPlayerRecordSize;

struct PlayerRegistry {
    std::string filePath;  // Players.dat in the writable data folder
    _ListaGraczy players;
    std::int32_t currentPlayer = kNoPlayer;  // the record of the player in play, or kNoPlayer
    std::string playerName;                  // as the status texts show it

    // Set by LoadPlayers when the file ended in an incomplete record: the complete records were kept and
    // the file is copied to Players.dat.bak before its first rewrite. The window reports it once and
    // then clears damagedFileNotice; backupPending is the registry's own business.
    bool damagedFileNotice = false;
    bool backupPending = false;
    // Set while the file could not be read: saving then refuses, so records never read are not lost.
    bool readFailed = false;
    // Set when LoadPlayers found the file and read every byte of it as whole records. Only then is the
    // list known to name every player, so only then may results of players not on it be dropped.
    bool readWhole = false;

    std::int32_t PlayerCount() const { return static_cast<std::int32_t>(players.size()); }
    bool HasCurrentPlayer() const { return currentPlayer >= 0 && currentPlayer < PlayerCount(); }
    PlayerRecord* CurrentRecord() { return HasCurrentPlayer() ? &players[Index(currentPlayer)] : nullptr; }

    static std::size_t Index(std::int32_t i) { return static_cast<std::size_t>(i); }
};

// Reads the registry from filePath, creating an empty file when there is none, after removing what an
// interrupted rewrite left behind. Raises DataFileError (also for a file over kMaxPlayersFileSize).
void LoadPlayers(PlayerRegistry& registry);

// Makes the copy of a damaged file that backupPending asks for, now rather than at the first rewrite,
// so the notice can say it exists. Raises DataFileError, keeping backupPending, when it cannot be made.
void KeepPendingBackup(PlayerRegistry& registry);

// Rewrites the file whole; writes nothing and gives false when the file no longer exists. Raises
// DataFileError when it fails, or when the file could not be read at start-up (nothing is written then).
bool SavePlayers(PlayerRegistry& registry);

// Removes the record at index (from 0), closing the gap, and saves. currentPlayer keeps designating the
// same player (one less when an earlier record went) or becomes kNoPlayer when that player was removed.
// Gives SavePlayers' result; an index out of range changes nothing and gives false.
bool RemovePlayer(PlayerRegistry& registry, std::int32_t index);

// The first record whose name equals the text byte for byte.
std::optional<std::int32_t> FindPlayer(const PlayerRegistry& registry, const std::string& name);
bool PlayerExists(const PlayerRegistry& registry, const std::string& name);

}  // namespace bp::players
