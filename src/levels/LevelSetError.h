// The error raised when a level-set file cannot be read or holds a level that cannot be played. Its
// message (text/Message.h) names the set's file and, for one level, the level's number.
#pragma once

#include "text/TextError.h"

namespace bp::levels {

class LevelSetError : public text::TextError {
  public:
    using text::TextError::TextError;
    LevelSetError(text::Message message, bool fileMissing)
        : text::TextError(std::move(message)), fileMissing_(fileMissing) {}

    // The set's file does not exist (or its name could never name one). Only then is the set gone; any
    // other failure (a file that cannot be read, a damaged level) leaves the set, and whoever plays it, be.
    bool FileMissing() const { return fileMissing_; }

  private:
    bool fileMissing_ = false;
};

}  // namespace bp::levels
