// Letter solutions played through the arrow-key move.
#include "core/Lurd.h"

namespace bp::core {

std::optional<LurdMove> LurdLetter(char letter) {
    switch (letter) {
        case 'l':
            return LurdMove{Direction::Left, false};
        case 'u':
            return LurdMove{Direction::Up, false};
        case 'r':
            return LurdMove{Direction::Right, false};
        case 'd':
            return LurdMove{Direction::Down, false};
        case 'L':
            return LurdMove{Direction::Left, true};
        case 'U':
            return LurdMove{Direction::Up, true};
        case 'R':
            return LurdMove{Direction::Right, true};
        case 'D':
            return LurdMove{Direction::Down, true};
        default:
            return std::nullopt;
    }
}

char LetterOf(const MoveRecord& move) {
    char letter = 'd';
    if (move.keeperTo.x != move.keeperFrom.x) {
        letter = move.keeperTo.x > move.keeperFrom.x ? 'r' : 'l';
    } else if (move.keeperTo.y < move.keeperFrom.y) {
        letter = 'u';
    }
    return move.Pushed() ? static_cast<char>(letter - 'a' + 'A') : letter;
}

std::string SolvedLine(const GameState& state) {
    std::string line;
    line.reserve(state.journal.size() + 1);
    for (const MoveRecord& move : state.journal) {
        line.push_back(LetterOf(move));
    }
    line.push_back(LetterOf(state.lastMove));
    return line;
}

std::int32_t PushesIn(std::string_view line) {
    std::int32_t pushes = 0;
    for (const char c : line) {
        pushes += (c >= 'A' && c <= 'Z') ? 1 : 0;
    }
    return pushes;
}

LurdResult PlayLurd(Game& game, std::string_view moves) {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const auto move = LurdLetter(moves[i]);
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
        KeyMove(game, move->direction);
    }
    return {};
}

}  // namespace bp::core
