// A refused level text as a message of the text table: where it went wrong (the level with its title,
// the line, the column) and why, in the player's language.
#pragma once

#include <cstdint>

#include "levels/TextLevelError.h"
#include "text/Message.h"

namespace bp::shell {

// The place is worded in `language` when the message is made, as the box showing it comes at once.
text::Message LevelTextMessage(const levels::TextLevelProblem& problem, std::int32_t language);

}  // namespace bp::shell
