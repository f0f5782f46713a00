// What the game tells about a level just solved: this solve's moves and pushes, the player's best after
// it, and the level's par. The window shows it over the solved board during the pause.
#pragma once

#include <cstdint>
#include <optional>

#include "levels/Par.h"
#include "players/SolveResult.h"

namespace bp::core {

struct SolveSummary {
    std::int32_t level = 0;
    bool loose = false;       // a level of no set (pasted, opened, drawn or fresh): it has no number to name
    std::int32_t moves = 0;   // steps in the solving line (steps taken back are not in it)
    std::int32_t pushes = 0;  // pushes in the solving line
    bool registered = false;  // only a registered player has a best
    std::optional<players::SolveResult> fewestPushes;  // the player's best after this solve
    std::optional<players::SolveResult> fewestMoves;
    players::SolveOutcome outcome;
    std::optional<levels::Par> par;
    std::int32_t hints = 0;  // help taken on the way to the solve; shown when not 0

    bool ParMet() const { return par.has_value() && pushes <= par->pushes; }
};

}  // namespace bp::core
