// Reading the levels of a file opened by the player or dropped onto the window: a level set in the game's
// own format is read by the game's set reader, anything else as plain level text. Either way every level
// passes the same checks as a paste before anything is kept.
#pragma once

#include <string>

#include "levels/TextLevels.h"

namespace bp::levels {

// Whether the bytes start as a level set file does (its header line).
bool LooksLikeLevelSet(const std::string& bytes);

// The levels of the file's bytes as a collection. A level set file keeps its title and author; its
// levels have no titles of their own. Raises TextLevelError for a text over the limits, a file without a
// level, and the first level that fails a check (a set file's level is named by its number only), and
// LevelSetError (named after `name`) for a set file the game's reader refuses.
TextCollection ReadLevelFileText(const std::string& bytes, const std::string& name);

}  // namespace bp::levels
