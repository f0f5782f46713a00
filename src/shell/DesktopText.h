// Text between the game and the desktop: the clipboard and file names speak UTF-8, the game's texts are
// Windows-1250. A level text keeps one byte per character either way, so the columns a refusal names
// are the columns the player sees.
#pragma once

#include <string>
#include <string_view>

namespace bp::shell {

// Well-formed UTF-8 becomes Windows-1250 (without a byte-order mark), a character it cannot hold
// becoming '?'; any other bytes are taken as they are (a file written in a single-byte code page).
std::string FromDesktopText(std::string_view bytes);

// Windows-1250 as UTF-8, for the clipboard.
std::string ToDesktopText(std::string_view cp1250);

}  // namespace bp::shell
