// A compact set of search states: each state is a fixed number of 16-bit words
// (the keeper's area, then the sorted ball cells), stored end to end, with an
// open-addressing index so a repeated position is found in constant time.
#pragma once

#include <cstdint>
#include <vector>

namespace bp::solver {

class StateTable {
  public:
    explicit StateTable(std::size_t wordsPerState) : width_(wordsPerState), slots_(1u << 16, 0) {}

    std::size_t size() const { return words_.size() / width_; }
    std::size_t MemoryBytes() const { return words_.capacity() * 2 + slots_.capacity() * 4; }
    const std::uint16_t* At(std::uint32_t id) const {
        return words_.data() + static_cast<std::size_t>(id) * width_;
    }

    // Adds the state unless it is present; returns its id and whether it was new.
    std::pair<std::uint32_t, bool> Insert(const std::uint16_t* state) {
        if ((size() + 1) * 2 > slots_.size()) {
            Grow();
        }
        std::size_t slot = Hash(state) & (slots_.size() - 1);
        while (slots_[slot] != 0) {
            const std::uint32_t id = slots_[slot] - 1;
            if (Equal(At(id), state)) {
                return {id, false};
            }
            slot = (slot + 1) & (slots_.size() - 1);
        }
        const auto id = static_cast<std::uint32_t>(size());
        words_.insert(words_.end(), state, state + width_);
        slots_[slot] = id + 1;
        return {id, true};
    }

  private:
    std::uint64_t Hash(const std::uint16_t* state) const {
        std::uint64_t h = 0x9e3779b97f4a7c15ull;
        for (std::size_t i = 0; i < width_; ++i) {
            h = (h ^ state[i]) * 0xff51afd7ed558ccdull;
            h ^= h >> 29;
        }
        return h;
    }
    bool Equal(const std::uint16_t* a, const std::uint16_t* b) const {
        for (std::size_t i = 0; i < width_; ++i) {
            if (a[i] != b[i]) {
                return false;
            }
        }
        return true;
    }
    void Grow() {
        std::vector<std::uint32_t> bigger(slots_.size() * 2, 0);
        for (std::uint32_t id = 0; id < size(); ++id) {
            std::size_t slot = Hash(At(id)) & (bigger.size() - 1);
            while (bigger[slot] != 0) {
                slot = (slot + 1) & (bigger.size() - 1);
            }
            bigger[slot] = id + 1;
        }
        slots_.swap(bigger);
    }

    std::size_t width_;
    std::vector<std::uint16_t> words_;
    std::vector<std::uint32_t> slots_;
};

}  // namespace bp::solver
