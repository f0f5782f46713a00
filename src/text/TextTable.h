// The one table of the texts the player sees: every caption, view text, message box and error wording,
// each with a Polish and an English row, in Windows-1250 bytes. A language is the game's setting: 0 is
// Polish, anything else English.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "text/TextId.h"

namespace bp::text {

inline constexpr std::int32_t kPolish = 0;
inline constexpr std::int32_t kEnglish = 1;

struct TextRow {
    TextId id;
    std::string_view polish;
    std::string_view english;
};

// Every row, in the order of TextId.
std::span<const TextRow> TextRows();

// The row's text in that language, with its "%n" marks as they are (text/Message.h fills them).
std::string_view Text(TextId id, std::int32_t language);

}  // namespace bp::text
