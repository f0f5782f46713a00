// The best results of the registered players, per player, level set and level: the solve with the fewest
// pushes (then moves) and the one with the fewest moves (then pushes), each with its line of moves and
// its date. Kept in Records.dat beside Players.dat, in a format of the game's own (see BestResults.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "players/AtomicFile.h"
#include "players/SolveResult.h"

namespace bp::players {

// The result for a line solved on a day: moves and pushes counted from the letters.
SolveResult ResultOfLine(std::string line, std::int32_t date);

struct LevelBest {
    std::string player;  // the name as Players.dat keeps it (Windows-1250 bytes)
    std::string set;     // the level set's file name without extension
    std::int32_t level = 0;
    SolveResult fewestPushes;
    SolveResult fewestMoves;

    friend bool operator==(const LevelBest&, const LevelBest&) = default;
};

// The largest Records.dat read: about a million entries with lines of usual length. A larger file is
// reported at start-up and left as it is; the game then keeps no results and never writes over it.
inline constexpr std::uintmax_t kMaxRecordsFileSize = 64u << 20;

struct BestResults {
    std::string filePath;  // the player's data folder + "Records.dat"
    std::vector<LevelBest> entries;

    // Set by LoadBestResults when the file was damaged: the entries before the damage were kept and the
    // file is copied to Records.dat.bak before its first rewrite (KeepPendingBackup makes the copy at
    // once). The window reports it once and clears damagedFileNotice.
    bool damagedFileNotice = false;
    bool backupPending = false;
    // Set while entries have been dropped that the file still holds: its next rewrite copies it to
    // Records.dat.bak first, so results taken away (a removed player's, say) can still be found.
    bool dropPending = false;
    // Set while the file could not be read: saving then refuses, so entries never read are not lost.
    bool readFailed = false;
};

// The file's bytes for these entries, and the entries read back from bytes. Reading stops at the first
// entry that is incomplete or does not hold together, keeping those before it; damaged tells whether
// that happened.
Bytes EncodeBestResults(const std::vector<LevelBest>& entries);
std::vector<LevelBest> DecodeBestResults(const Bytes& bytes, bool& damaged);

// Reads the file; a missing file is an empty book. Raises DataFileError when the file cannot be read (a
// folder, FIFO or device in its place, no permission, larger than kMaxRecordsFileSize), leaving
// readFailed set.
void LoadBestResults(BestResults& book);
// Makes the copy of a damaged file that backupPending asks for, now, so a notice can say it exists.
// Raises DataFileError, keeping backupPending, when it cannot be made.
void KeepPendingBackup(BestResults& book);
// Rewrites the file whole, atomically, after the copy a damaged file or dropped entries ask for. Raises
// DataFileError, also when the file could not be read at start-up (nothing is written then).
void SaveBestResults(BestResults& book);

const LevelBest* FindBest(const BestResults& book, const std::string& player, const std::string& set,
                          std::int32_t level);

// Keeps the solve (in memory) where it beats the player's best: fewer pushes, or as many pushes with
// fewer moves; fewer moves, or as many moves with fewer pushes.
SolveOutcome KeepSolve(BestResults& book, const std::string& player, const std::string& set,
                       std::int32_t level, const SolveResult& result);

// Tells whether a stored line still solves its level as the set file now has it. A set rebuilt under
// its old name keeps its level numbers, so a result kept for a number may belong to an older level.
using LineSolvesLevel = std::function<bool(const std::string& line)>;

// The entry as far as it belongs to its level as it stands: a half (fewest pushes or fewest moves)
// whose line no longer solves it is replaced by the other half, which is a solve of the level too;
// nothing when neither line solves it.
std::optional<LevelBest> FittingBest(const LevelBest& entry, const LineSolvesLevel& solves);

// Brings the player's entry for a level to FittingBest (in memory), dropping it when nothing of it
// fits, so that a new solve is measured against the level as it stands. A change asks for the copy
// to Records.dat.bak before the next rewrite, so the old results can still be found. Gives whether
// the entry changed.
bool RefitBest(BestResults& book, const std::string& player, const std::string& set, std::int32_t level,
               const LineSolvesLevel& solves);

// Drops every entry of players not named in the list (in memory); gives whether any went. Takes time in
// proportion to the entries and names, not their product.
bool KeepOnlyPlayers(BestResults& book, const std::vector<std::string>& players);

// Drops every entry of one player (in memory); gives whether any went.
bool ForgetPlayer(BestResults& book, const std::string& player);

// The best of everyone who solved a level of a set, finished players included: the solve with the fewest
// pushes (then moves) and the one with the fewest moves (then pushes), each with the player who made it.
// Of equal solves the earlier one stands.
struct BestOfAll {
    std::string pushesBy;
    SolveResult fewestPushes;
    std::string movesBy;
    SolveResult fewestMoves;

    friend bool operator==(const BestOfAll&, const BestOfAll&) = default;
};

// Nothing when no one has solved the level. With `solves`, each entry counts as FittingBest makes it.
std::optional<BestOfAll> FindBestOfAll(const BestResults& book, const std::string& set, std::int32_t level,
                                       const LineSolvesLevel& solves = {});

}  // namespace bp::players
