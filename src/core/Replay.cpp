// The replay loop.
#include "core/Replay.h"

#include "core/LevelFlow.h"
#include "core/Lurd.h"
#include "core/MoveGuard.h"
#include "core/Records.h"
#include "core/Walk.h"

namespace bp::core {

namespace {

// Clears the running flag however the replay ends, errors included.
class ReplayRun {
  public:
    ReplayRun(Game::Replay& replay, std::int32_t pushes) : replay_(replay) {
        replay_.running = true;
        replay_.stopRequested = false;
        replay_.pushesBefore = pushes;
    }
    ~ReplayRun() {
        replay_.running = false;
        replay_.stopRequested = false;
    }
    ReplayRun(const ReplayRun&) = delete;
    ReplayRun& operator=(const ReplayRun&) = delete;

  private:
    Game::Replay& replay_;
};

}  // namespace

bool CanReplay(const Game& game) {
    return game.state.playAllowed && !game.state.moveInProgress && !game.replay.running &&
           BestOfPlayer(game, game.state.currentLevel) != nullptr;
}

void StopReplay(Game& game) {
    if (game.replay.running) {
        game.replay.stopRequested = true;
    }
}

std::int32_t PlayersPushCount(const Game& game) {
    return game.replay.running ? game.replay.pushesBefore : game.state.pushCount;
}

void ReplayBest(Game& game) {
    if (!CanReplay(game)) {
        return;
    }
    const std::string line = BestOfPlayer(game, game.state.currentLevel)->fewestPushes.line;
    MoveGuard guard(game.state);
    ReplayRun run(game.replay, game.state.pushCount);
    StartLevel(game, false);  // the level as read: the line starts from there
    const std::uint64_t levelStart = game.levelStarts;
    const auto ownBoard = [&] { return game.levelStarts == levelStart; };
    const auto goOn = [&] { return ownBoard() && !game.replay.stopRequested && !game.host.Ending(); };

    for (const char letter : line) {
        if (!goOn()) {
            break;
        }
        const auto move = kernel::ParseMoveLetter(letter);
        const MoveCheck check = move ? CanMove(game.board, move->direction) : MoveCheck{};
        if (!move || !check.allowed || check.push != move->push) {
            break;  // a line that does not fit this level (the set file changed): stop showing it
        }
        // The move engine counts a push; a replay is not play, so the count is put back at once.
        const std::int32_t pushes = game.state.pushCount;
        if (!MoveKeeper(game, move->direction, check.push)) {
            return;  // a command replaced the board meanwhile: the new game owns it
        }
        game.state.pushCount = pushes;
        game.host.ProcessMessages();
        if (!goOn()) {
            break;
        }
        game.host.Sleep(kWalkStepPause);  // the program may be told to end meanwhile
    }
    if (!ownBoard() || game.host.Ending()) {
        return;
    }
    if (!game.replay.stopRequested) {
        game.host.ProcessMessages();
        game.host.Sleep(kNextLevelPause);  // the solved position stays a moment, as after a solve
    }
    StartLevel(game, false);
}

}  // namespace bp::core
