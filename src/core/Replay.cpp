// The replay loop.
#include "core/Replay.h"

#include "core/LevelFlow.h"
#include "core/Lurd.h"
#include "core/MoveGuard.h"
#include "core/Records.h"
#include "core/Walk.h"
#include "text/Message.h"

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
           BestOfPlayer(game, game.state.currentLevel).has_value();
}

void StopReplay(Game& game) {
    if (game.replay.running) {
        game.replay.stopRequested = true;
    }
}

std::int32_t PlayersPushCount(const Game& game) {
    return game.replay.running ? game.replay.pushesBefore : game.state.pushCount;
}

namespace {

// How far a line got when played from the level's start.
struct LinePlayed {
    bool ownBoard = true;    // the board is still the replay's: no command replaced it
    bool stopped = false;    // a key, a click or the program's end stopped it
    bool fits = true;        // every letter played was a move the level allows, as its case says
    bool solved = false;     // the level was solved, at the letter before `played`
    std::size_t played = 0;  // letters played
};

// Starts the level again and plays the line at the walk's pace, stopping at the first letter that does
// not fit, at a solve, or when asked to stop. Nothing is journaled or counted.
LinePlayed PlayFromStart(Game& game, std::string_view line) {
    LinePlayed result;
    StartLevel(game, false);  // the level as read: the line starts from there
    const std::uint64_t levelStart = game.levelStarts;
    const auto ownBoard = [&] { return game.levelStarts == levelStart; };
    const auto stopAsked = [&] { return game.replay.stopRequested || game.host.Ending(); };

    for (const char letter : line) {
        if (!ownBoard() || stopAsked()) {
            break;
        }
        const auto move = kernel::ParseMoveLetter(letter);
        const MoveCheck check = move ? CanMove(game.board, move->direction) : MoveCheck{};
        if (!move || !check.allowed || check.push != move->push) {
            result.fits = false;  // a line that does not fit this level
            break;
        }
        // The move engine counts a push; a replay is not play, so the count is put back at once.
        const std::int32_t pushes = game.state.pushCount;
        if (!MoveKeeper(game, move->direction, check.push)) {
            result.ownBoard = false;  // a command replaced the board meanwhile: the new game owns it
            return result;
        }
        game.state.pushCount = pushes;
        ++result.played;
        result.solved = IsSolved(game.board);
        game.host.ProcessMessages();
        if (!ownBoard() || stopAsked()) {
            break;
        }
        game.host.Sleep(kWalkStepPause);  // the program may be told to end meanwhile
        if (result.solved) {
            break;  // what follows a solve is not part of it
        }
    }
    result.ownBoard = ownBoard();
    result.stopped = game.replay.stopRequested || game.host.Ending();
    return result;
}

text::Message LineMessage(const LinePlayed& played, std::string_view line) {
    if (played.solved) {
        const std::string_view used = line.substr(0, played.played);
        return text::Message(text::TextId::MoveLineSolves)
            .WithNumber(static_cast<std::int64_t>(used.size()))
            .WithNumber(PushesIn(used));
    }
    if (!played.fits) {
        return text::Message(text::TextId::MoveLineDoesNotFit)
            .WithNumber(static_cast<std::int64_t>(played.played + 1))
            .WithText(std::string(1, line[played.played]));
    }
    return text::Message(text::TextId::MoveLineDoesNotSolve)
        .WithNumber(static_cast<std::int64_t>(played.played));
}

}  // namespace

void ReplayBest(Game& game) {
    if (!CanReplay(game)) {
        return;
    }
    const std::string line = BestOfPlayer(game, game.state.currentLevel)->fewestPushes.line;
    MoveGuard guard(game.state);
    ReplayRun run(game.replay, game.state.pushCount);
    const LinePlayed played = PlayFromStart(game, line);
    if (!played.ownBoard || game.host.Ending()) {
        return;
    }
    if (!played.stopped) {
        game.host.ProcessMessages();
        game.host.Sleep(kNextLevelPause);  // the solved position stays a moment, as after a solve
    }
    StartLevel(game, false);
}

bool CanReplayLine(const Game& game) {
    return game.state.levelLoaded && !game.state.moveInProgress && !game.replay.running;
}

void ReplayLine(Game& game, std::string_view line) {
    if (!CanReplayLine(game) || line.empty()) {
        return;
    }
    MoveGuard guard(game.state);
    ReplayRun run(game.replay, game.state.pushCount);
    const LinePlayed played = PlayFromStart(game, line);
    if (!played.ownBoard || game.host.Ending()) {
        return;
    }
    if (!played.stopped) {
        // Said over the position the line reached, which stays until the box is closed.
        game.host.MessageBox(text::TextId::MoveLineTitle, LineMessage(played, line));
    }
    if (!game.host.Ending()) {
        StartLevel(game, false);
    }
}

}  // namespace bp::core
