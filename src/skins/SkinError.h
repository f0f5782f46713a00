// The error raised when a skin description cannot be used: a key missing or a value that does not parse.
#pragma once

#include <stdexcept>

namespace bp::skins {

class SkinError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bp::skins
