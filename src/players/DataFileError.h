// The error raised when Players.dat or Start.dat cannot be read or written.
#pragma once

#include <stdexcept>

namespace bp::players {

class DataFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bp::players
