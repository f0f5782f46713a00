// The error raised when a level-set file cannot be read or holds a level that cannot be played. Its
// message (text/Message.h) names the set's file and, for one level, the level's number.
#pragma once

#include "text/TextError.h"

namespace bp::levels {

class LevelSetError : public text::TextError {
  public:
    using text::TextError::TextError;
};

}  // namespace bp::levels
