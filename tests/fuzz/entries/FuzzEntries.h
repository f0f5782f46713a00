// One entry point per input format the game reads from outside, and one for the positions the hint hands
// the solver: the fuzz targets feed them generated inputs, and the ordinary test suite replays every kept
// corpus file through them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace bp::fuzz {

enum class Format { LevelSet, Players, Start, SkinPackage, SkinInfo, Jpeg, Midi, Solver };

struct FormatName {
    Format format;
    std::string_view name;  // also the corpus folder under tests/fuzz/corpus
};

inline constexpr std::array<FormatName, 8> kFormats{{
    {Format::LevelSet, "levelset"},
    {Format::Players, "players"},
    {Format::Start, "start"},
    {Format::SkinPackage, "skinpack"},
    {Format::SkinInfo, "skininfo"},
    {Format::Jpeg, "jpeg"},
    {Format::Midi, "midi"},
    {Format::Solver, "solver"},
}};

// Reads one input as the game would read such a file. The refusals the readers are meant to give (their
// own error types) are part of the game's behaviour and are caught; anything else, a broken invariant
// of what was read included, aborts, which the fuzzer and the replay test report.
void RunOne(Format format, std::span<const std::uint8_t> data);

}  // namespace bp::fuzz
