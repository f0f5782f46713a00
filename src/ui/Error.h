// The toolkit's error type: every failure of a toolkit operation is raised as one of these.
#pragma once

#include <stdexcept>
#include <string>

namespace bp::ui {

class Error : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace bp::ui
