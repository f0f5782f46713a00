// The error raised when a level-set file cannot be read or holds a level that cannot be played.
#pragma once

#include <stdexcept>

namespace bp::levels {

class LevelSetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bp::levels
