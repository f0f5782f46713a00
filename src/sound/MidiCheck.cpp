// The MIDI structure check: header chunk, then each declared track chunk whole within the file.
#include "sound/MidiCheck.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace bp::sound {

namespace {

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

}  // namespace

std::optional<text::TextId> MidiFault(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in)
        return std::nullopt;
    const auto size = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char header[14];
    if (size < sizeof header || !in.read(reinterpret_cast<char*>(header), sizeof header) ||
        std::string_view(reinterpret_cast<const char*>(header), 4) != "MThd" || BigEndian32(header + 4) < 6)
        return text::TextId::MidiNotMidi;
    const unsigned declaredTracks = (unsigned{header[10]} << 8) | header[11];
    if (declaredTracks == 0)
        return text::TextId::MidiNoTrack;
    std::uint64_t at = 8 + std::uint64_t{BigEndian32(header + 4)};
    unsigned tracks = 0;
    while (tracks < declaredTracks) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (at > size || size - at < sizeof chunk || !in.read(reinterpret_cast<char*>(chunk), sizeof chunk))
            return text::TextId::MidiEndsBeforeLastTrack;
        at += sizeof chunk + std::uint64_t{BigEndian32(chunk + 4)};
        if (at > size)
            return text::TextId::MidiEndsInsideTrack;
        if (std::string_view(reinterpret_cast<const char*>(chunk), 4) == "MTrk")
            ++tracks;
    }
    return std::nullopt;
}

}  // namespace bp::sound
