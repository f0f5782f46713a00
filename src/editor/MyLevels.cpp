// Saving a drawn level into the player's own set and its par file.
#include "editor/MyLevels.h"

#include <filesystem>
#include <string>

#include "kernel/TextGrid.h"
#include "levels/LevelSetWriter.h"
#include "levels/ParFile.h"
#include "players/AtomicFile.h"

namespace bp::editor {
namespace {

// Saves one level by reading the whole set, changing it in memory and writing it back, then doing
// the same with the par file. The level's number in the set ties the two files together, so it is
// settled before the par table is touched.
std::string ParText(const levels::ParTable& table) {
    std::string text = "# the fewest pushes of each level the editor proved\n";
    for (const auto& [level, par] : table) {
        text +=
            std::to_string(level) + " " + std::to_string(par.pushes) + (par.proven ? " proven\n" : " best\n");
    }
    return text;
}

levels::LevelSetContents ExistingSet(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return {kMyLevelsName, "", {}};
    }
    return levels::ReadLevelSet(path);
}

}  // namespace

std::string MyLevelsPath(const players::DataFolders& folders) {
    return folders.UserFolder() + "Levels/" + kMyLevelsName + ".slc";
}

levels::LevelRows RowsOfDrawing(const kernel::Board& board) {
    return {board.width, board.height, kernel::RowsOf(board)};
}

SavedLevel SaveToMyLevels(const players::DataFolders& folders, const levels::LevelRows& level,
                          std::optional<std::int32_t> replace, std::optional<levels::Par> par) {
    const std::string path = MyLevelsPath(folders);
    // Called only for its refusal: it throws before any file has been changed.
    levels::PlaceLevelRows(level, path, 1);  // a level the reader could not place would spoil the set
    levels::LevelSetContents set = ExistingSet(path);
    if (set.author.empty()) {
        set.author = "ballpush editor";
    }
    SavedLevel saved{0, path};
    // Numbers start at 1, so replacing level 3 changes index 2. In a set of five, a replace of 0
    // or 6, or none at all, adds the level as number 6.
    if (replace && *replace >= 1 && *replace <= static_cast<std::int32_t>(set.levels.size())) {
        set.levels[static_cast<std::size_t>(*replace - 1)] = level;
        saved.level = *replace;
    } else {
        set.levels.push_back(level);
        saved.level = static_cast<std::int32_t>(set.levels.size());
    }
    std::error_code ignored;
    // The error is dropped here because a folder that could not be made shows up as a failed write
    // just below.
    std::filesystem::create_directories(folders.UserFolder() + "Levels", ignored);
    players::WriteTextAtomically(path, levels::FormatLevelSet(set));

    const std::string parPath = levels::ParPathFor(path);
    levels::ParTable table = levels::ReadParFile(parPath);
    if (par) {
        table[saved.level] = *par;
    } else {
        // A level replaced without a proof must not keep the par of the drawing that stood there
        // before.
        table.erase(saved.level);
    }
    players::WriteTextAtomically(parPath, ParText(table));
    return saved;
}

}  // namespace bp::editor
