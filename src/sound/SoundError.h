// The error raised when a music track cannot be opened or played. Its message names the track and
// what is wrong; what the audio library itself said about it comes as the library's own words.
#pragma once

#include "text/TextError.h"

namespace bp::sound {

class SoundError : public text::TextError {
  public:
    using text::TextError::TextError;
};

}  // namespace bp::sound
