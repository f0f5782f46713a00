// The error raised when a music track cannot be opened or played; its text is the audio library's own.
#pragma once

#include <stdexcept>

namespace bp::sound {

class SoundError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bp::sound
