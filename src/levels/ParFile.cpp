// Reading the par files shipped beside the level sets.
#include "levels/ParFile.h"

#include <optional>

#include "files/SafeRead.h"

namespace bp::levels {

namespace {

// Plain decimal digits only, at most nine of them, so the value always fits.
std::optional<std::int32_t> Number(std::string_view text) {
    // Empty text is refused here because the loop would turn it into 0, and two spaces in a row
    // would then read as a par of 0 pushes.
    if (text.empty() || text.size() > 9) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value;
}

// Cuts the line at its first two spaces: "12 97 proven" gives level 12 with 97 pushes, proven.
// Everything after the second space has to be exactly one of the two words, so a trailing space or
// a fourth field drops the line.
std::optional<std::pair<std::int32_t, Par>> ParLine(std::string_view line) {
    const auto first = line.find(' ');
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    const auto second = line.find(' ', first + 1);
    if (second == std::string_view::npos) {
        return std::nullopt;
    }
    const auto level = Number(line.substr(0, first));
    const auto pushes = Number(line.substr(first + 1, second - first - 1));
    const std::string_view kind = line.substr(second + 1);
    if (!level || *level < 1 || !pushes || *pushes > kMaxParPushes || (kind != "proven" && kind != "best")) {
        return std::nullopt;
    }
    return std::pair{*level, Par{*pushes, kind == "proven"}};
}

}  // namespace

std::string FormatParText(const ParTable& table) {
    std::string text;
    for (const auto& [level, par] : table) {
        text +=
            std::to_string(level) + ' ' + std::to_string(par.pushes) + (par.proven ? " proven\n" : " best\n");
    }
    return text;
}

ParTable ParseParText(std::string_view text) {
    ParTable table;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The line is cut off before text moves on. Without a final line break the rest is the
        // last line, and the emptied text ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);  // a file edited elsewhere may carry CR LF
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        if (const auto entry = ParLine(line)) {
            // emplace leaves an existing entry alone, which is what lets the first line of a level
            // win.
            table.emplace(entry->first, entry->second);
        }
    }
    return table;
}

ParTable ReadParFile(const std::string& path) {
    ParCache once;
    return ReadParFile(once, path);
}

ParTable ReadParFile(ParCache& cache, const std::string& path) {
    if (const auto kept = cache.Find(path)) {
        return *kept;
    }
    // Par only adds to the game: whatever is in the way of reading it means no par, never an error.
    const files::Outcome<files::FileBytes> read = files::ReadWhole(path, kMaxParFileSize);
    if (!read.Ok()) {
        // The kept table goes too, so a failed read does not leave an older one behind for a later
        // call.
        cache.Forget();
        return {};
    }
    // The stamp comes from the same read as the bytes, so it belongs to exactly the table kept
    // with it.
    return *cache.Keep(path, read.value->stamp, ParseParText(read.value->bytes));
}

std::string ParPathFor(const std::string& levelSetPath) {
    constexpr std::string_view kSetExtension = ".slc";
    const std::string_view path(levelSetPath);
    // The length is compared first because the subtraction would wrap around for a path shorter
    // than the extension. The match is by exact case: "A.slc" gives "A.par", while "A.SLC" gives
    // "A.SLC.par".
    const bool hasExtension = path.size() >= kSetExtension.size() &&
                              path.substr(path.size() - kSetExtension.size()) == kSetExtension;
    const std::string_view stem = hasExtension ? path.substr(0, path.size() - kSetExtension.size()) : path;
    return std::string(stem) + ".par";
}

}  // namespace bp::levels
