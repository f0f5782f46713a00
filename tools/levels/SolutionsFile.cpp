// Reading and writing the stored solutions.
#include "tools/levels/SolutionsFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace bp::leveltools {

// Turns stored solutions into lines of text and back again. Reading a file loads it whole and
// hands the text to the parser, which splits each line at white space, so a solution's LURD must
// be one unbroken, non-empty word to be read back.
std::string FormatSolutionLine(const StoredSolution& solution) {
    return std::to_string(solution.level) + " " + std::to_string(solution.pushes) + " " +
           (solution.proven ? "proven" : "best") + " " + solution.lurd;
}

std::vector<StoredSolution> ParseSolutions(const std::string& text) {
    std::vector<StoredSolution> solutions;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream fields(line);
        StoredSolution solution;
        std::string proof;
        // A line with fewer than four fields, a blank one included, or with another proof word
        // ends the whole parse; text after the fourth field is ignored.
        if (!(fields >> solution.level >> solution.pushes >> proof >> solution.lurd) ||
            (proof != "proven" && proof != "best")) {
            throw std::runtime_error("solutions line " + std::to_string(number) +
                                     " is not \"<level> <pushes> "
                                     "<proven|best> <LURD>\"");
        }
        solution.proven = proof == "proven";
        solutions.push_back(solution);
    }
    return solutions;
}

std::vector<StoredSolution> ReadSolutionsFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read " + path);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSolutions(text.str());
}

}  // namespace bp::leveltools
