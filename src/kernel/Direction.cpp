// Directions, their arrow-key codes and their move letters.
#include "kernel/Direction.h"

namespace bp::kernel {

namespace {
// Indexed like kDirections.
constexpr std::array<char, 4> kStepLetters{'l', 'u', 'r', 'd'};
// The distance from a small letter to its capital, -32 in ASCII: 'l' (108) plus -32 gives 'L'
// (76).
constexpr char kPushOffset = 'A' - 'a';
}  // namespace

std::optional<Direction> DirectionFromKey(std::uint16_t keyCode) {
    if (keyCode >= 37 && keyCode <= 40) {
        // The enumerators are the key codes themselves, so the cast names a real direction only
        // after the range test above.
        return static_cast<Direction>(keyCode);
    }
    return std::nullopt;
}

// The column decides first, so a diagonal pair gives Left or Right, and two equal cells fall
// through to Down.
Direction DirectionBetween(CellPos from, CellPos to) {
    if (to.x > from.x) {
        return Direction::Right;
    }
    if (to.x < from.x) {
        return Direction::Left;
    }
    return to.y < from.y ? Direction::Up : Direction::Down;
}

char MoveLetter(Direction direction, bool push) {
    const char step = kStepLetters[IndexOf(direction)];
    return push ? static_cast<char>(step + kPushOffset) : step;
}

std::optional<LetterMove> ParseMoveLetter(char letter) {
    for (std::size_t i = 0; i < kStepLetters.size(); ++i) {
        if (letter == kStepLetters[i]) {
            return LetterMove{kDirections[i], false};
        }
        if (letter == static_cast<char>(kStepLetters[i] + kPushOffset)) {
            return LetterMove{kDirections[i], true};
        }
    }
    return std::nullopt;
}

bool IsMoveLine(std::string_view text) {
    // Without this test an empty text would pass, as the loop below would find no bad character.
    if (text.empty()) {
        return false;
    }
    for (const char c : text) {
        if (!ParseMoveLetter(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace bp::kernel
