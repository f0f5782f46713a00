// Which level of a text each title, author and note belongs to. Texts put a level's "Title:" line after
// its rows or before them, and a collection's own title and author at the top; the text lines are read
// in paragraphs (runs of text lines between blank lines, or lines of only '-', '=' and the like):
// - A paragraph right next to a level's rows (no blank line between) goes with that level. One right next
//   to two levels, or to none, goes by the text's habit: with the level above it, unless more titles stand
//   right above a level than right below one. Paragraphs before the first level that touch no level are
//   the collection's; those after the last level go with the last level.
// - A level's title is a "Title:" line of its paragraphs: the first one after its rows, else the last one
//   before them (the other way round when the habit puts titles above).
// - When the paragraph right above the first level holds a "Title:" line that the level does not take,
//   that paragraph is the collection's: its title, author and notes.
// - A level that gets no "Title:" line takes the last plain text line of its own paragraphs above it,
//   such as a bare "Level 7" or "Spiral".
// - The first "Author:" line of a level's paragraphs is its author; every other text line is a note.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "levels/TextLevels.h"
#include "levels/TextRows.h"

namespace bp::levels {

// Lines [first, last] hold one level's rows.
struct RowBlock {
    std::size_t first = 0;
    std::size_t last = 0;
};

// Fills in the collection's and every level's title, author and notes; collection.levels has one entry
// per block, and the blocks are in the text's order.
void AssignTitlesAndNotes(const std::vector<std::string>& lines, const std::vector<LineKind>& kinds,
                          const std::vector<RowBlock>& blocks, TextCollection& collection);

}  // namespace bp::levels
