// Naming and writing a new level set.
#include "core/NewLevelSet.h"

#include <cstdio>

#include "levels/LevelSetWriter.h"
#include "players/AtomicFile.h"
#include "players/StartFile.h"

namespace bp::core {

NewLevelSet SaveNewLevelSet(const players::DataFolders& folders, const levels::TextCollection& collection,
                            const levels::ParTable& par, levels::PasteDate date) {
    const levels::LevelSetContents contents = levels::ToLevelSet(collection, date);
    // The name is checked against the player's sets and the shipped ones with every file beside them,
    // so the new set neither hides a set nor takes over another's par file.
    const std::string proposed = levels::ProposeSetName(collection.title, date, players::kStartSetCapacity);
    const std::string name =
        levels::PickFreeSetName(proposed, folders.List("Levels", "*"), players::kStartSetCapacity);
    const std::string stem = folders.UserFolder() + "Levels/" + name;
    NewLevelSet saved{name, stem + ".slc"};
    const std::string parPath = stem + ".par";
    if (!par.empty()) {
        players::WriteTextAtomically(parPath, levels::FormatParText(par));
    }
    try {
        players::WriteTextAtomically(saved.path, levels::FormatLevelSet(contents));
    } catch (...) {
        if (!par.empty()) {
            std::remove(parPath.c_str());
        }
        throw;
    }
    return saved;
}

}  // namespace bp::core
