// Telling a pasted move line from a pasted level: a text of nothing but the kernel's move letters
// (l u r d for a step, L U R D for a push), with spaces, tabs and line breaks allowed between them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bp::levels {

// The move letters of such a text, without the blanks; nothing when any other character appears or
// there is no letter at all.
std::optional<std::string> ReadMoveLine(std::string_view text);

}  // namespace bp::levels
