// Reading and writing level-set files (.slc) for the level tools. The reader
// follows the game's own line rules, so a level the tools accept is placed by
// the game exactly as the tools see it.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "solver/Puzzle.h"

namespace bp::leveltools {

using bp::solver::kMaxBoardSide;

inline constexpr const char* kLevelSetHeader = R"(<?xml version="1.0" encoding="ISO-8859-1"?>)";

struct LevelText {
    int width = 0;
    int height = 0;
    std::vector<std::string> rows;  // row texts as the game cuts them out of the row lines
};

struct LevelSet {
    std::string title;
    std::string author;
    std::vector<LevelText> levels;
};

class LevelFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Splits on CR LF, LF or CR, as the game does.
std::vector<std::string> SplitLines(const std::string& bytes);

// Parses a whole file's bytes; throws LevelFileError with a readable reason.
LevelSet ParseLevelSet(const std::string& bytes);
LevelSet ReadLevelSetFile(const std::string& path);

// Renders a set in the shipped layout (LF line ends, one <L> line per row).
std::string FormatLevelSet(const LevelSet& set);

// Writes through a temporary file in the same folder and renames it over the
// target, so an interrupted run never leaves a half-written set behind.
void WriteFileAtomically(const std::string& path, const std::string& bytes);

}  // namespace bp::leveltools
