// Turning a pasted collection into a new level set of the player's: its contents for FormatLevelSet, a
// file name made from its title or the day it was pasted, and a name no set in the folder has yet.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "levels/LevelReader.h"
#include "levels/TextLevels.h"

namespace bp::levels {

struct PasteDate {
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
};

// "Pasted 2024-05-01": the title of a set whose text named none.
std::string PastedSetTitle(PasteDate date);

// The set the collection becomes: its title (or PastedSetTitle), its author (or the one author every
// level names) and every level's rows. The title and author are cut to 64 bytes and lose control bytes,
// '<', '>' and '"', which the set file's lines could not hold; the levels' own titles have no place in
// a set file.
LevelSetContents ToLevelSet(const TextCollection& collection, PasteDate date);

// A set name for the collection's title: ASCII letters and digits, every other run of bytes one '-',
// none at either end, at most maxLength bytes (the longest set name the game's files keep). A title that
// leaves nothing gives "Pasted" and the date as YYMMDD ("Pasted240501"). Such a name is a plain file name.
std::string ProposeSetName(std::string_view title, PasteDate date, std::size_t maxLength);

// The proposed name, or with "-2", "-3", ... added (the name cut to make room within maxLength) when a
// file in `taken` already uses it. `taken` lists the file names of every folder sets are found in (the
// player's and the shipped one: a set of the player's would hide a shipped set of the same name), with or
// without extensions; a name is taken when a file's name up to its first '.' equals it ignoring letter
// case, so a set never overwrites another, nor picks up another's par file.
std::string PickFreeSetName(std::string_view proposed, const std::vector<std::string>& taken,
                            std::size_t maxLength);

}  // namespace bp::levels
