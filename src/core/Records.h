// The best results as the game keeps them: recording a solve for the player in play, the par of the
// levels in play, and forgetting the results of players who left the registry.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Game.h"
#include "core/SolveSummary.h"
#include "levels/ParFile.h"
#include "players/DataFileError.h"

namespace bp::core {

// Today's date as yyyymmdd, by the local clock.
std::int32_t LocalDate();

// The summary of the level just solved (its line is the journal and lastMove). For a registered player
// the solve is kept where it beats the best, and Records.dat is written; a failed write is reported in a
// message box and play goes on.
SolveSummary RecordSolve(Game& game);

// The par table of the set in play, read from its .par file when that changed. A "proven" par that the
// player in play has beaten is wrong and left out.
levels::ParTable ParOfSetInPlay(const Game& game);

// The registered player in play (not anonymous), by the name Players.dat keeps, or nothing.
std::optional<std::string> PlayerInPlay(const Game& game);

// A test of stored lines against level `level` of the set in play as its file now stands. It accepts
// every line when the level cannot be read, as there is nothing then to tell them against.
players::LineSolvesLevel SolvesLevelOfSet(const Game& game, std::int32_t level);

// The best of the player in play for a level of the set in play, as far as its lines solve the level
// as it now stands (players::FittingBest), or nothing.
std::optional<players::LevelBest> BestOfPlayer(const Game& game, std::int32_t level);

// Whether the player in play has solved level `level` of the set in play, this level or an older one
// of the same number: the levels the player may go back to.
bool SolvedByPlayer(const Game& game, std::int32_t level);

// Drops the results of a player just taken off the list (unless another record bears the same name) and
// writes the file when any went, keeping the old one as Records.dat.bak.
void ForgetPlayer(Game& game, const std::string& name);

// Reports a failed Records.dat write without stopping play.
void ReportRecordsError(Game& game, const players::DataFileError& error);

}  // namespace bp::core
