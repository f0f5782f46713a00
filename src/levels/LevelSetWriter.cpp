// The level-set writer.
#include "levels/LevelSetWriter.h"

#include <algorithm>
#include <sstream>

namespace bp::levels {

// Title, author and rows go out byte for byte, so the caller hands over text free of '<', '>' and
// '"', as ToLevelSet does for title and author. A set without levels gives both maxima as 0.
std::string FormatLevelSet(const LevelSetContents& set) {
    std::int32_t maxWidth = 0;
    std::int32_t maxHeight = 0;
    for (const LevelRows& level : set.levels) {
        maxWidth = std::max(maxWidth, level.width);
        maxHeight = std::max(maxHeight, level.height);
    }
    std::ostringstream out;
    out << kLevelSetHeader << "\n";
    out << "<LevelSet>\n";
    out << "  <Title>" << set.title << "</Title>\n";
    out << "  <LevelCollection Copyright=\"" << set.author << "\" MaxWidth=\"" << maxWidth
        << "\" MaxHeight=\"" << maxHeight << "\">\n";
    for (std::size_t n = 0; n < set.levels.size(); ++n) {
        const LevelRows& level = set.levels[n];
        // Ids count from 1, so levels[2] is written as level 3. The size comes from the level's
        // own fields, not from measuring its rows.
        out << "    <Level Id=\"" << (n + 1) << "\" Width=\"" << level.width << "\" Height=\"" << level.height
            << "\">\n";
        for (const std::string& row : level.rows) {
            out << "      <L>" << row << "</L>\n";
        }
        out << "    </Level>\n";
    }
    out << "  </LevelCollection>\n";
    out << "</LevelSet>\n";
    return out.str();
}

}  // namespace bp::levels
