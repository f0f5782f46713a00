// The base of the game's own errors: they carry a message of the text table instead of finished words,
// so the window shows them in the interface language. what() holds the English words, for logs and the
// command-line tools.
#pragma once

#include <stdexcept>

#include "text/Message.h"
#include "text/TextTable.h"

namespace bp::text {

class TextError : public std::runtime_error {
  public:
    explicit TextError(text::Message message)
        : std::runtime_error(Render(message, kEnglish)), message_(std::move(message)) {}

    const text::Message& Message() const { return message_; }

  private:
    text::Message message_;
};

}  // namespace bp::text
