// The move engine: legality, one step with its redraws, the solved test and the arrow-key move.
#include "core/Moves.h"

#include "core/Journal.h"
#include "core/LevelFlow.h"
#include "core/MoveGuard.h"

namespace bp::core {

std::optional<Direction> DirectionFromKey(std::uint16_t keyCode) {
    if (keyCode >= 37 && keyCode <= 40) {
        return static_cast<Direction>(keyCode);
    }
    return std::nullopt;
}

CellPos Neighbour(CellPos cell, Direction direction, std::int32_t distance) {
    switch (direction) {
        case Direction::Left:
            return {cell.x - distance, cell.y};
        case Direction::Up:
            return {cell.x, cell.y - distance};
        case Direction::Right:
            return {cell.x + distance, cell.y};
        case Direction::Down:
            return {cell.x, cell.y + distance};
    }
    return cell;
}

namespace {

struct Bounds {
    bool step;
    bool push;
};

Bounds BoundsFor(const Board& board, CellPos k, Direction direction) {
    const std::int32_t w = board.width;
    const std::int32_t h = board.height;
    switch (direction) {
        case Direction::Left:
            return {k.x >= 2, k.x >= 4};
        case Direction::Up:
            return {k.y >= 2, k.y >= 4};
        case Direction::Right:
            return {k.x + 1 <= w, k.x + 2 <= w - 1};
        case Direction::Down:
            return {k.y + 1 <= h - 1, k.y + 2 <= h - 1};
    }
    return {false, false};
}

}  // namespace

MoveCheck CanMove(const Board& board, Direction direction) {
    return CanMoveFrom(board, board.keeper, direction);
}

MoveCheck CanMoveFrom(const Board& board, CellPos k, Direction direction) {
    if (!board.InLevel(k)) {
        return {};
    }
    const Bounds bounds = BoundsFor(board, k, direction);
    if (!bounds.step) {
        return {};
    }
    const CellPos target = Neighbour(k, direction);
    if (IsFree(board.Code(target))) {
        return {true, false};
    }
    if (board.Code(target) != CellCode::Ball || !bounds.push) {
        return {};
    }
    if (IsFree(board.Code(Neighbour(k, direction, 2)))) {
        return {true, true};
    }
    return {};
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
        board.SetCode(move.ballTo, CellCode::Ball);
    }
    board.SetCode(next, CellCode::Keeper);
    board.SetCode(k, board.VacatedCode(k));
    board.keeper = next;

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
