// The words of the editor's status lines and of the status bar while a level outside any set is played,
// from the text table in the interface language.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editor/LevelProof.h"
#include "levels/Par.h"

namespace bp::shell {

struct EditorStatus {
    std::int32_t width = 0;
    std::int32_t height = 0;
    kernel::CellPos cursor;
    std::optional<editor::LevelProof> proof;  // nothing while the proof of the drawing is worked out
    std::int32_t fillBalls = 4;               // the balls Ctrl+G places
    bool generating = false;
};

// The title, the size and cursor, the counts, the solver's answer, the measures of a proven level and
// the keys (Windows-1250).
std::vector<std::string> EditorLines(const EditorStatus& status, std::int32_t language);

// The counts line alone: "1 keeper, N balls, N holes, room closed" or what is wrong.
std::string CountsLine(const editor::LevelProof& proof, std::int32_t language);

// The status bar's second to fourth lines while a test play or a fresh puzzle is played.
std::array<std::string, 3> SetlessInfoLines(bool testPlay, std::int32_t width, std::int32_t height,
                                            std::optional<levels::Par> par, std::int32_t language);

}  // namespace bp::shell
