// A level's par: the push count of its best known solution, and whether that count is proven fewest.
#pragma once

#include <cstdint>

namespace bp::levels {

struct Par {
    std::int32_t pushes = 0;
    bool proven = false;

    friend bool operator==(const Par&, const Par&) = default;
};

// A solve with fewer pushes than a count said to be proven fewest shows the count is wrong: such a par is
// not shown or met.
inline bool ContradictedBy(const Par& par, std::int32_t solvePushes) {
    return par.proven && solvePushes < par.pushes;
}

}  // namespace bp::levels
