// Field-by-field encoding of the fixed-size records of the data files: little-endian signed 32-bit
// integers and length-prefixed texts of fixed capacity. No struct layout is relied upon, so files written
// by the game on any platform read the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bp::players {

// Appends to a record under construction.
class RecordWriter {
  public:
    explicit RecordWriter(std::vector<std::uint8_t>& out) : out_(out) {}

    // One length byte, then capacity bytes; a longer text is cut, the unused bytes are zero.
    void Text(const std::string& text, std::size_t capacity);
    void Int32(std::int32_t value);
    void Zeros(std::size_t count) { out_.insert(out_.end(), count, 0); }

  private:
    std::vector<std::uint8_t>& out_;
};

// Reads from one complete record; the caller guarantees the record's full size is there.
class RecordReader {
  public:
    explicit RecordReader(const std::uint8_t* data) : data_(data) {}

    // A length byte beyond the capacity (a damaged record) is taken as the capacity, never read past.
    std::string Text(std::size_t capacity);
    std::int32_t Int32();
    void Skip(std::size_t count) { offset_ += count; }

  private:
    const std::uint8_t* data_;
    std::size_t offset_ = 0;
};

}  // namespace bp::players
