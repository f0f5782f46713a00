// Code-page conversions for what comes from and goes to the desktop.
#include "shell/DesktopText.h"

#include "ui/Win1250.h"

namespace bp::shell {

namespace {

// The length of the UTF-8 sequence a lead byte starts (the text is known to be well formed).
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xE0) {
        return 2;
    }
    return lead < 0xF0 ? 3 : 4;
}

char32_t Decode(std::string_view sequence) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(sequence[i]); };
    switch (sequence.size()) {
        case 1:
            return byte(0);
        case 2:
            return (char32_t{byte(0) & 0x1Fu} << 6) | (byte(1) & 0x3Fu);
        case 3:
            return (char32_t{byte(0) & 0x0Fu} << 12) | (char32_t{byte(1) & 0x3Fu} << 6) | (byte(2) & 0x3Fu);
        default:
            return (char32_t{byte(0) & 0x07u} << 18) | (char32_t{byte(1) & 0x3Fu} << 12) |
                   (char32_t{byte(2) & 0x3Fu} << 6) | (byte(3) & 0x3Fu);
    }
}

}  // namespace

std::string FromDesktopText(std::string_view bytes) {
    if (!ui::IsValidUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size());
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";  // says the text is UTF-8, and no more
    const std::size_t start =
        bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark ? kByteOrderMark.size() : 0;
    for (std::size_t at = start; at < bytes.size();) {
        const std::size_t length = SequenceLength(static_cast<unsigned char>(bytes[at]));
        const std::string_view sequence = bytes.substr(at, length);
        at += length;
        if (length == 1) {
            text.push_back(sequence[0]);
            continue;
        }
        text.push_back(ui::CodepointToCp1250(Decode(sequence)).value_or('?'));
    }
    return text;
}

std::string ToDesktopText(std::string_view cp1250) {
    return ui::Cp1250ToUtf8(cp1250);
}

}  // namespace bp::shell
