// Letter solutions played through the arrow-key move.
#include "core/Lurd.h"

namespace bp::core {

// The direction is not stored in the record; it is worked out from the two keeper cells, so both
// must be set and adjacent.
char LetterOf(const MoveRecord& move) {
    return kernel::MoveLetter(kernel::DirectionBetween(move.keeperFrom, move.keeperTo), move.Pushed());
}

// The solving move is missing here, because MakeKeyMove completes the level without journaling it.
// The extra reserved place is for the letter SolvedLine adds.
std::string JournalLine(const GameState& state) {
    std::string line;
    line.reserve(state.journal.size() + 1);
    for (const MoveRecord& move : state.journal) {
        line.push_back(LetterOf(move));
    }
    return line;
}

std::string SolvedLine(const GameState& state) {
    std::string line = JournalLine(state);
    line.push_back(LetterOf(state.lastMove));
    return line;
}

std::int32_t PushesIn(std::string_view line) {
    std::int32_t pushes = 0;
    for (const char c : line) {
        const auto move = kernel::ParseMoveLetter(c);
        // A character that is no move letter counts as no push and raises no error.
        pushes += move && move->push ? 1 : 0;
    }
    return pushes;
}

// The board is taken by value, so the moves are played on a copy and the caller's board stays as
// it was.
bool LineSolves(Board board, std::string_view line) {
    for (const char letter : line) {
        const auto move = kernel::ParseMoveLetter(letter);
        const MoveCheck check = move ? CanMove(board, move->direction) : MoveCheck{};
        if (!move || !check.allowed || check.push != move->push) {
            return false;
        }
        kernel::ApplyMove(board, move->direction, move->push);
    }
    // An empty line is refused even when the board already stands solved.
    return !line.empty() && IsSolved(board);
}

LurdResult PlayLurd(Game& game, std::string_view moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto move = kernel::ParseMoveLetter(moves[i]);
        const auto fail = [&](std::string problem) { return LurdResult{false, i, std::move(problem)}; };
        if (!move) {
            return fail(std::string("'") + moves[i] + "' is not a move letter");
        }
        if (!game.state.playAllowed) {
            return fail("play is closed");
        }
        const MoveCheck check = CanMove(game.board, move->direction);
        if (!check.allowed) {
            return fail("the move is refused");
        }
        if (check.push != move->push) {
            return fail(check.push ? "the move pushes a ball" : "the move pushes nothing");
        }
        // KeyMove returns nothing and ignores a closed game silently, so every refusal has to be
        // found before this call. Letters played before a failure stay played.
        KeyMove(game, move->direction);
    }
    return {};
}

}  // namespace bp::core
