// Choosing the rows that word a refused level text.
#include "shell/LevelTextMessage.h"

#include "text/TextTable.h"

namespace bp::shell {

namespace {

using levels::TextLevelReason;
using text::Message;
using text::TextId;

// "Level 3 "Spiral", line 12, column 5", or as much of it as the problem knows.
std::string Place(const levels::TextLevelProblem& p, std::int32_t language) {
    // Stays empty when neither level nor line is above 0, so the row then gets an empty place
    // rather than a made-up one.
    std::string place;
    if (p.level > 0) {
        place = p.title.empty()
                    ? text::Render(Message(TextId::LevelTextWhereLevel).WithNumber(p.level), language)
                    : text::Render(
                          Message(TextId::LevelTextWhereTitledLevel).WithNumber(p.level).WithText(p.title),
                          language);
    }
    // Independent of the level part, so a problem with a line but no level still names its line. A
    // column without a line is dropped.
    if (p.line > 0) {
        place += text::Render(Message(TextId::LevelTextWhereLine).WithNumber(p.line), language);
        if (p.column > 0) {
            place += text::Render(Message(TextId::LevelTextWhereColumn).WithNumber(p.column), language);
        }
    }
    return place;
}

// Picks the row from the reason alone, except for BadCharacter, where p.count is not a quantity
// but the code of the refused character.
TextId ReasonRow(const levels::TextLevelProblem& p) {
    switch (p.reason) {
        case TextLevelReason::TextTooLarge:
            return TextId::LevelTextTooLarge;
        case TextLevelReason::TooManyLevels:
            return TextId::LevelTextTooManyLevels;
        case TextLevelReason::NoLevel:
            return TextId::LevelTextNoLevel;
        case TextLevelReason::BadCharacter:
            // Tested before the range below, as a tab's code is 9 and would otherwise get the row
            // for bytes.
            if (p.count == '\t') {
                return TextId::LevelTextTab;
            }
            // Codes 33 to 126 can be shown as themselves: 120 is worded as "x". A space (32) or a
            // byte such as 195 would be invisible or broken in the message, so it takes the byte
            // row.
            return p.count > 32 && p.count < 127 ? TextId::LevelTextBadCharacter : TextId::LevelTextBadByte;
        case TextLevelReason::CountWithoutCell:
            return TextId::LevelTextCountWithoutCell;
        case TextLevelReason::CountOutOfRange:
            return TextId::LevelTextCountOutOfRange;
        case TextLevelReason::TooWide:
            return TextId::LevelTextTooWide;
        case TextLevelReason::TooTall:
            return TextId::LevelTextTooTall;
        case TextLevelReason::NoKeeper:
            return TextId::LevelTextNoKeeper;
        case TextLevelReason::SecondKeeper:
            return TextId::LevelTextSecondKeeper;
        case TextLevelReason::KeeperOutside:
            return TextId::LevelTextKeeperOutside;
        case TextLevelReason::OpenToEdge:
            return TextId::LevelTextOpenToEdge;
        case TextLevelReason::BallOutside:
            return TextId::LevelTextBallOutside;
        case TextLevelReason::HoleOutside:
            return TextId::LevelTextHoleOutside;
        case TextLevelReason::FewerHolesThanBalls:
            return TextId::LevelTextFewerHoles;
        case TextLevelReason::MoreHolesThanBalls:
            return TextId::LevelTextMoreHoles;
    }
    // Reached only by a reason that no case above names, so that such a value still yields a row.
    return TextId::LevelTextNoLevel;
}

// The refused character as the row shows it: itself, or its code in hexadecimal.
std::string CharacterShown(TextId row, std::int64_t code) {
    // The row decides, not the code, so it must be the row ReasonRow chose for this same problem.
    // A tab has its own row and is therefore given as "09".
    if (row == TextId::LevelTextBadCharacter) {
        return std::string(1, static_cast<char>(code));
    }
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Only the low eight bits are kept, so both indexes stay within 0 to 15: 195 is 0xC3, giving
    // 12 and 3, shown as "C3".
    const auto byte = static_cast<unsigned>(code) & 0xFFu;
    return {kHex[byte >> 4], kHex[byte & 0xFu]};
}

}  // namespace

// The place is the first text in both branches. A bad character then adds a second text and no
// numbers; every other reason adds count and then limit, in that order.
text::Message LevelTextMessage(const levels::TextLevelProblem& problem, std::int32_t language) {
    const TextId row = ReasonRow(problem);
    Message message(row);
    message.WithText(Place(problem, language));
    if (problem.reason == TextLevelReason::BadCharacter) {
        return message.WithText(CharacterShown(row, problem.count));
    }
    return message.WithNumber(problem.count).WithNumber(problem.limit);
}

}  // namespace bp::shell
