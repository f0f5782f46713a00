// The move engine: legality, one step with its redraws, the solved test and the arrow-key move.
#include "core/Moves.h"

#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/MoveGuard.h"

namespace bp::core {

MoveCheck CanMove(const Board& board, Direction direction) {
    return kernel::CheckMove(board, board.keeper, direction);
}

bool RedrawBall(Game& game, CellPos cell) {
    const std::uint64_t levelStart = game.levelStarts;
    game.host.DrawBallCell(cell);
    game.host.ProcessMessages();
    if (game.levelStarts != levelStart) {
        return false;
    }
    if (game.board.HasHole(cell) && game.settings.EffectsOn) {
        game.host.PlayCue(Cue::Wstawil);
    }
    return true;
}

void RedrawVacated(Game& game, CellPos cell) {
    if (game.board.HasHole(cell)) {
        game.host.DrawHoleCell(cell);
    } else {
        game.host.DrawFloorCell(cell);
    }
}

bool MoveKeeper(Game& game, Direction direction, bool push) {
    Board& board = game.board;
    MoveRecord& move = game.state.lastMove;
    const CellPos k = board.keeper;
    const CellPos next = Neighbour(k, direction);

    // The board is brought to its new state before anything is drawn: the ball's redraw lets events run,
    // and whatever runs then must find a consistent board.
    move = {k, next, kNoCell, kNoCell};
    if (push) {
        ++game.state.pushCount;
        move.ballFrom = next;
        move.ballTo = Neighbour(k, direction, 2);
    }
    kernel::ApplyMove(board, direction, push);

    if (push && !RedrawBall(game, move.ballTo)) {
        return false;
    }
    game.host.DrawKeeperCell(next);
    RedrawVacated(game, k);
    return true;
}

bool IsSolved(const Board& board) {
    for (std::int32_t x = 1; x <= board.width; ++x) {
        for (std::int32_t y = 1; y <= board.height; ++y) {
            if (board.HasHole({x, y}) && board.Code({x, y}) != CellCode::Ball) {
                return false;
            }
        }
    }
    return true;
}

void KeyMove(Game& game, Direction direction) {
    MoveGuard guard(game.state);
    if (!guard.Acquired() || !game.state.playAllowed) {
        return;
    }
    MakeKeyMove(game, direction);
}

bool MakeKeyMove(Game& game, Direction direction) {
    const MoveCheck check = CanMove(game.board, direction);
    if (!check.allowed) {
        if (game.settings.EffectsOn) {
            game.host.PlayCue(Cue::Blond);
        }
        return false;
    }
    if (!MoveKeeper(game, direction, check.push)) {
        return false;  // a new board replaced this one while the ball was drawn: its counters are not ours
    }
    ++game.state.moveCount;
    if (IsSolved(game.board)) {
        CompleteLevel(game);  // the solving move is not journaled: there is nothing to take back to
        return false;
    }
    AppendJournal(game.state);
    return true;
}

}  // namespace bp::core
