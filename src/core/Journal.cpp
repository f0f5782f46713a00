// Appending to and undoing from the journal.
#include "core/Journal.h"

#include "core/MoveGuard.h"
#include "core/Moves.h"

namespace bp::core {

void AppendJournal(GameState& state) {
    state.journal.push_back(state.lastMove);
    state.journalCount = static_cast<std::int32_t>(state.journal.size());
    state.journalCapacity = static_cast<std::int32_t>(state.journal.capacity());
}

void ClearJournal(GameState& state) {
    _Ruchy().swap(state.journal);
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

}  // namespace bp::core
