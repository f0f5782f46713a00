// Reading and appending pool lines.
#include "tools/levels/LevelPool.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bp::leveltools {
namespace {

// Turns a pool entry into one line of text and back, and keeps such lines in a file that only
// grows. The formatter and the parser must agree on the number and order of fields: three for a
// try without a level, eight for one with a level. Splitting therefore keeps empty fields, even
// one after a trailing separator, while an empty text gives no fields at all. Reading passes over
// lines that do not parse, but a failed append throws.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    if (!text.empty() && text.back() == separator) {
        parts.emplace_back();
    }
    return parts;
}

}  // namespace

std::string FormatPoolLine(const PoolEntry& entry) {
    std::string line = std::to_string(entry.slot) + "\t" + std::to_string(entry.seed);
    if (!entry.designed) {
        return line + "\tnone";
    }
    std::string rows;
    for (const std::string& row : entry.level.rows) {
        rows += (rows.empty() ? "" : "|") + row;
    }
    return line + "\tok\t" + std::to_string(entry.level.width) + "\t" + std::to_string(entry.level.height) +
           "\t" + rows + "\t" + std::to_string(entry.pushes) + "\t" + entry.lurd;
}

std::optional<PoolEntry> ParsePoolLine(const std::string& line) {
    const std::vector<std::string> fields = Split(line, '\t');
    // The number conversions throw on text that is no number and on values out of range; the catch
    // below turns both into an empty result.
    try {
        PoolEntry entry;
        if (fields.size() == 3 && fields[2] == "none") {
            entry.slot = std::stoi(fields[0]);
            entry.seed = std::stoull(fields[1]);
            return entry;
        }
        if (fields.size() != 8 || fields[2] != "ok") {
            return std::nullopt;
        }
        entry.slot = std::stoi(fields[0]);
        entry.seed = std::stoull(fields[1]);
        entry.designed = true;
        entry.level.width = std::stoi(fields[3]);
        entry.level.height = std::stoi(fields[4]);
        entry.level.rows = Split(fields[5], '|');
        entry.pushes = std::stoi(fields[6]);
        entry.lurd = fields[7];
        // The rows must be as many as the height says. A line that ends right after the tab behind
        // the pushes still has eight fields, the last one empty, and is refused here.
        if (static_cast<int>(entry.level.rows.size()) != entry.level.height || entry.lurd.empty()) {
            return std::nullopt;
        }
        return entry;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<PoolEntry> ReadPool(const std::string& path) {
    std::vector<PoolEntry> entries;
    std::ifstream in(path);
    std::string line;
    // A file that cannot be opened fails the first read, so the loop does not run. Entries keep
    // the file's order, and repeated slots or seeds are not merged.
    while (std::getline(in, line)) {
        if (std::optional<PoolEntry> entry = ParsePoolLine(line)) {
            entries.push_back(std::move(*entry));
        }
    }
    return entries;
}

void AppendToPool(const std::string& path, const PoolEntry& entry) {
    // The newline belongs to the same buffer, so entry and line end go out in one write.
    const std::string line = FormatPoolLine(entry) + "\n";
    // Append mode places the write at the current end of the file, and the first call creates the
    // file.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        throw std::runtime_error("cannot open the pool " + path);
    }
    const ssize_t written = ::write(fd, line.data(), line.size());
    // Syncing needs the open descriptor, so its result is kept and judged only after the close.
    // That way the descriptor is released on the failing path too.
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    if (written != static_cast<ssize_t>(line.size()) || !synced) {
        throw std::runtime_error("cannot write to the pool " + path);
    }
}

}  // namespace bp::leveltools
