// Reading a pasted move line with the kernel's letters.
#include "levels/MoveLineText.h"

#include "kernel/Direction.h"

namespace bp::levels {

std::optional<std::string> ReadMoveLine(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            continue;
        }
        if (!kernel::ParseMoveLetter(c)) {
            return std::nullopt;  // a level or other text: stop at its first character
        }
        letters.push_back(c);
    }
    if (!kernel::IsMoveLine(letters)) {
        return std::nullopt;
    }
    return letters;
}

}  // namespace bp::levels
