// Whole-file reads and crash-safe whole-file replacement for the game's small data files.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace bp::players {

using Bytes = std::vector<std::uint8_t>;

// The file's bytes, or nothing when it does not exist. Any other failure raises DataFileError.
std::optional<Bytes> ReadWholeFile(const std::string& path);

// Writes a temporary file in the same folder, flushes it to disk and renames it over path, so that a
// failed or interrupted write leaves the previous file whole. Raises DataFileError on failure, after
// removing the temporary file.
void WriteFileAtomically(const std::string& path, const Bytes& bytes);

// Copies a damaged data file aside (path + ".bak") before it is first rewritten.
void KeepBackup(const std::string& path);

}  // namespace bp::players
