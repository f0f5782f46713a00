// Filling a row's "%n" marks with a message's arguments.
#include "text/Message.h"

#include <cstring>

#include "text/SystemReason.h"
#include "text/TextTable.h"

namespace bp::text {

namespace {

// Works in mutual recursion with ForEachPiece, so messages nested to any depth reach the same
// callback in reading order.
void EmitArgument(const Message::Argument& argument, std::int32_t language,
                  const std::function<void(std::string_view, Encoding)>& piece) {
    switch (argument.kind) {
        case Message::Kind::Text:
            piece(argument.bytes, Encoding::Windows1250);
            return;
        case Message::Kind::Path:
        case Message::Kind::Foreign:
            piece(argument.bytes, Encoding::FileSystem);
            return;
        case Message::Kind::Row:
            piece(Text(argument.row, language), Encoding::Windows1250);
            return;
        case Message::Kind::Nested:
            // The nested message is filled from its own arguments: its "%1" means its own first
            // argument, not the outer message's.
            ForEachPiece(*argument.message, language, piece);
            return;
        case Message::Kind::SystemError:
            if (const auto row = ReasonRow(argument.number)) {
                piece(Text(*row, language), Encoding::Windows1250);
            } else {
                // A rare failure keeps the system's own words rather than none.
                piece(std::strerror(argument.number), Encoding::FileSystem);
            }
            return;
    }
}

}  // namespace

namespace {

Message::Argument WithBytes(Message::Kind kind, std::string bytes) {
    Message::Argument argument;
    argument.kind = kind;
    argument.bytes = std::move(bytes);
    return argument;
}

}  // namespace

Message& Message::WithText(std::string windows1250) {
    arguments_.push_back(WithBytes(Kind::Text, std::move(windows1250)));
    return *this;
}

Message& Message::WithNumber(std::int64_t value) {
    // Decimal digits and the minus sign are ASCII, which Windows-1250 shares, so a number can
    // travel as Text.
    return WithText(std::to_string(value));
}

Message& Message::WithPath(std::string path) {
    arguments_.push_back(WithBytes(Kind::Path, std::move(path)));
    return *this;
}

Message& Message::WithSystemError(int errorNumber) {
    Argument argument;
    argument.kind = Kind::SystemError;
    argument.number = errorNumber;
    arguments_.push_back(std::move(argument));
    return *this;
}

Message& Message::WithRow(TextId row) {
    Argument argument;
    argument.kind = Kind::Row;
    argument.row = row;
    arguments_.push_back(std::move(argument));
    return *this;
}

Message& Message::WithForeign(std::string words) {
    arguments_.push_back(WithBytes(Kind::Foreign, std::move(words)));
    return *this;
}

Message& Message::WithMessage(Message message) {
    Argument argument;
    argument.kind = Kind::Nested;
    // Message is still incomplete where Argument is declared, so it is held by pointer. Copies of
    // the outer message share this one, which is const and so cannot change under them.
    argument.message = std::make_shared<const Message>(std::move(message));
    arguments_.push_back(std::move(argument));
    return *this;
}

bool Message::Argument::operator==(const Argument& other) const {
    // Nested messages compare by content, as equal ones may be separate objects. If either pointer
    // is null, they match only when both are.
    const bool sameMessage = message == nullptr || other.message == nullptr ? message == other.message
                                                                            : *message == *other.message;
    return kind == other.kind && bytes == other.bytes && number == other.number && row == other.row &&
           sameMessage;
}

void ForEachPiece(const Message& message, std::int32_t language,
                  const std::function<void(std::string_view, Encoding)>& piece) {
    const std::string_view pattern = Text(message.Id(), language);
    const auto& arguments = message.Arguments();
    std::size_t plain = 0;  // where the text not yet handed on starts
    // Written as at + 1 < size so that an empty pattern does not underflow and the digit can
    // always be read. A "%" in last place stays plain text.
    for (std::size_t at = 0; at + 1 < pattern.size(); ++at) {
        const char digit = pattern[at + 1];
        // Marks have a single digit from 1 to 9: "%0" is plain text, and "%10" is "%1" followed by
        // "0".
        if (pattern[at] != '%' || digit < '1' || digit > '9') {
            continue;
        }
        const auto index = static_cast<std::size_t>(digit - '1');
        if (index >= arguments.size()) {
            continue;  // a mark without its argument stays as it is written
        }
        if (at > plain) {
            piece(pattern.substr(plain, at - plain), Encoding::Windows1250);
        }
        EmitArgument(arguments[index], language, piece);
        // For "a %1 b" the mark is at 2: "a " goes out first, then the argument, and plain becomes
        // 4. The extra step moves at to 3 and the loop to 4. Argument text is never scanned for
        // marks.
        plain = at + 2;
        ++at;
    }
    // Hands on what follows the last mark, or the whole pattern when no mark was filled. An empty
    // pattern yields no piece.
    if (plain < pattern.size()) {
        piece(pattern.substr(plain), Encoding::Windows1250);
    }
}

std::string Render(const Message& message, std::int32_t language) {
    std::string text;
    ForEachPiece(message, language, [&text](std::string_view bytes, Encoding) { text.append(bytes); });
    return text;
}

}  // namespace bp::text
