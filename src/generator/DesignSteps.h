// The steps of designing a level that more than one way of designing shares: the room with its holes as
// a puzzle, how interesting a start is, and the proof of a chosen start through the game's own rules.
#pragma once

#include <optional>
#include <vector>

#include "generator/LevelGenerator.h"
#include "generator/ReverseSearch.h"
#include "generator/RoomBuilder.h"

namespace bp::generator {

Puzzle PuzzleOf(const Room& room, const std::vector<int>& holes);

// What makes a start hard for a person: the fewest pushes well above what the balls would need alone,
// many switches between balls, balls parked and fetched again.
double Interest(int pushes, int lowerBound, int ballChanges, int reruns);
double ScoreStart(const StartCandidate& candidate, int ballCount);

struct Candidate {
    Room room;
    std::vector<int> holes;
    StartCandidate start;
    double score = 0;
    double deadShare = 0;
};

// The start written as the game's rows, read back and solved again with the recipe's solver budget; the
// designed level when the solver agrees on the fewest pushes and its line replays.
std::optional<DesignedLevel> Prove(const Candidate& candidate, const LevelRecipe& recipe);

}  // namespace bp::generator
