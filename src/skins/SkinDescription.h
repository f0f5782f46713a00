// The key=value lines of a skin package's Info.txt, and reading integers from them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bp::skins {

// Reads an integer the way skin descriptions write them: optional leading blanks, then an optional sign
// and decimal digits, or a hexadecimal number after "$", "x", "X", "0x" or "0X" (all 32 bits usable,
// taken as a signed value). Nothing may follow the digits. Returns nothing when the text is malformed.
std::optional<std::int32_t> ParseSkinInteger(std::string_view text);

class SkinDescription {
  public:
    SkinDescription() = default;
    // Splits the text into lines at CR LF, CR or LF; a NUL byte ends the text. Lines without "=" are
    // dropped; everything before the first "=" is the key and everything after it the value, untrimmed.
    static SkinDescription Parse(std::string_view text);

    // The value of the first line whose key matches (ASCII letter case ignored); nothing when there is no
    // such line or its value is empty.
    std::optional<std::string_view> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }

    // Raise SkinError naming the key when it is absent or not an integer.
    std::int32_t Integer(std::string_view key) const;
    // The fallback when the key is absent; a present value must still be an integer.
    std::int32_t IntegerOr(std::string_view key, std::int32_t fallback) const;

    const std::vector<std::pair<std::string, std::string>>& Lines() const { return lines_; }

  private:
    std::vector<std::pair<std::string, std::string>> lines_;
};

}  // namespace bp::skins
