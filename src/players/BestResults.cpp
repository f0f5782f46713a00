// Records.dat: the header "BPRECORDS" and a version byte (1), then one entry after another:
//   name   one length byte, then that many bytes (Windows-1250)
//   set    one length byte, then that many bytes
//   level  signed 32-bit little-endian
//   twice (fewest pushes, then fewest moves): moves, pushes, date (yyyymmdd), line length, each a
//          signed 32-bit little-endian integer, then the line's letters
// An entry holds together when its level is positive, its lines are non-empty move letters and each
// result's moves and pushes are those its line counts.
#include "players/BestResults.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

#include "players/DataFileError.h"

namespace bp::players {

namespace {

// Ten bytes, nine letters and the version byte, compared as one block: a file with another version
// byte is decoded as damaged, with no entries.
constexpr std::string_view kMagic = "BPRECORDS\x01";
// The largest value one length byte can hold. Keys are cut to it when kept as well as when
// written, so both forms agree.
constexpr std::size_t kMaxText = 255;
// Far beyond any line a 40 x 40 board needs, small enough that a damaged length cannot ask for much.
constexpr std::int32_t kMaxLine = 1 << 22;

bool IsMoveLetter(char c) {
    return std::string_view("lurdLURD").find(c) != std::string_view::npos;
}

// A capital letter is a push, a small one a plain move: "rrRU" gives 2 pushes in 4 moves.
std::int32_t UpperCaseIn(std::string_view line) {
    return static_cast<std::int32_t>(
        std::count_if(line.begin(), line.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

// Appends to the caller's vector, held by reference, so the vector must outlive the writer. The
// order of fields here must match Reader's, since the format carries no field tags.
class Writer {
  public:
    explicit Writer(Bytes& out) : out_(out) {}
    void Text(const std::string& text) {
        // Cuts by bytes: a text of 300 bytes is stored as length 255 and its first 255 bytes.
        const std::size_t length = std::min(text.size(), kMaxText);
        out_.push_back(static_cast<std::uint8_t>(length));
        out_.insert(out_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    }
    void Int32(std::int32_t value) {
        // Shifting an unsigned copy gives the same bytes for negative values and on any host byte
        // order; 258 becomes 02 01 00 00.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            out_.push_back(static_cast<std::uint8_t>(bits >> shift));
        }
    }
    void Result(const SolveResult& result) {
        Int32(result.moves);
        Int32(result.pushes);
        Int32(result.date);
        Int32(static_cast<std::int32_t>(result.line.size()));
        out_.insert(out_.end(), result.line.begin(), result.line.end());
    }

  private:
    Bytes& out_;
};

// Reads within the bytes only; every read tells whether the bytes were there.
class Reader {
  public:
    explicit Reader(const Bytes& bytes) : bytes_(bytes) {}
    bool AtEnd() const { return at_ == bytes_.size(); }
    std::size_t Left() const { return bytes_.size() - at_; }
    // Unlike the reads, this checks nothing: n must not exceed Left(), or the subtraction in
    // Left() wraps round and later bounds checks pass wrongly.
    void Skip(std::size_t n) { at_ += n; }

    bool Chars(std::size_t n, std::string& out) {
        // Comparing with what is left, instead of adding n to the position, cannot overflow. On
        // failure neither out nor the position changes.
        if (Left() < n) {
            return false;
        }
        out.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                   bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + n));
        at_ += n;
        return true;
    }
    bool Text(std::string& out) {
        if (Left() < 1) {
            return false;
        }
        // A length of 0 is valid and gives an empty text. The length byte stays consumed even when
        // the characters are missing, so a caller must stop after a failed read.
        const std::size_t length = bytes_[at_++];
        return Chars(length, out);
    }
    bool Int32(std::int32_t& out) {
        if (Left() < 4) {
            return false;
        }
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            // Widened before the shift, because a byte of 128 or more shifted by 24 would not fit
            // in a signed int.
            bits |= static_cast<std::uint32_t>(bytes_[at_++]) << (8 * i);
        }
        out = static_cast<std::int32_t>(bits);
        return true;
    }
    bool Result(SolveResult& out) {
        std::int32_t length = 0;
        if (!Int32(out.moves) || !Int32(out.pushes) || !Int32(out.date) || !Int32(length)) {
            return false;
        }
        // The range is checked before the cast: a negative length would turn into a huge unsigned
        // size.
        if (length < 1 || length > kMaxLine || !Chars(static_cast<std::size_t>(length), out.line)) {
            return false;
        }
        // The counts are stored beside the line they come from, so a mismatch exposes damage that
        // still has a plausible length. "rrRU" must come with moves 4 and pushes 2.
        return std::all_of(out.line.begin(), out.line.end(), IsMoveLetter) &&
               out.moves == static_cast<std::int32_t>(out.line.size()) && out.pushes == UpperCaseIn(out.line);
    }

  private:
    const Bytes& bytes_;
    std::size_t at_ = 0;
};

// Moves break a tie in pushes: 10 pushes in 40 moves beats 10 in 45, and both beat 11 in 30. Equal
// results are better in neither direction, which FindBestOfAll uses to recognise a tie.
bool BetterByPushes(const SolveResult& a, const SolveResult& b) {
    return a.pushes != b.pushes ? a.pushes < b.pushes : a.moves < b.moves;
}

bool BetterByMoves(const SolveResult& a, const SolveResult& b) {
    return a.moves != b.moves ? a.moves < b.moves : a.pushes < b.pushes;
}

}  // namespace

SolveResult ResultOfLine(std::string line, std::int32_t date) {
    SolveResult result;
    // Both counts are taken before the line is moved away below, which would leave nothing
    // reliable to count.
    result.moves = static_cast<std::int32_t>(line.size());
    result.pushes = UpperCaseIn(line);
    result.date = date;
    result.line = std::move(line);
    return result;
}

Bytes EncodeBestResults(const std::vector<LevelBest>& entries) {
    Bytes bytes(kMagic.begin(), kMagic.end());
    Writer out(bytes);
    for (const LevelBest& entry : entries) {
        out.Text(entry.player);
        out.Text(entry.set);
        out.Int32(entry.level);
        out.Result(entry.fewestPushes);
        out.Result(entry.fewestMoves);
    }
    return bytes;
}

// Entries read before the damage are kept and returned with damaged set. An empty file counts as a
// book without entries, not as damage.
std::vector<LevelBest> DecodeBestResults(const Bytes& bytes, bool& damaged) {
    std::vector<LevelBest> entries;
    damaged = false;
    if (bytes.empty()) {
        return entries;
    }
    if (bytes.size() < kMagic.size() || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        damaged = true;
        return entries;
    }
    Reader in(bytes);
    in.Skip(kMagic.size());
    while (!in.AtEnd()) {
        LevelBest entry;
        if (!in.Text(entry.player) || !in.Text(entry.set) || !in.Int32(entry.level) || entry.level < 1 ||
            !in.Result(entry.fewestPushes) || !in.Result(entry.fewestMoves)) {
            // Entries vary in length and have no separators, so after a bad one there is no
            // telling where the next begins. The half-read entry is discarded.
            damaged = true;
            break;
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

void LoadBestResults(BestResults& book) {
    book.entries.clear();
    book.damagedFileNotice = false;
    book.backupPending = false;
    book.dropPending = false;
    // Set before the read, so that an exception from it leaves the flag standing and
    // SaveBestResults refuses to replace a file whose contents were not loaded.
    book.readFailed = true;
    RemoveStaleTemporaries(book.filePath);  // left by a run killed between writing and renaming
    const auto bytes = ReadWholeFile(book.filePath, kMaxRecordsFileSize);
    book.readFailed = false;
    // A missing file is a normal first run: the book is empty and may be saved.
    if (!bytes) {
        return;
    }
    bool damaged = false;
    book.entries = DecodeBestResults(*bytes, damaged);
    book.damagedFileNotice = damaged;
    // The next save writes just the entries that were understood, so the file must be copied aside
    // before that.
    book.backupPending = damaged;
}

void KeepPendingBackup(BestResults& book) {
    if (book.backupPending) {
        KeepBackup(book.filePath, kMaxRecordsFileSize);
        // Cleared after the copy succeeded; if KeepBackup throws, the backup stays pending and is
        // tried again.
        book.backupPending = false;
    }
}

void SaveBestResults(BestResults& book) {
    if (book.readFailed) {
        throw DataFileError(book.filePath, DataFileProblem::NotLoaded);
    }
    // The copy must come before the write, while the old file is still on disk. One copy serves
    // both reasons, and if it fails, nothing is overwritten.
    if (book.backupPending || book.dropPending) {
        KeepBackup(book.filePath, kMaxRecordsFileSize);
        book.backupPending = false;
        book.dropPending = false;
    }
    WriteFileAtomically(book.filePath, EncodeBestResults(book.entries));
}

// The pointer leads into book.entries and is valid until entries are added, removed or reloaded;
// null means no such entry.
const LevelBest* FindBest(const BestResults& book, const std::string& player, const std::string& set,
                          std::int32_t level) {
    for (const LevelBest& entry : book.entries) {
        if (entry.player == player && entry.set == set && entry.level == level) {
            return &entry;
        }
    }
    return nullptr;
}

namespace {

// The entry kept for a player's level, its key cut as the file cuts it, so that what is kept is found
// again after a restart.
struct KeptEntry {
    std::string name;
    std::string setName;
    // The end of book.entries when nothing matches; adding or erasing entries invalidates it.
    std::vector<LevelBest>::iterator found;
};

KeptEntry FindKept(BestResults& book, const std::string& player, const std::string& set, std::int32_t level) {
    KeptEntry kept{player.substr(0, kMaxText), set.substr(0, kMaxText), {}};
    kept.found = std::find_if(book.entries.begin(), book.entries.end(), [&](const LevelBest& e) {
        return e.player == kept.name && e.set == kept.setName && e.level == level;
    });
    return kept;
}

}  // namespace

SolveOutcome KeepSolve(BestResults& book, const std::string& player, const std::string& set,
                       std::int32_t level, const SolveResult& result) {
    const KeptEntry kept = FindKept(book, player, set, level);
    const auto found = kept.found;
    if (found == book.entries.end()) {
        // A first solve is the best by both measures, so it fills both places and all outcome
        // flags are set.
        book.entries.push_back({kept.name, kept.setName, level, result, result});
        return {true, true, true};
    }
    SolveOutcome outcome;
    // The two records are judged separately, and a tie keeps the older one. Against a stored 12
    // pushes in 50 moves, a solve with 12 in 48 replaces both records, while 13 in 45 replaces the
    // fewest moves alone.
    if (BetterByPushes(result, found->fewestPushes)) {
        found->fewestPushes = result;
        outcome.fewerPushes = true;
    }
    if (BetterByMoves(result, found->fewestMoves)) {
        found->fewestMoves = result;
        outcome.fewerMoves = true;
    }
    return outcome;
}

// Checks stored lines against the level through the callback. An entry has to hold two results, so
// when one line no longer solves the level, the other stands in for both; when neither does,
// nothing is returned.
std::optional<LevelBest> FittingBest(const LevelBest& entry, const LineSolvesLevel& solves) {
    const bool pushesFit = solves(entry.fewestPushes.line);
    // One solve often holds both records, and then the same line is not played through twice.
    const bool movesFit =
        entry.fewestMoves.line == entry.fewestPushes.line ? pushesFit : solves(entry.fewestMoves.line);
    if (!pushesFit && !movesFit) {
        return std::nullopt;
    }
    LevelBest fitted = entry;
    if (!pushesFit) {
        fitted.fewestPushes = entry.fewestMoves;
    } else if (!movesFit) {
        fitted.fewestMoves = entry.fewestPushes;
    }
    return fitted;
}

bool RefitBest(BestResults& book, const std::string& player, const std::string& set, std::int32_t level,
               const LineSolvesLevel& solves) {
    // The iterator points into book.entries, so it outlives the temporary KeptEntry it is taken
    // from.
    const auto found = FindKept(book, player, set, level).found;
    if (found == book.entries.end()) {
        return false;
    }
    std::optional<LevelBest> fitted = FittingBest(*found, solves);
    // An entry that still fits whole is left alone, which avoids a needless backup; the result
    // tells whether the book changed.
    if (fitted && *fitted == *found) {
        return false;
    }
    if (fitted) {
        *found = std::move(*fitted);
    } else {
        book.entries.erase(found);
    }
    // The replaced or erased result is still in the file, so the next save copies that file aside
    // first.
    book.dropPending = true;
    return true;
}

bool KeepOnlyPlayers(BestResults& book, const std::vector<std::string>& players) {
    // The views borrow from players, which outlives this set. An empty list drops every entry.
    const std::unordered_set<std::string_view> kept(players.begin(), players.end());
    const auto before = book.entries.size();
    std::erase_if(book.entries, [&](const LevelBest& entry) { return !kept.contains(entry.player); });
    const bool dropped = book.entries.size() != before;
    // Or-ed, so that a call dropping nothing does not cancel a backup an earlier drop still needs.
    book.dropPending = book.dropPending || dropped;
    return dropped;
}

bool ForgetPlayer(BestResults& book, const std::string& player) {
    const auto before = book.entries.size();
    // Cut as KeepSolve cuts it, or a longer name would not match its own entries.
    const std::string name = player.substr(0, kMaxText);
    std::erase_if(book.entries, [&](const LevelBest& entry) { return entry.player == name; });
    const bool dropped = book.entries.size() != before;
    book.dropPending = book.dropPending || dropped;
    return dropped;
}

namespace {

// Of two equal solves, the one made first.
bool Earlier(const SolveResult& a, const SolveResult& b) {
    // Dates as yyyymmdd compare in calendar order: 20240105 is before 20240212. A date of 0 or
    // less counts as unknown and loses to a known one; between two unknown ones neither is
    // earlier.
    return a.date > 0 && (b.date <= 0 || a.date < b.date);
}

}  // namespace

std::optional<BestOfAll> FindBestOfAll(const BestResults& book, const std::string& set, std::int32_t level,
                                       const LineSolvesLevel& solves) {
    std::optional<BestOfAll> best;
    for (const LevelBest& stored : book.entries) {
        if (stored.set != set || stored.level != level) {
            continue;
        }
        // An empty callback skips the check. Fitting works on a copy, so the book itself is not
        // changed.
        const std::optional<LevelBest> fitted = solves ? FittingBest(stored, solves) : stored;
        if (!fitted) {
            continue;
        }
        const LevelBest& entry = *fitted;
        if (!best) {
            best = BestOfAll{entry.player, entry.fewestPushes, entry.player, entry.fewestMoves};
            continue;
        }
        const SolveResult& pushes = entry.fewestPushes;
        // The second half is reached when the new result is no better; if the best is no better
        // either, they tie in pushes and moves, and the earlier date wins. With equal dates the
        // entry met first stays.
        if (BetterByPushes(pushes, best->fewestPushes) ||
            (!BetterByPushes(best->fewestPushes, pushes) && Earlier(pushes, best->fewestPushes))) {
            best->pushesBy = entry.player;
            best->fewestPushes = pushes;
        }
        // Judged apart from pushes, so the two records may belong to different players.
        const SolveResult& moves = entry.fewestMoves;
        if (BetterByMoves(moves, best->fewestMoves) ||
            (!BetterByMoves(best->fewestMoves, moves) && Earlier(moves, best->fewestMoves))) {
            best->movesBy = entry.player;
            best->fewestMoves = moves;
        }
    }
    return best;
}

}  // namespace bp::players
