// Windows-1250 is the 8-bit code page of the game's texts and files; the screen and the keyboard speak
// UTF-8. These convert between the two.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bp::ui {

// Every byte has a character (undefined bytes become U+FFFD).
std::string Cp1250ToUtf8(std::string_view cp1250);
// The byte for one Unicode character, or nothing when Windows-1250 cannot hold it.
std::optional<char> CodepointToCp1250(char32_t cp);
// Converts typed UTF-8 text; characters Windows-1250 cannot hold (and malformed bytes) are dropped.
std::string Utf8ToCp1250(std::string_view utf8);
// Whether the bytes are well-formed UTF-8. A text that may be either (a file path, a library's words)
// is taken as Windows-1250 when it is not.
bool IsValidUtf8(std::string_view bytes);

}  // namespace bp::ui
