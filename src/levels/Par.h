// A level's par: the push count of its best known solution, and whether that count is proven fewest.
#pragma once

#include <cstdint>

namespace bp::levels {

struct Par {
    std::int32_t pushes = 0;
    bool proven = false;

    friend bool operator==(const Par&, const Par&) = default;
};

}  // namespace bp::levels
