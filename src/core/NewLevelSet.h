// Keeping a pasted or opened collection of levels as a new level set of the player's: an .slc file in the
// player's own Levels folder that the game's set reader reads back level for level, with its par file
// beside it. An existing set is never overwritten: the name gets a number when it is taken.
#pragma once

#include <string>

#include "levels/ParFile.h"
#include "levels/PastedSet.h"
#include "levels/TextLevels.h"
#include "players/DataFolders.h"

namespace bp::core {

// The set's name (a plain file name, at most the length Start.dat keeps) and the file written.
struct NewLevelSet {
    std::string name;
    std::string path;
};

// Writes the set file (and, when `par` has a level, the par file first) atomically. A failed write raises
// DataFileError naming the file and leaves no set behind: a par file already written is removed again.
NewLevelSet SaveNewLevelSet(const players::DataFolders& folders, const levels::TextCollection& collection,
                            const levels::ParTable& par, levels::PasteDate date);

}  // namespace bp::core
