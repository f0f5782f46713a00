// The "random board" command: an anonymous game on a level drawn from the current set.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/Game.h"

namespace bp::core {

// Draws one of levels 1 to levelCount - 1 of the set in play (level 1 for sets of one or two levels),
// reading the set's header first when none has been read yet, and starts it in anonymous play under the
// name "Anonim" (Polish) or "Anonimus" (English). When the set has no levels, nothing changes at all.
void RandomBoard(core::Game& game, std::uint32_t seed);

// The same, seeded from the time of day.
void RandomBoard(core::Game& game);

// The name anonymous play shows in the given interface language.
std::string_view AnonymousName(std::int32_t language);

}  // namespace bp::core
