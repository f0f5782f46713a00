// Info.txt of a skin package: line splitting, key lookup and the integer syntax shared by every key.
#include "skins/SkinDescription.h"

#include <algorithm>
#include <limits>

#include "skins/SkinError.h"

namespace bp::skins {
namespace {

// Splits the text of a skin description into key and value pairs and answers lookups on them.
// Parse stores the pairs in file order with their text untouched; Find scans them for a key,
// ignoring ASCII letter case, and Integer and IntegerOr build on it. ParseSkinInteger picks
// hexadecimal or decimal by the prefix and returns nothing for bad text, which Integer turns into
// a SkinError naming the key.
bool SameKey(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::int32_t> ParseHex(std::string_view digits) {
    if (digits.empty()) {
        return std::nullopt;
    }
    std::uint64_t value = 0;
    for (char c : digits) {
        const int d = HexDigit(c);
        if (d < 0) {
            return std::nullopt;
        }
        value = value * 16 + static_cast<std::uint64_t>(d);
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is;
        // leading zeros do no harm.
        if (value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
    }
    // All 32 bits are allowed and wrap into the signed range: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::optional<std::int32_t> ParseDecimal(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // The negative limit is one larger, so "-2147483648" is accepted while "2147483648" is
    // refused. Both fit because the digits are summed in 64 bits and the sign is applied last.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        if (value > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::optional<std::int32_t> ParseSkinInteger(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    text.remove_prefix(first);
    // "$1F", "x1F" and "0x1F" all give 31. A sign is understood only in decimal, so "-$1F" is
    // refused, as are blanks after the number.
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') {
        return ParseHex(text.substr(1));
    }
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        return ParseHex(text.substr(2));
    }
    return ParseDecimal(text);
}

SkinDescription SkinDescription::Parse(std::string_view text) {
    // Everything from the first NUL on is ignored; without one, find gives npos and the whole text
    // is kept.
    text = text.substr(0, text.find('\0'));
    SkinDescription description;
    while (!text.empty()) {
        const auto end = text.find_first_of("\r\n");
        const std::string_view line = text.substr(0, end);
        // Only the first '=' separates, so "a=b=c" stores key "a" with value "b=c". Lines without
        // '=' are dropped, and blanks around either part are kept.
        if (const auto eq = line.find('='); eq != std::string_view::npos) {
            description.lines_.emplace_back(std::string(line.substr(0, eq)),
                                            std::string(line.substr(eq + 1)));
        }
        if (end == std::string_view::npos) {
            break;
        }
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return description;
}

std::optional<std::string_view> SkinDescription::Find(std::string_view key) const {
    for (const auto& [lineKey, value] : lines_) {
        if (SameKey(lineKey, key)) {
            // The first line with the key decides: if its value is empty the key counts as
            // missing, even when a later line repeats it with a value.
            if (value.empty()) {
                return std::nullopt;
            }
            // The view points into the stored line, so it must not outlive this description.
            return std::string_view(value);
        }
    }
    return std::nullopt;
}

std::int32_t SkinDescription::Integer(std::string_view key) const {
    const auto value = Find(key);
    if (!value) {
        throw SkinError("Skin description: the key \"" + std::string(key) + "\" is missing");
    }
    const auto number = ParseSkinInteger(*value);
    if (!number) {
        throw SkinError("Skin description: the key \"" + std::string(key) + "\" has the value \"" +
                        std::string(*value) + "\", which is not an integer");
    }
    return *number;
}

std::int32_t SkinDescription::IntegerOr(std::string_view key, std::int32_t fallback) const {
    // The fallback covers only an absent key; a value that is present but not an integer still
    // throws.
    return Has(key) ? Integer(key) : fallback;
}

}  // namespace bp::skins
