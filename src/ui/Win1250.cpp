// Conversion between the game's 8-bit Windows-1250 texts and the UTF-8 spoken by the font renderer
// and the keyboard.
#include "ui/Win1250.h"

#include <array>
#include <unordered_map>

namespace bp::ui {

namespace {

// Marks the bytes that have no character in the table below. Cp1250ToUtf8 writes it out, while
// ReverseTable leaves it out.
constexpr char32_t kReplacement = 0xFFFD;

// Characters of the bytes 0x80..0xFF; bytes below 0x80 are ASCII.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x20AC,       kReplacement, 0x201A, kReplacement, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    kReplacement, 0x2030,       0x0160, 0x2039,       0x015A, 0x0164, 0x017D, 0x0179,  // 88
    kReplacement, 0x2018,       0x2019, 0x201C,       0x201D, 0x2022, 0x2013, 0x2014,  // 90
    kReplacement, 0x2122,       0x0161, 0x203A,       0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0,       0x02C7,       0x02D8, 0x0141,       0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8,       0x00A9,       0x015E, 0x00AB,       0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0,       0x00B1,       0x02DB, 0x0142,       0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8,       0x0105,       0x015F, 0x00BB,       0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154,       0x00C1,       0x00C2, 0x0102,       0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C,       0x00C9,       0x0118, 0x00CB,       0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110,       0x0143,       0x0147, 0x00D3,       0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158,       0x016E,       0x00DA, 0x0170,       0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155,       0x00E1,       0x00E2, 0x0103,       0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D,       0x00E9,       0x0119, 0x00EB,       0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111,       0x0144,       0x0148, 0x00F3,       0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159,       0x016F,       0x00FA, 0x0171,       0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

// Built from kHighHalf on the first call and kept, so both directions follow one table: index 0x39
// holds U+0105, which maps back to byte 0xB9.
const std::unordered_map<char32_t, char>& ReverseTable() {
    static const std::unordered_map<char32_t, char> table = [] {
        std::unordered_map<char32_t, char> t;
        for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
            // Without this test U+FFFD would convert back to 0x81, the first undefined byte.
            if (kHighHalf[i] != kReplacement)
                t.emplace(kHighHalf[i], static_cast<char>(0x80 + i));
        }
        return t;
    }();
    return table;
}

// Writes at most three bytes, enough for anything in kHighHalf, whose largest value is U+FFFD; a
// code point above U+FFFF must not be passed. U+0105 becomes C4 85 and U+20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence starting at pos. Returns nothing for a malformed sequence (stray
// continuation byte, truncated, overlong, surrogate, beyond U+10FFFF); pos then skips one byte.
std::optional<char32_t> DecodeOne(std::string_view s, std::size_t& pos) {
    // The caller must keep pos inside the text.
    const auto lead = static_cast<unsigned char>(s[pos]);
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this length. A lower result is an overlong form: C0 80
    // decodes to 0, below 0x80.
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return std::nullopt;
    }
    // The last continuation byte must lie inside the text; a lone C4 at the end is refused here,
    // before the loop can read past it.
    if (pos + static_cast<std::size_t>(extra) >= s.size()) {
        ++pos;
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        const auto next = static_cast<unsigned char>(s[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80) {
            // Skips the lead byte only, so the byte that broke the sequence is decoded afresh: C4
            // 41 loses C4 but keeps the A.
            ++pos;
            return std::nullopt;
        }
        // Each continuation byte adds six bits: C4 85 starts as 4, and 4 * 64 + 5 is 0x105.
        cp = (cp << 6) | (next & 0x3F);
    }
    // These can be judged only on the finished value: ED A0 80 has well-shaped bytes but yields
    // the surrogate U+D800.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(extra) + 1;
    return cp;
}

}  // namespace

std::string Cp1250ToUtf8(std::string_view cp1250) {
    std::string out;
    // A first guess of two bytes per character; symbols that take three, such as the euro sign,
    // may still make the string grow.
    out.reserve(cp1250.size() * 2);
    for (const char ch : cp1250) {
        // Made unsigned first, as a plain char may be negative and would then spoil both the
        // comparison and the table index.
        const auto byte = static_cast<unsigned char>(ch);
        AppendUtf8(out, byte < 0x80 ? char32_t{byte} : kHighHalf[byte - 0x80u]);
    }
    return out;
}

std::optional<char> CodepointToCp1250(char32_t cp) {
    // ASCII is the same in both encodings, control characters included, so ReverseTable holds only
    // the upper half.
    if (cp < 0x80)
        return static_cast<char>(cp);
    const auto& table = ReverseTable();
    const auto it = table.find(cp);
    if (it == table.end())
        return std::nullopt;
    return it->second;
}

std::string Utf8ToCp1250(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        // Moves pos forward on success and on failure alike, which is what ends this loop.
        const std::optional<char32_t> cp = DecodeOne(utf8, pos);
        if (!cp)
            continue;
        // A character without a byte leaves no mark, so the result can have fewer characters than
        // the input.
        if (const std::optional<char> byte = CodepointToCp1250(*cp))
            out += *byte;
    }
    return out;
}

bool IsValidUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        std::size_t extra = 0;
        if (b < 0x80) {
            extra = 0;
        } else if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
        } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
            extra = 3;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text fails here, which also keeps the loop below
        // from reading beyond it.
        if (i + extra >= s.size() && extra > 0)
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    // Empty and pure ASCII texts arrive here too, and for ASCII it makes no difference which
    // encoding the caller then assumes.
    return true;
}

}  // namespace bp::ui
