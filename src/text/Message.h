// A text of the table together with what fills its "%n" marks. Errors and notices travel in this form
// until they are shown, so that they are put into words in the interface language of that moment; the
// English words of the same message are what logs, tools and an exception's what() hold.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/TextId.h"

namespace bp::text {

// How the bytes of a piece of a shown message are written. The game's own texts (the table, player and
// set names, what a set file holds) are Windows-1250; file paths and the words of the system or of a
// library come as the file system has them (UTF-8 on this system).
enum class Encoding { Windows1250, FileSystem };

class Message {
  public:
    enum class Kind { Text, Path, SystemError, Row, Foreign, Nested };
    struct Argument {
        Kind kind = Kind::Text;
        std::string bytes;                       // Text, Path, Foreign
        int number = 0;                          // SystemError: the errno value
        TextId row{};                            // Row
        std::shared_ptr<const Message> message;  // Nested
        bool operator==(const Argument& other) const;
    };

    explicit Message(TextId id) : id_(id) {}

    // The arguments fill "%1", "%2", ... in the order they are added.
    Message& WithText(std::string windows1250);  // a name, or a value read from a game file
    Message& WithNumber(std::int64_t value);
    Message& WithPath(std::string path);
    Message& WithSystemError(int errorNumber);  // the system's reason, in the message's language
    Message& WithRow(TextId row);               // another row of the table, in the same language
    Message& WithForeign(std::string words);    // a library's own words, which have no other language
    Message& WithMessage(Message message);      // a whole message (an error's words), in the same language

    TextId Id() const { return id_; }
    const std::vector<Argument>& Arguments() const { return arguments_; }
    bool operator==(const Message&) const = default;

  private:
    TextId id_;
    std::vector<Argument> arguments_;
};

// Calls `piece` with each part of the message in that language, in order, and says how it is written.
void ForEachPiece(const Message& message, std::int32_t language,
                  const std::function<void(std::string_view bytes, Encoding encoding)>& piece);

// The pieces joined as they are: Windows-1250 words with file-system paths in them. For logs and
// what(), whose English rows are plain ASCII, and for texts without paths.
std::string Render(const Message& message, std::int32_t language);

}  // namespace bp::text
