// The English wording of a refused level text.
#include "levels/TextLevelError.h"

#include <cctype>
#include <utility>

namespace bp::levels {

namespace {

// Turns a refused level text into one English sentence. DescribeTextLevelProblem builds a prefix
// from the level, title, line and column that are set, then joins it to the clause from
// ReasonText, which reads count and limit differently for each reason. The TextLevelError
// constructor does this once, so what() carries the sentence while the problem stays available as
// values.
std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// Every value but 1 takes the "s", so 0 gives "0 balls". This suits only nouns with a regular
// plural.
std::string Counted(std::int64_t value, const char* thing) {
    return Number(value) + " " + thing + (value == 1 ? "" : "s");
}

std::string CharacterName(std::int64_t code) {
    if (code == '\t') {
        return "a tab (tabs are not floor; use spaces, '-' or '_')";
    }
    // Codes 33 to 126 print as themselves. A space, a control byte, 127 and anything above go to
    // the hex form, where 200 reads "the byte 0xC8".
    if (code > 32 && code < 127) {
        return std::string("the character '") + static_cast<char>(code) + "'";
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    // The mask keeps both indices into kHex between 0 and 15, whatever code comes in.
    const auto byte = static_cast<unsigned>(code) & 0xFFu;
    return std::string("the byte 0x") + kHex[byte >> 4] + kHex[byte & 0xFu];
}

std::string ReasonText(const TextLevelProblem& p) {
    switch (p.reason) {
        case TextLevelReason::TextTooLarge:
            return "the text is " + Number(p.count) + " bytes long, more than the " + Number(p.limit) +
                   " bytes a paste or file may have";
        case TextLevelReason::TooManyLevels:
            return "the text holds " + Number(p.count) + " levels, more than the " + Number(p.limit) +
                   " a paste or file may have";
        case TextLevelReason::NoLevel:
            return "the text holds no level";
        case TextLevelReason::BadCharacter:
            return CharacterName(p.count) + " is not a level character";
        case TextLevelReason::CountWithoutCell:
            return "a count is not followed by the cell it repeats";
        case TextLevelReason::CountOutOfRange:
            return "a count of " + Number(p.count) + " cells does not fit (1 to " + Number(p.limit) + ")";
        case TextLevelReason::TooWide:
            return "the level is " + Number(p.count) + " cells wide, more than the board's " +
                   Number(p.limit);
        case TextLevelReason::TooTall:
            return "the level is " + Number(p.count) + " rows tall, more than the board's " + Number(p.limit);
        case TextLevelReason::NoKeeper:
            return "the level has no keeper (@ or +)";
        case TextLevelReason::SecondKeeper:
            return "a second keeper; a level has one";
        case TextLevelReason::KeeperOutside:
            return "the keeper stands outside the walls";
        case TextLevelReason::OpenToEdge:
            return "the room is open to the edge: the keeper can walk out here";
        case TextLevelReason::BallOutside:
            return "a ball lies outside the walls";
        case TextLevelReason::HoleOutside:
            return "a hole lies outside the walls, where no ball can reach it";
        case TextLevelReason::FewerHolesThanBalls:
            return "the level has " + Counted(p.count, "ball") + " but only " + Counted(p.limit, "hole");
        case TextLevelReason::MoreHolesThanBalls:
            // As in the case above, count is the balls and limit the holes, but the larger number
            // is named first: count 2 and limit 3 give "3 holes but only 2 balls".
            return "the level has " + Counted(p.limit, "hole") + " but only " + Counted(p.count, "ball") +
                   ", so it could never be solved";
    }
    // Reached only when reason holds a value that no case names, since each case returns.
    return "the level cannot be read";
}

}  // namespace

std::string DescribeTextLevelProblem(const TextLevelProblem& p) {
    std::string text;
    if (p.level > 0) {
        text = "Level " + Number(p.level);
        if (!p.title.empty()) {
            text += " \"" + p.title + "\"";
        }
    }
    if (p.line > 0) {
        text += (text.empty() ? "Line " : ", line ") + Number(p.line);
        if (p.column > 0) {
            text += ", column " + Number(p.column);
        }
    }
    const std::string reason = ReasonText(p);
    if (text.empty()) {
        // With no place to name, the reason opens the sentence and needs a capital. front() relies
        // on ReasonText never returning an empty string, and the cast is needed because toupper is
        // undefined for negative char values.
        return static_cast<char>(std::toupper(static_cast<unsigned char>(reason.front()))) +
               reason.substr(1) + ".";
    }
    return text + ": " + reason + ".";
}

// The base class is initialised before problem_, so the sentence is built before the argument is
// moved from.
TextLevelError::TextLevelError(TextLevelProblem problem)
    : std::runtime_error(DescribeTextLevelProblem(problem)), problem_(std::move(problem)) {}

}  // namespace bp::levels
