// Little-endian integers and length-prefixed texts of the data-file records.
#include "players/RecordCodec.h"

#include <algorithm>

namespace bp::players {

// The field takes 1 + capacity bytes whatever the text: "Tervasol1-1" with capacity 14 gives the
// length 11, its 11 characters and 3 zeros. The length must fit one byte, so capacity may not
// exceed 255.
void RecordWriter::Text(const std::string& text, std::size_t capacity) {
    const std::size_t length = std::min(text.size(), capacity);
    out_.push_back(static_cast<std::uint8_t>(length));
    out_.insert(out_.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length));
    Zeros(capacity - length);
}

void RecordWriter::Int32(std::int32_t value) {
    // Shifting an unsigned copy keeps negative values exact: -2 goes out as FE FF FF FF.
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out_.push_back(static_cast<std::uint8_t>((bits >> shift) & 0xFFu));
    }
}

std::string RecordReader::Text(std::size_t capacity) {
    const std::size_t length = std::min<std::size_t>(data_[offset_], capacity);
    const char* chars = reinterpret_cast<const char*>(data_ + offset_ + 1);
    std::string text(chars, length);
    // Steps over the whole field, not just length bytes, so the next field is found even after a
    // short text.
    offset_ += 1 + capacity;
    return text;
}

std::int32_t RecordReader::Int32() {
    std::uint32_t bits = 0;
    for (int i = 3; i >= 0; --i) {
        bits = (bits << 8) | data_[offset_ + static_cast<std::size_t>(i)];
    }
    offset_ += 4;
    return static_cast<std::int32_t>(bits);
}

}  // namespace bp::players
