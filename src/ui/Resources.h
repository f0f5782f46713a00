// Files built into the executable (skin pictures, sound cues), found by name without regard to case.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bp::ui {

// Looks a resource up by its file name without folder and extension ("tloSamolot", "Blond").
std::optional<std::span<const std::uint8_t>> FindResource(std::string_view name);

// Called by the generated source of an embedded set; not for other callers.
void RegisterResource(std::string_view name, std::span<const std::uint8_t> data);

}  // namespace bp::ui
