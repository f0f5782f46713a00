// From a pasted collection to a new set: contents, names.
#include "levels/PastedSet.h"

#include <algorithm>
#include <cstdio>

namespace bp::levels {

namespace {

// The set reader looks only 100 bytes past the title and author markers for their ends; 64 keeps well
// within that and within what the window shows.
constexpr std::size_t kSetTextBytes = 64;

bool IsAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string SetText(std::string_view text) {
    std::string clean;
    for (const char c : text) {
        if (c == '<' || c == '>' || c == '"') {
            continue;
        }
        // The cast matters where char is signed: the bytes of a UTF-8 sequence would be negative
        // there, and each would become a space.
        clean.push_back(static_cast<unsigned char>(c) < 32 || c == 127 ? ' ' : c);
    }
    const auto first = clean.find_first_not_of(' ');
    clean.erase(0, first == std::string::npos ? clean.size() : first);
    if (clean.size() > kSetTextBytes) {
        // clean[cut] is the first byte dropped, so a continuation byte there means a character
        // would be split. With a three-byte character at 63 to 65, cut steps from 64 to 63 and the
        // whole character goes.
        std::size_t cut = kSetTextBytes;
        // Not inside a UTF-8 sequence: step back over its continuation bytes.
        while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0u) == 0x80u) {
            --cut;
        }
        clean.resize(cut);
    }
    // Trailing spaces go after the cut, since the cut itself can leave one at the end. With
    // nothing but spaces left, npos + 1 is 0 and the text is emptied.
    clean.erase(clean.find_last_not_of(' ') + 1);
    return clean;
}

std::string TrimmedDashes(std::string name) {
    name.erase(name.find_last_not_of('-') + 1);
    const auto first = name.find_first_not_of('-');
    name.erase(0, first == std::string::npos ? name.size() : first);
    return name;
}

std::string TwoDigits(std::int32_t value) {
    char text[16];
    // The added 100 keeps the result between 0 and 99 for a negative value as well: 2024 gives
    // "24" and -5 gives "95".
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(value % 100 + 100) % 100);
    return text;
}

}  // namespace

std::string PastedSetTitle(PasteDate date) {
    char text[48];
    std::snprintf(text, sizeof text, "Pasted %04d-%02d-%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
    return text;
}

LevelSetContents ToLevelSet(const TextCollection& collection, PasteDate date) {
    LevelSetContents set;
    set.title = SetText(collection.title);
    if (set.title.empty()) {
        set.title = PastedSetTitle(date);
    }
    std::string author = collection.author;
    if (author.empty() && !collection.levels.empty()) {
        const std::string& first = collection.levels.front().author;
        // A level without an author compares as empty text, so one such level among signed ones
        // leaves the set without an author.
        const bool shared = std::all_of(collection.levels.begin(), collection.levels.end(),
                                        [&](const TextLevel& level) { return level.author == first; });
        author = shared ? first : std::string();
    }
    set.author = SetText(author);
    for (const TextLevel& level : collection.levels) {
        set.levels.push_back(level.rows);
    }
    return set;
}

std::string ProposeSetName(std::string_view title, PasteDate date, std::size_t maxLength) {
    std::string name;
    for (const char c : title) {
        if (IsAsciiAlphanumeric(c)) {
            name.push_back(c);
        } else if (!name.empty() && name.back() != '-') {
            // A run gives one '-' however long it is: "A - B!" becomes "A-B-", and TrimmedDashes
            // then takes the last one off.
            name.push_back('-');
        }
    }
    name = TrimmedDashes(std::move(name));
    if (name.empty()) {
        name = "Pasted" + TwoDigits(date.year) + TwoDigits(date.month) + TwoDigits(date.day);
    }
    // Cutting can leave a '-' at the end, hence the second trim: "Big-Set" cut to 4 bytes is
    // "Big-" and comes out as "Big".
    name.resize(std::min(name.size(), maxLength));
    return TrimmedDashes(std::move(name));
}

std::string PickFreeSetName(std::string_view proposed, const std::vector<std::string>& taken,
                            std::size_t maxLength) {
    const auto isTaken = [&](std::string_view name) {
        // An empty name counts as taken, so it is never returned.
        return name.empty() || std::any_of(taken.begin(), taken.end(), [&](const std::string& file) {
                   return SameIgnoringCase(std::string_view(file).substr(0, file.find('.')), name);
               });
    };
    if (!isTaken(proposed)) {
        return std::string(proposed);
    }
    // Each number gives a different name, so one of the first taken.size() + 1 numbers is free.
    for (std::size_t number = 2;; ++number) {
        // Appended piece by piece: GCC 12 warns wrongly about "-" + std::to_string(...) at -O2.
        std::string suffix(1, '-');
        suffix.append(std::to_string(number));
        // The suffix length is taken off maxLength only when it is smaller, since the unsigned
        // difference would wrap. With maxLength 6, "Big-Level" is cut to "Big-", trimmed to "Big"
        // and becomes "Big-2" rather than "Big--2".
        std::string name(proposed.substr(0, maxLength > suffix.size() ? maxLength - suffix.size() : 0));
        name = TrimmedDashes(std::move(name)) + suffix;
        if (!isTaken(name)) {
            return name;
        }
    }
}

}  // namespace bp::levels
