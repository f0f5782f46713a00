// The MIDI structure check: header chunk, then each declared track chunk whole within the file. The file
// is read as every file the game reads: an ordinary file of sensible size, nothing waited on.
#include "sound/MidiCheck.h"

#include <cstdint>
#include <string_view>

#include "files/SafeRead.h"
#include "text/SystemReason.h"

namespace bp::sound {

namespace {

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
           (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
}

// The row that says why the file could not be read, where one says it better than the library would.
std::optional<text::TextId> ReadFault(const files::ReadFailure& failure) {
    switch (failure.problem) {
        case files::ReadProblem::Folder:
            return text::TextId::ReasonIsFolder;
        case files::ReadProblem::Special:
            return text::TextId::MusicNotOrdinary;
        case files::ReadProblem::TooLarge:
            return text::TextId::ReasonFileTooLarge;
        default:
            return text::ReasonRow(failure.error);
    }
}

std::optional<text::TextId> StructureFault(std::string_view file) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.data());
    const std::uint64_t size = file.size();
    if (size < 14 || file.substr(0, 4) != "MThd" || BigEndian32(bytes + 4) < 6)
        return text::TextId::MidiNotMidi;
    const unsigned declaredTracks = (unsigned{bytes[10]} << 8) | bytes[11];
    if (declaredTracks == 0)
        return text::TextId::MidiNoTrack;
    std::uint64_t at = 8 + std::uint64_t{BigEndian32(bytes + 4)};
    unsigned tracks = 0;
    while (tracks < declaredTracks) {
        constexpr std::uint64_t kChunkHeader = 8;
        if (at > size || size - at < kChunkHeader)
            return text::TextId::MidiEndsBeforeLastTrack;
        const unsigned char* chunk = bytes + at;
        at += kChunkHeader + std::uint64_t{BigEndian32(chunk + 4)};
        if (at > size)
            return text::TextId::MidiEndsInsideTrack;
        if (std::string_view(reinterpret_cast<const char*>(chunk), 4) == "MTrk")
            ++tracks;
    }
    return std::nullopt;
}

}  // namespace

std::optional<text::TextId> MidiFault(const std::string& path) {
    const files::Outcome<files::FileBytes> read = files::ReadWhole(path, kMaxMusicFileSize);
    if (!read.Ok())
        return ReadFault(read.failure);
    return StructureFault(read.value->bytes);
}

}  // namespace bp::sound
