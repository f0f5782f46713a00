// Telling a level set file from plain level text, and checking a set file's levels as pasted ones are.
#include "levels/LevelFileText.h"

#include "levels/TextLevelCheck.h"

namespace bp::levels {

namespace {

// Throws in every case. Level 0 is passed when the problem concerns the whole text and not one
// numbered level.
[[noreturn]] void Refuse(TextLevelReason reason, std::int32_t level, std::int64_t count, std::int64_t limit) {
    TextLevelProblem problem;
    problem.reason = reason;
    problem.level = level;
    problem.count = count;
    problem.limit = limit;
    throw TextLevelError(std::move(problem));
}

TextCollection ReadSetFile(const std::string& bytes, const std::string& name) {
    // Faults in the set's own format leave from here as LevelSetError; the refusals below are
    // TextLevelError.
    LevelSetContents set = ParseLevelSet(bytes, name);
    if (set.levels.empty()) {
        Refuse(TextLevelReason::NoLevel, 0, 0, 0);
    }
    if (set.levels.size() > kMaxTextLevels) {
        Refuse(TextLevelReason::TooManyLevels, 0, static_cast<std::int64_t>(set.levels.size()),
               static_cast<std::int64_t>(kMaxTextLevels));
    }
    TextCollection collection;
    collection.title = std::move(set.title);
    collection.author = std::move(set.author);
    for (std::size_t i = 0; i < set.levels.size(); ++i) {
        const auto number = static_cast<std::int32_t>(i + 1);
        // The rows are placed on a board of their own for the check, which must happen before they
        // are moved into the collection below. The first finding ends the whole read.
        if (const auto finding = CheckPlacedLevel(PlaceLevelRows(set.levels[i], name, number))) {
            Refuse(finding->reason, number, finding->count, finding->limit);
        }
        TextLevel level;
        level.rows = std::move(set.levels[i]);
        collection.levels.push_back(std::move(level));
    }
    return collection;
}

}  // namespace

bool LooksLikeLevelSet(const std::string& bytes) {
    const std::string_view header(kLevelSetHeader);
    const std::string_view text(bytes);
    // substr stops at the end of a short text, so a file shorter than the header simply compares
    // unequal.
    return text.substr(0, header.size()) == header;
}

TextCollection ReadLevelFileText(const std::string& bytes, const std::string& name) {
    if (bytes.size() > kMaxLevelTextBytes) {
        Refuse(TextLevelReason::TextTooLarge, 0, static_cast<std::int64_t>(bytes.size()),
               static_cast<std::int64_t>(kMaxLevelTextBytes));
    }
    // The test looks at the opening bytes only, while ParseLevelSet wants the whole first line to
    // equal the header. A first line that runs on after the header is therefore refused there and
    // not tried as plain text.
    return LooksLikeLevelSet(bytes) ? ReadSetFile(bytes, name) : ParseTextLevels(bytes);
}

}  // namespace bp::levels
