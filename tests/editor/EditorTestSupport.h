// Drawn levels written as rows of the editor's characters ('-' an outside cell), for the editor's tests.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/EditModel.h"
#include "kernel/TextGrid.h"

namespace bp::editor::testing {

// Turns rows of level characters into a kernel::Board and back, and gives tests a temporary folder
// and the bytes of a file to compare. BoardOf takes the height from the number of rows and the
// width from the longest one; cells count from 1, the strings from 0. A space becomes empty floor
// before CellOfChar could see it, and cells past the end of a short row keep what a new Board
// holds.
inline kernel::Board BoardOf(const std::vector<std::string>& rows) {
    kernel::Board board;
    board.height = static_cast<std::int32_t>(rows.size());
    for (const std::string& row : rows) {
        board.width = std::max(board.width, static_cast<std::int32_t>(row.size()));
    }
    for (std::int32_t y = 1; y <= board.height; ++y) {
        const std::string& row = rows[static_cast<std::size_t>(y - 1)];
        for (std::int32_t x = 1; x <= static_cast<std::int32_t>(row.size()); ++x) {
            const char c = row[static_cast<std::size_t>(x - 1)];
            board.At({x, y}) =
                c == ' ' ? kernel::Cell{0, kernel::CellCode::EmptyFloor} : kernel::CellOfChar(c);
            if (board.Code({x, y}) == kernel::CellCode::Keeper) {
                board.keeper = {x, y};
            }
        }
    }
    return board;
}

// Gives board.width characters for each row, so a short row handed to BoardOf comes back at full
// width.
inline std::vector<std::string> EditorRows(const kernel::Board& board) {
    std::vector<std::string> rows;
    for (std::int32_t y = 1; y <= board.height; ++y) {
        std::string row;
        for (std::int32_t x = 1; x <= board.width; ++x) {
            const kernel::Cell cell = board.At({x, y});
            row += cell.code == kernel::CellCode::Outside && cell.hole == 0 ? kOutsideChar
                                                                            : kernel::CharOfCell(cell);
        }
        rows.push_back(row);
    }
    return rows;
}

// A scratch folder removed with everything in it at the end of the test.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballpush-editor-XXXXXX").string();
        // mkdtemp puts the real name into pattern in place of the X's, so it needs a writable
        // string.
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~ScratchFolder() {
        // With an error code remove_all reports a failure instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would remove the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string Folder() const { return path_.string() + "/"; }  // with the trailing '/'

  private:
    std::filesystem::path path_;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
inline std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace bp::editor::testing
