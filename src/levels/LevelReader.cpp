// Reading one level of a level-set file onto the board. The whole read works on a copy and is committed
// only when it succeeded, so a malformed level leaves the board and the set's header values untouched.
#include "levels/LevelReader.h"

#include <array>
#include <charconv>
#include <memory>
#include <optional>

#include "files/SafeRead.h"
#include "kernel/TextGrid.h"
#include "levels/LevelSetError.h"

namespace bp::levels {

namespace {

using kernel::Board;
using kernel::CellCode;
using kernel::CellPos;
using text::Message;
using text::TextId;

constexpr std::size_t kReach = 100;  // how far past a marker the reader looks
constexpr const char* kTitleMarker = "<Title>";
constexpr const char* kAuthorMarker = "Copyright=";
constexpr const char* kLevelMarker = "<Level Id";
constexpr std::size_t kFirstCountedLine = 3;  // the level count skips the first three lines

// A substring that is empty, not an error, when it starts past the end.
std::string Mid(const std::string& s, std::size_t start, std::size_t count) {
    return start >= s.size() ? std::string() : s.substr(start, count);
}

// Everything before the first `stop`; empty when `stop` does not occur.
std::string CutBefore(const std::string& s, char stop) {
    const auto at = s.find(stop);
    return at == std::string::npos ? std::string() : s.substr(0, at);
}

bool Contains(const std::string& line, const char* marker) {
    return line.find(marker) != std::string::npos;
}

// The error of a set file that could not be read, with the real reason.
LevelSetError ReadError(const std::string& path, const files::ReadFailure& failure) {
    // Only a missing file passes true as the second argument. A failed read leaves the switch and
    // gets the message at the end.
    switch (failure.problem) {
        case files::ReadProblem::Missing:
            return LevelSetError(Message(TextId::LevelSetCannotOpen).WithPath(path), true);
        case files::ReadProblem::Folder:
            return LevelSetError(Message(TextId::LevelSetIsFolder).WithPath(path));
        case files::ReadProblem::Special:
            return LevelSetError(Message(TextId::LevelSetNotOrdinary).WithPath(path));
        case files::ReadProblem::TooLarge:
            return LevelSetError(Message(TextId::LevelSetTooLarge)
                                     .WithPath(path)
                                     .WithNumber(static_cast<std::int64_t>(failure.size))
                                     .WithNumber(static_cast<std::int64_t>(failure.limit)));
        case files::ReadProblem::Examine:
        case files::ReadProblem::Open:
            return LevelSetError(
                Message(TextId::LevelSetOpenFailed).WithPath(path).WithSystemError(failure.error));
        case files::ReadProblem::Read:
            break;
    }
    return LevelSetError(Message(TextId::LevelSetCannotRead).WithPath(path).WithSystemError(failure.error));
}

// Turns a failed read into a thrown LevelSetError; on success the bytes and their stamp are moved
// out together.
files::FileBytes ReadSetFile(const std::string& path) {
    files::Outcome<files::FileBytes> read = files::ReadWhole(path, kMaxLevelSetFileSize);
    if (!read.Ok()) {
        throw ReadError(path, read.failure);
    }
    return std::move(*read.value);
}

// The lines of the set file, from the cache while the file is unchanged.
std::shared_ptr<const std::vector<std::string>> SetFileLines(SetFileCache& cache, const std::string& path) {
    if (auto kept = cache.Find(path)) {
        return kept;
    }
    files::FileBytes read = ReadSetFile(path);
    // The lines are kept under the stamp that came back with these very bytes.
    return cache.Keep(path, read.stamp, SplitLines(read.bytes));
}

// Accepts a whole number only if it fills the entire text. from_chars takes no leading plus, so
// one is skipped by hand: "+12" gives 12, while "", "+", "12a", " 12" and a value too large for 32
// bits give nothing.
std::optional<std::int32_t> ParseDecimal(const std::string& text) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (first != last && *first == '+') {
        ++first;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last) {
        return std::nullopt;
    }
    return value;
}

// Holds the path by reference, so it must not outlive the string it was made from.
struct ReadContext {
    const std::string& path;
    std::int32_t level;

    // The message of a fault of this level: the set's file and the level's number come first.
    Message Fault(TextId id) const { return Message(id).WithPath(path).WithNumber(level); }
    [[noreturn]] void Fail(const Message& fault) const { throw LevelSetError(fault); }
};

// The number that starts one character past `marker` (past its opening quote) and ends before the next
// double quote, all within `text`.
std::int32_t NumberAfter(const ReadContext& context, const std::string& text, const std::string& marker,
                         std::string* rest) {
    const auto at = text.find(marker);
    if (at == std::string::npos) {
        context.Fail(context.Fault(TextId::LevelNoAttribute).WithText(marker));
    }
    // For Width="19" Height="11" the marker is 6 characters long, so the window starts 7 past its
    // beginning, at 19, and the quote is found at index 2.
    const std::string window = Mid(text, at + marker.size() + 1, kReach);
    const auto quote = window.find('"');
    if (quote == std::string::npos) {
        context.Fail(context.Fault(TextId::LevelNoClosingQuote).WithText(marker));
    }
    const auto value = ParseDecimal(window.substr(0, quote));
    if (!value) {
        context.Fail(
            context.Fault(TextId::LevelNotWholeNumber).WithText(marker).WithText(window.substr(0, quote)));
    }
    // The caller gets the window, which begins at the number itself, so a second attribute is
    // searched for behind the first and within the same 100 characters.
    if (rest != nullptr) {
        *rest = window;
    }
    return *value;
}

// Fills the set's title and author and counts its levels. A missing marker line throws, but a
// title or author without its closing character only comes out empty. LoadLevel passes copies,
// since the title may already be written when the author turns out to be missing.
void ReadHeader(const std::vector<std::string>& lines, const std::string& path, LevelSet& set,
                std::int32_t& levelCount) {
    std::size_t titleLine = 0;
    while (titleLine < lines.size() && !Contains(lines[titleLine], kTitleMarker)) {
        ++titleLine;
    }
    if (titleLine == lines.size()) {
        throw LevelSetError(Message(TextId::LevelSetNoTitle).WithPath(path));
    }
    const std::string title = Trimmed(lines[titleLine]);
    // 7 is the length of the title marker: "<Title>Boxes</Title>" gives "Boxes".
    set.LevelSetTitle = CutBefore(Mid(title, title.find(kTitleMarker) + 7, kReach), '<');

    // The search starts on the title's own line, so both may share one line, but an author above
    // the title is not seen.
    std::size_t authorLine = titleLine;
    while (authorLine < lines.size() && !Contains(lines[authorLine], kAuthorMarker)) {
        ++authorLine;
    }
    if (authorLine == lines.size()) {
        throw LevelSetError(Message(TextId::LevelSetNoAuthor).WithPath(path));
    }
    const std::string author = Trimmed(lines[authorLine]);
    // One character past the '=' is skipped whatever it is: normally the opening quote.
    set.LevelSetAuthor = CutBefore(Mid(author, author.find(kAuthorMarker) + 11, kReach), '"');

    levelCount = 0;
    // Counts lines that hold the marker, starting at the fourth line, while FindLevelLine counts
    // from the first. With markers at indexes 3, 9 and 15 both agree on three levels; one at index
    // 2 would be found as level 1 without being counted.
    for (std::size_t i = kFirstCountedLine; i < lines.size(); ++i) {
        if (Contains(lines[i], kLevelMarker)) {
            ++levelCount;
        }
    }
}

std::optional<std::size_t> FindLevelLine(const std::vector<std::string>& lines, std::int32_t level) {
    std::int32_t seen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The marker test comes first, so seen rises only on level lines. A level below 1 matches
        // nothing.
        if (Contains(lines[i], kLevelMarker) && ++seen == level) {
            return i;
        }
    }
    return std::nullopt;
}

// The size and row texts of the level whose line is `levelLine`, checked against the 40 x 40 board.
LevelRows CutLevel(const ReadContext& context, const std::vector<std::string>& lines, std::size_t levelLine) {
    std::string afterWidth;
    LevelRows level;
    // Width is read first because the height is looked for only in the text behind it.
    level.width = NumberAfter(context, lines[levelLine], "Width=", &afterWidth);
    level.height = NumberAfter(context, afterWidth, "Height=", nullptr);
    // These limits also protect what follows: a negative height would turn into a huge number in
    // the cast below, and PlaceRows relies on its caller for the size.
    if (level.width < 1 || level.height < 1 || level.width > kernel::kGridSize ||
        level.height > kernel::kGridSize) {
        context.Fail(
            context.Fault(TextId::LevelSizeDoesNotFit).WithNumber(level.width).WithNumber(level.height));
    }
    // Counts the lines after the level's own: with 20 lines and the level at index 10, 9 remain,
    // so a height of 10 is refused.
    if (lines.size() - levelLine - 1 < static_cast<std::size_t>(level.height)) {
        context.Fail(context.Fault(TextId::LevelTooFewRows).WithNumber(level.height));
    }
    for (std::int32_t y = 1; y <= level.height; ++y) {
        // Trimming first keeps indentation from shifting the cut. The next three characters are
        // dropped unchecked, and the row ends before the next '<': "<L># @#</L>" gives "# @#".
        // Blanks inside the row survive, and a line with no such '<' gives an empty row.
        std::string row =
            CutBefore(Mid(Trimmed(lines[levelLine + static_cast<std::size_t>(y)]), 3, kReach), '<');
        // The limit is the grid's 40 columns and not the level's width; a row may be longer than
        // the width, and PlaceChecked deals with a keeper that stands out there.
        if (row.size() > static_cast<std::size_t>(kernel::kGridSize)) {
            context.Fail(context.Fault(TextId::LevelRowTooLong)
                             .WithNumber(y)
                             .WithNumber(static_cast<std::int64_t>(row.size())));
        }
        level.rows.push_back(std::move(row));
    }
    return level;
}

void PlaceChecked(const ReadContext& context, const LevelRows& level, Board& board) {
    // Several keepers pass here, with the last one placed standing as the board's keeper. The
    // count has to be tested before the keeper's column, which means nothing when no keeper was
    // placed.
    const bool keeperSeen = kernel::PlaceRows(board, level.width, level.height, level.rows).keepers > 0;
    if (!keeperSeen) {
        context.Fail(context.Fault(TextId::LevelNoKeeper));
    }
    // A row longer than Width may carry the keeper past the level's right edge, where no move can start.
    if (board.keeper.x > level.width) {
        context.Fail(
            context.Fault(TextId::LevelKeeperPastWidth).WithNumber(board.keeper.x).WithNumber(level.width));
    }
}

}  // namespace

// Ends a line at CR, LF or the pair CR LF. Empty lines are kept, because levels are found and cut
// by line position: "a\r\n\nb" gives "a", "" and "b". A line end at the very end adds no extra
// line, and empty input gives no lines at all.
std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.emplace_back(bytes, start, i - start);
            // The pair must be passed in one step, or each CR LF would add an empty line and push
            // the rows of a level apart.
            i += (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < bytes.size()) {
        lines.emplace_back(bytes, start, bytes.size() - start);
    }
    return lines;
}

std::string Trimmed(const std::string& line) {
    // The cast matters where char is signed: bytes from 128 up would be negative there and be
    // trimmed away as blanks, eating into accented titles.
    const auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    std::size_t first = 0;
    std::size_t last = line.size();
    while (first < last && isBlank(line[first])) {
        ++first;
    }
    while (last > first && isBlank(line[last - 1])) {
        --last;
    }
    return line.substr(first, last - first);
}

LoadOutcome LoadLevel(const std::string& path, std::int32_t level, bool readHeader, LevelTarget target) {
    // This cache lives for one call only, so nothing is kept for the next load.
    SetFileCache once;
    return LoadLevel(once, path, level, readHeader, target);
}

LoadOutcome LoadLevel(SetFileCache& cache, const std::string& path, std::int32_t level, bool readHeader,
                      LevelTarget target) {
    // Holding the shared pointer keeps the lines alive for the whole call, whatever becomes of the
    // cache's own entry.
    const std::shared_ptr<const std::vector<std::string>> kept = SetFileLines(cache, path);
    const std::vector<std::string>& lines = *kept;
    if (lines.empty()) {
        throw LevelSetError(Message(TextId::LevelSetEmpty).WithPath(path));
    }
    // The whole first line must match. Another kind of file is no error here and leaves the target
    // as it was, whereas ParseLevelSet throws for it.
    if (lines.front() != kLevelSetHeader) {
        return LoadOutcome::Ignored;
    }

    // Work goes on in copies from here, and without readHeader these copies simply carry the old
    // values through to the commit.
    LevelSet set = target.levelSet;
    std::int32_t levelCount = target.levelCount;
    if (readHeader) {
        ReadHeader(lines, path, set, levelCount);
    }
    const auto levelLine = FindLevelLine(lines, level);
    std::optional<Board> board;
    if (levelLine) {
        board = target.board;
        const ReadContext context{path, level};
        PlaceChecked(context, CutLevel(context, lines, *levelLine), *board);
    }

    // Everything that can refuse the file or the level has run by now; assigning any earlier could
    // leave a new title beside an old board.
    target.levelSet = std::move(set);
    target.levelCount = levelCount;
    // A level number the file does not have still commits the header values above, but the board
    // stays as it was.
    if (!board) {
        return LoadOutcome::NotFound;
    }
    target.board = *board;
    return LoadOutcome::Placed;
}

}  // namespace bp::levels

namespace bp::levels {

// Repeats only the keeper checks, not those of size, so the rows should come from CutLevel or be
// held to the same limits. Throws LevelSetError with the given name and number.
kernel::Board PlaceLevelRows(const LevelRows& level, const std::string& name, std::int32_t number) {
    kernel::Board board;
    PlaceChecked(ReadContext{name, number}, level, board);
    return board;
}

// Reads every level of the set or throws at the first bad one, so a caller never gets part of a
// set. The name serves only for messages.
LevelSetContents ParseLevelSet(const std::string& bytes, const std::string& name) {
    const std::vector<std::string> lines = SplitLines(bytes);
    if (lines.empty() || lines.front() != kLevelSetHeader) {
        throw LevelSetError(text::Message(text::TextId::LevelSetNoHeader).WithPath(name));
    }
    LevelSet header;
    std::int32_t levelCount = 0;
    ReadHeader(lines, name, header, levelCount);
    LevelSetContents set{header.LevelSetTitle, header.LevelSetAuthor, {}};
    for (std::int32_t number = 1; number <= levelCount; ++number) {
        // The result can be used without a test: FindLevelLine also looks through the first three
        // lines, so it finds at least as many levels as were counted.
        const std::size_t line = *FindLevelLine(lines, number);
        // A level line this early is missing from the count but shifts the numbering, so the last
        // level would be dropped without a word; the set is refused instead.
        if (line < kFirstCountedLine) {
            throw LevelSetError(text::Message(text::TextId::LevelSetEarlyLevelLine)
                                    .WithPath(name)
                                    .WithNumber(static_cast<std::int64_t>(kFirstCountedLine + 1)));
        }
        const ReadContext context{name, number};
        LevelRows level = CutLevel(context, lines, line);
        kernel::Board board;
        // The board is thrown away after each level; placing the rows on it serves to run the
        // keeper checks, and the set keeps the rows themselves.
        PlaceChecked(context, level, board);
        set.levels.push_back(std::move(level));
    }
    return set;
}

LevelSetContents ReadLevelSet(const std::string& path) {
    // Reads the file afresh without a cache, and the path doubles as the name in any error.
    return ParseLevelSet(ReadSetFile(path).bytes, path);
}

}  // namespace bp::levels
