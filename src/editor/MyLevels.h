// The player's own level set "My levels", where the editor saves: made in the player's writable Levels
// folder on the first save, in the format the game's reader reads, with its par file beside it. The
// editor writes no other set, so the shipped sets are never touched: a level opened from one is saved as
// a new level here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kernel/Board.h"
#include "levels/LevelReader.h"
#include "levels/Par.h"
#include "players/DataFolders.h"

namespace bp::editor {

inline constexpr const char* kMyLevelsName = "My levels";

struct SavedLevel {
    std::int32_t level = 0;  // its number in the set, from 1
    std::string setPath;
};

// The set file's path in the player's folder (whether it exists or not).
std::string MyLevelsPath(const players::DataFolders& folders);

// The drawn board as the rows a set file keeps.
levels::LevelRows RowsOfDrawing(const kernel::Board& board);

// Replaces level `replace` of the set when given and present, else adds the level at the end; the par
// file gets the level's proven par, or loses any line for it when there is none. Both files are
// written whole and atomically. A set file the reader refuses is left as it is (LevelSetError), and a
// failed write raises DataFileError with nothing half-written.
SavedLevel SaveToMyLevels(const players::DataFolders& folders, const levels::LevelRows& level,
                          std::optional<std::int32_t> replace, std::optional<levels::Par> par);

}  // namespace bp::editor
