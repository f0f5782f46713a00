// Appending to and undoing from the journal.
#include "core/Journal.h"

#include "core/LevelFlow.h"
#include "core/MoveGuard.h"
#include "core/Moves.h"

namespace bp::core {

namespace {

void KeepInJournal(GameState& state) {
    state.journal.push_back(state.lastMove);
    state.journalCount = static_cast<std::int32_t>(state.journal.size());
    state.journalCapacity = static_cast<std::int32_t>(state.journal.capacity());
}

Direction DirectionOf(const MoveRecord& move) {
    if (move.keeperTo.x != move.keeperFrom.x) {
        return move.keeperTo.x > move.keeperFrom.x ? Direction::Right : Direction::Left;
    }
    return move.keeperTo.y < move.keeperFrom.y ? Direction::Up : Direction::Down;
}

}  // namespace

void AppendJournal(GameState& state) {
    state.redo.clear();
    KeepInJournal(state);
}

void ClearJournal(GameState& state) {
    _Ruchy().swap(state.journal);
    _Ruchy().swap(state.redo);
    state.journalCount = 0;
    state.journalCapacity = 0;
}

void UndoMove(Game& game) {
    GameState& state = game.state;
    Board& board = game.board;
    ++state.moveCount;
    state.lastMove = state.journal.back();
    state.journal.pop_back();  // keeps the storage: it only grows while the level lasts
    state.journalCount = static_cast<std::int32_t>(state.journal.size());
    const MoveRecord move = state.lastMove;
    state.redo.push_back(move);

    // As in a forward step, the board is set whole before the ball's redraw lets events run.
    board.SetCode(move.keeperTo, board.VacatedCode(move.keeperTo));
    board.SetCode(move.keeperFrom, CellCode::Keeper);
    board.keeper = move.keeperFrom;
    if (move.Pushed()) {
        board.SetCode(move.ballTo, board.VacatedCode(move.ballTo));
        board.SetCode(move.ballFrom, CellCode::Ball);  // for a push this is keeperTo
    }

    game.host.DrawKeeperCell(move.keeperFrom);
    RedrawVacated(game, move.keeperTo);
    if (!move.Pushed() || !RedrawBall(game, move.ballFrom)) {
        return;
    }
    RedrawVacated(game, move.ballTo);
}

void TakeBackMove(Game& game) {
    if (!game.state.playAllowed || game.state.moveInProgress || game.state.journalCount <= 0) {
        return;
    }
    MoveGuard guard(game.state);
    UndoMove(game);
}

void RedoMove(Game& game) {
    GameState& state = game.state;
    const MoveRecord move = state.redo.back();
    state.redo.pop_back();
    const Direction direction = DirectionOf(move);
    // The step was legal when it was first made and undo restored that board; a step that no longer
    // fits (the board changed under it) is dropped with everything after it rather than forced.
    const MoveCheck check = CanMove(game.board, direction);
    if (move.keeperFrom != game.board.keeper || !check.allowed || check.push != move.Pushed()) {
        state.redo.clear();
        return;
    }
    const bool boardInPlay = MoveKeeper(game, direction, check.push);
    ++state.moveCount;
    if (!boardInPlay) {
        return;
    }
    if (IsSolved(game.board)) {
        CompleteLevel(game);
    } else {
        KeepInJournal(state);
    }
}

void RedoNextMove(Game& game) {
    if (!game.state.playAllowed || game.state.moveInProgress || game.state.redo.empty()) {
        return;
    }
    MoveGuard guard(game.state);
    RedoMove(game);
}

}  // namespace bp::core
