// A small seeded generator whose sequence is the same with every compiler and
// library, so the shipped level sets can be rebuilt byte for byte.
#pragma once

#include <cstdint>

namespace bp::generator {

class Random {
  public:
    // Neighbouring seeds must not give shifted copies of one sequence, so the
    // seed is scrambled once before use.
    explicit Random(std::uint64_t seed) : state_(seed) { state_ = Next(); }

    std::uint64_t Next() {
        state_ += 0x9e3779b97f4a7c15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // A number in 0 .. bound-1 (bound > 0).
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Chance(int percent) { return Below(100) < percent; }

  private:
    std::uint64_t state_;
};

}  // namespace bp::generator
