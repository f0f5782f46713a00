// Skin.dat: the name of the chosen skin, kept beside Start.dat's number of it. Start.dat names the skin by
// its place in the skin list, which moves when skin packages are added or removed; the name finds the same
// skin again wherever it now stands.
#pragma once

#include <string>

namespace bp::players {

inline constexpr std::size_t kMaxSkinNameBytes = 255;  // a file name's longest

// The skin's name as folder + "Skin.dat" holds it, or empty when there is none to use: no file, a file that
// cannot be read, or bytes that cannot be a skin's name (empty, too long, or with '/' or a control byte in
// them). Never raises: without a name the start file's number stands.
std::string ReadSkinName(const std::string& folder);

// Replaces folder + "Skin.dat" atomically with the name. Raises DataFileError.
void WriteSkinName(const std::string& name, const std::string& folder);

}  // namespace bp::players
