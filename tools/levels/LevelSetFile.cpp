// Level-set file reader and writer for the level tools.
#include "tools/levels/LevelSetFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace bp::leveltools {
namespace {

// Reads level-set text by looking for fixed markers line by line, not by parsing it as XML, and
// writes the same layout back. The reader checks the header, takes title and author, then goes
// through the lines again and hands each level line to ParseLevel, which reads the lines below it
// as rows. Field positions are counted from the exact spelling of a marker and its opening quote,
// so reader and writer must change together. Malformed input throws LevelFileError, and no partial
// set is returned.
constexpr std::size_t kFieldReach = 100;

// Bytes up to 32 are cut from both ends, which covers tabs and control characters as well as
// spaces. The cast matters where char is signed: bytes from 0x80 up would be negative there and
// would be cut too.
std::string Trimmed(const std::string& line) {
    std::size_t begin = 0;
    std::size_t end = line.size();
    while (begin < end && static_cast<unsigned char>(line[begin]) <= 32) {
        ++begin;
    }
    while (end > begin && static_cast<unsigned char>(line[end - 1]) <= 32) {
        --end;
    }
    return line.substr(begin, end - begin);
}

// Up to kFieldReach characters from `start`, cut before the first `stop`;
// empty when `stop` does not occur among them (the game's rule).
std::string CutField(const std::string& text, std::size_t start, char stop) {
    // A start beyond the end would make substr throw, so short lines give an empty field instead.
    if (start >= text.size()) {
        return {};
    }
    const std::string reach = text.substr(start, kFieldReach);
    // The stop character itself must lie within the reach: a field of 99 characters is still
    // found, one of 100 comes back empty.
    const std::size_t cut = reach.find(stop);
    return cut == std::string::npos ? std::string() : reach.substr(0, cut);
}

int ParseDecimal(const std::string& text, const char* what, std::size_t lineNumber) {
    const std::string where = " on line " + std::to_string(lineNumber);
    // Six characters at most, sign included, keep the value at 999999 or below, so the sum in the
    // loop cannot overflow an int.
    if (text.empty() || text.size() > 6) {
        throw LevelFileError(std::string("bad ") + what + " value \"" + text + "\"" + where);
    }
    int value = 0;
    std::size_t i = 0;
    // The comma expression steps past a sign and then yields whether it was a minus. A sign with
    // nothing after it is refused just below.
    const bool negative = text[0] == '-' || text[0] == '+' ? (++i, text[0] == '-') : false;
    if (i == text.size()) {
        throw LevelFileError(std::string("bad ") + what + " value \"" + text + "\"" + where);
    }
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') {
            throw LevelFileError(std::string("bad ") + what + " value \"" + text + "\"" + where);
        }
        value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

LevelText ParseLevel(const std::vector<std::string>& lines, std::size_t levelLine) {
    const std::string line = Trimmed(lines[levelLine]);
    // Indices into lines start at 0, but messages count lines from 1.
    const std::size_t lineNumber = levelLine + 1;
    const std::size_t widthAt = line.find("Width=");
    if (widthAt == std::string::npos) {
        throw LevelFileError("no Width= on level line " + std::to_string(lineNumber));
    }
    // Seven characters are the marker and its opening quote. The start is held to the line's
    // length so that a line ending right after the marker gives an empty text and not an exception
    // from substr.
    const std::string reach =
        line.substr(widthAt + 7 <= line.size() ? widthAt + 7 : line.size(), kFieldReach);
    LevelText level;
    const std::size_t widthEnd = reach.find('"');
    level.width = ParseDecimal(widthEnd == std::string::npos ? std::string() : reach.substr(0, widthEnd),
                               "Width", lineNumber);
    // The height is looked for only in what follows the width and within the same reach. From 12"
    // Height="9"> the width ends at 2, the marker stands at 4, and the height runs from 12 up to
    // the quote at 13.
    const std::size_t heightAt = reach.find("Height=");
    if (heightAt == std::string::npos) {
        throw LevelFileError("no Height= after Width= on level line " + std::to_string(lineNumber));
    }
    const std::size_t heightStart = heightAt + 8;
    const std::size_t heightEnd = reach.find('"', heightStart);
    // A missing closing quote or a start past the end becomes an empty text, which ParseDecimal
    // refuses with the usual message.
    level.height = ParseDecimal(heightStart < reach.size() && heightEnd != std::string::npos
                                    ? reach.substr(heightStart, heightEnd - heightStart)
                                    : std::string(),
                                "Height", lineNumber);
    // ParseDecimal accepts signs, so a height of -3 is stopped here, before it is cast to an
    // unsigned type below.
    if (level.width < 1 || level.width > kMaxBoardSide || level.height < 1 || level.height > kMaxBoardSide) {
        throw LevelFileError("level on line " + std::to_string(lineNumber) + " is " +
                             std::to_string(level.width) + " x " + std::to_string(level.height) +
                             ", outside 1..40");
    }
    // The last row stands at levelLine + height. A level line at index 4 with height 9 needs index
    // 13, so at least 14 lines.
    if (levelLine + static_cast<std::size_t>(level.height) >= lines.size()) {
        throw LevelFileError("level on line " + std::to_string(lineNumber) + " has fewer than " +
                             std::to_string(level.height) + " row lines");
    }
    for (int y = 1; y <= level.height; ++y) {
        const std::string rowLine = Trimmed(lines[levelLine + static_cast<std::size_t>(y)]);
        // The first three characters are skipped as the opening tag without being checked. Blanks
        // at the edges of a row survive, because trimming stops at the tags around them: <L>
        // #@</L> gives a blank, '#' and '@'. A line without a later '<' gives an empty row.
        std::string row = CutField(rowLine, 3, '<');
        // The limit is the largest board, not the level's own width, so rows shorter or longer
        // than the width are kept as they are.
        if (row.size() > static_cast<std::size_t>(kMaxBoardSide)) {
            throw LevelFileError("row on line " + std::to_string(lineNumber + static_cast<std::size_t>(y)) +
                                 " is longer than 40 cells");
        }
        level.rows.push_back(std::move(row));
    }
    return level;
}

}  // namespace

std::vector<std::string> SplitLines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(current);
            current.clear();
            // A CR followed by LF is one line end. Taken as two, it would put an empty line after
            // each real one, and rows are found by counting lines. Blank lines in the text are
            // kept for the same reason.
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            current += c;
        }
    }
    // Text after the last line end still counts as a line, while a final line end does not add an
    // empty one.
    if (!current.empty()) {
        lines.push_back(current);
    }
    return lines;
}

LevelSet ParseLevelSet(const std::string& bytes) {
    const std::vector<std::string> lines = SplitLines(bytes);
    // The header is compared untrimmed, so even a leading blank makes the file invalid.
    if (lines.empty() || lines[0] != kLevelSetHeader) {
        throw LevelFileError("first line is not the level-set header");
    }
    LevelSet set;
    // The line count stands for "not found" and also keeps the loop going until the first match.
    std::size_t titleLine = lines.size();
    for (std::size_t i = 0; i < lines.size() && titleLine == lines.size(); ++i) {
        const std::string line = Trimmed(lines[i]);
        const std::size_t at = line.find("<Title>");
        if (at != std::string::npos) {
            titleLine = i;
            // The title starts after the 7 characters of the marker. If no '<' follows within
            // reach the title is empty, yet the line still counts as found.
            set.title = CutField(line, at + 7, '<');
        }
    }
    if (titleLine == lines.size()) {
        throw LevelFileError("no <Title> line");
    }
    bool authorFound = false;
    // The search starts on the title's own line, so both may share it, but an author above the
    // title is not seen.
    for (std::size_t i = titleLine; i < lines.size() && !authorFound; ++i) {
        const std::string line = Trimmed(lines[i]);
        const std::size_t at = line.find("Copyright=");
        if (at != std::string::npos) {
            authorFound = true;
            // Ten characters of marker and one quote come before the name.
            set.author = CutField(line, at + 11, '"');
        }
    }
    if (!authorFound) {
        throw LevelFileError("no Copyright= line at or after the title");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The space in the marker keeps <LevelSet> and <LevelCollection> from matching. The scan
        // starts at the top again, so levels are taken in file order wherever the title stands.
        if (Trimmed(lines[i]).find("<Level Id") != std::string::npos) {
            if (i < 3) {
                throw LevelFileError("level line " + std::to_string(i + 1) +
                                     " stands above line 4, where the game does not count it");
            }
            set.levels.push_back(ParseLevel(lines, i));
        }
    }
    return set;
}

LevelSet ReadLevelSetFile(const std::string& path) {
    // Binary mode leaves the line ends as stored, and SplitLines deals with them.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw LevelFileError("cannot open " + path);
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return ParseLevelSet(bytes.str());
}

std::string FormatLevelSet(const LevelSet& set) {
    // Both maxima stay 0 for an empty set. They are written for the collection line, and
    // ParseLevelSet does not read them back.
    int maxWidth = 0;
    int maxHeight = 0;
    for (const LevelText& level : set.levels) {
        maxWidth = std::max(maxWidth, level.width);
        maxHeight = std::max(maxHeight, level.height);
    }
    std::ostringstream out;
    out << kLevelSetHeader << "\n";
    out << "<LevelSet>\n";
    out << "  <Title>" << set.title << "</Title>\n";
    out << "  <LevelCollection Copyright=\"" << set.author << "\" MaxWidth=\"" << maxWidth
        << "\" MaxHeight=\"" << maxHeight << "\">\n";
    for (std::size_t n = 0; n < set.levels.size(); ++n) {
        const LevelText& level = set.levels[n];
        out << "    <Level Id=\"" << (n + 1) << "\" Width=\"" << level.width << "\" Height=\"" << level.height
            << "\">\n";
        for (const std::string& row : level.rows) {
            out << "      <L>" << row << "</L>\n";
        }
        out << "    </Level>\n";
    }
    out << "  </LevelCollection>\n";
    out << "</LevelSet>\n";
    return out.str();
}

void WriteFileAtomically(const std::string& path, const std::string& bytes) {
    // The new content is written beside the target, in the same directory, so the rename does not
    // have to cross file systems and the old file stays whole until then.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            throw LevelFileError("cannot write " + temporary);
        }
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Flushing pushes out what the stream still buffers, so that a failed write shows in its
        // state before the check. The block then closes the file ahead of the rename.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temporary.c_str());
            throw LevelFileError("writing " + temporary + " failed");
        }
    }
    // When the rename fails, the temporary file is removed before the error is thrown.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw LevelFileError("cannot replace " + path);
    }
}

}  // namespace bp::leveltools
