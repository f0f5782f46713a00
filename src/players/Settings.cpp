// The check that keeps a stored level-set name inside the Levels folder.
#include "players/Settings.h"

namespace bp::players {

bool IsSafeLevelSetName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") {
        return false;
    }
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

}  // namespace bp::players
