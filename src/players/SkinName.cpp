// Reading and writing the chosen skin's name: one line of text.
#include "players/SkinName.h"

#include <algorithm>

#include "players/AtomicFile.h"
#include "players/DataFileError.h"

namespace bp::players {

namespace {

std::string SkinNamePath(const std::string& folder) {
    return folder + "Skin.dat";
}

bool CanBeSkinName(const std::string& name) {
    return !name.empty() && name.size() <= kMaxSkinNameBytes && name != "." && name != ".." &&
           std::none_of(name.begin(), name.end(),
                        [](char c) { return c == '/' || static_cast<unsigned char>(c) < 0x20; });
}

}  // namespace

std::string ReadSkinName(const std::string& folder) {
    RemoveStaleTemporaries(SkinNamePath(folder));
    std::optional<Bytes> bytes;
    try {
        // The name and its line end; anything longer is no name of ours.
        bytes = ReadWholeFile(SkinNamePath(folder), kMaxSkinNameBytes + 1);
    } catch (const DataFileError&) {
        return {};
    }
    if (!bytes) {
        return {};
    }
    std::string name(bytes->begin(), bytes->end());
    if (!name.empty() && name.back() == '\n') {
        name.pop_back();
    }
    return CanBeSkinName(name) ? name : std::string();
}

void WriteSkinName(const std::string& name, const std::string& folder) {
    WriteTextAtomically(SkinNamePath(folder), name + "\n");
}

}  // namespace bp::players
