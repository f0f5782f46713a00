// Drag, hint and warning marks of the main window.
#include "shell/PlayAssistant.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "core/MoveGuard.h"
#include "core/PushRoute.h"
#include "render/DeadBallMark.h"
#include "shell/ShownText.h"

namespace bp::shell {

namespace {

// How often the window thread looks for an answer whose event may have been lost.
constexpr int kAnswerWatchMs = 250;

bool Holds(const std::vector<kernel::CellPos>& cells, kernel::CellPos cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

PlayAssistant::PlayAssistant(ui::Application& app, core::Game& game, ui::Image& boardPicture,
                             render::BoardRenderer& renderer)
    : app_(app),
      game_(game),
      picture_(boardPicture),
      renderer_(renderer),
      finder_(assist::FindHint),
      answerWatch_(app, "THintAnswer"),
      self_(std::make_shared<PlayAssistant*>(this)) {
    // The worker may only queue a message; the answer is acted on by the window thread.
    notification_ = app_.RegisterNotification([self = self_] {
        if (*self != nullptr) {
            (*self)->HintFinished();
        }
    });
    answerWatch_.SetInterval(kAnswerWatchMs);
    answerWatch_.OnTimer = [this] { HintFinished(); };
}

PlayAssistant::~PlayAssistant() {
    *self_ = nullptr;
    CancelHint();
    if (worker_.joinable()) {
        worker_.join();
    }
}

// ---- warning marks -------------------------------------------------------------------------------

void PlayAssistant::DrawMark(kernel::CellPos cell) {
    render::DrawDeadBallMark(picture_, game_.placement, cell);
}

void PlayAssistant::BallDrawn(kernel::CellPos cell) {
    const std::vector<kernel::CellPos> dead = watch_.DeadBalls(game_.board);
    for (kernel::CellPos ball : dead) {
        if (ball == cell) {
            DrawMark(ball);  // its tile was just drawn
        } else if (!Holds(marked_, ball)) {
            renderer_.DrawBallCell(ball);
            DrawMark(ball);
        }
    }
    for (kernel::CellPos ball : marked_) {
        // A mark on a cell the ball has left goes with the move's own redraw of that cell.
        if (!Holds(dead, ball) && ball != cell && game_.board.Code(ball) == kernel::CellCode::Ball) {
            renderer_.DrawBallCell(ball);
        }
    }
    marked_ = dead;
}

void PlayAssistant::BoardDrawn() {
    marked_ = watch_.DeadBalls(game_.board);
    for (kernel::CellPos ball : marked_) {
        DrawMark(ball);
    }
}

// ---- drag ----------------------------------------------------------------------------------------

bool PlayAssistant::PressBoard(core::PixelPos pixel) {
    pressedBall_.reset();
    const kernel::CellPos cell = core::CellAtPixel(game_.placement, pixel);
    if (!game_.state.playAllowed || game_.state.moveInProgress || !game_.board.InLevel(cell) ||
        game_.board.Code(cell) != kernel::CellCode::Ball) {
        return false;
    }
    pressedBall_ = cell;
    return true;
}

void PlayAssistant::ReleaseBoard(core::PixelPos pixel) {
    if (!pressedBall_) {
        return;
    }
    const kernel::CellPos ball = *pressedBall_;
    pressedBall_.reset();
    // A release off the level drops the drag, as letting go outside a window would.
    const kernel::CellPos target = core::CellAtPixel(game_.placement, pixel);
    if (game_.board.InLevel(target)) {
        core::DragBall(game_, ball, target);
    }
}

// ---- hint ----------------------------------------------------------------------------------------

void PlayAssistant::StartHint() {
    const core::GameState& state = game_.state;
    if (!state.playAllowed || state.moveInProgress || HintRunning()) {
        return;
    }
    if (!watch_.DeadBalls(game_.board).empty()) {
        ShowHintMessage(NoSolutionMessage());
        return;
    }
    askedBoard_ = game_.board;
    askedLevelStart_ = game_.levelStarts;
    cancel_.store(false);
    answered_.store(false);
    posted_.store(false);
    app_.SetScreenCursor(ui::CursorKind::Hourglass);
    answerWatch_.SetEnabled(true);
    worker_ = std::thread([this, board = askedBoard_] { RunWorker(board); });
}

void PlayAssistant::RunWorker(const kernel::Board& board) {
    // Nothing may leave the worker: an exception escaping a thread ends the program without saving. A
    // solver that fails (out of memory in its tables, say) gives no hint, and play goes on.
    try {
        answer_ = finder_(board, assist::kHintSeconds, &cancel_);
    } catch (const std::exception& error) {
        answer_ = assist::Hint{};
        std::cerr << "ballpush: the hint failed: " << error.what() << '\n';
    } catch (...) {
        answer_ = assist::Hint{};
        std::cerr << "ballpush: the hint failed\n";
    }
    answered_.store(true);
    app_.PostNotification(notification_);
    posted_.store(true);
    posted_.notify_all();
}

void PlayAssistant::AwaitAnswer() const {
    if (worker_.joinable()) {
        posted_.wait(false);
    }
}

void PlayAssistant::CancelHint() {
    cancel_.store(true);
    cancel_.notify_all();
}

void PlayAssistant::HintFinished() {
    // The event of an answer already taken by the timer may come while the next hint runs: it must not
    // wait for that one.
    if (!worker_.joinable() || !answered_.load()) {
        return;
    }
    worker_.join();
    answerWatch_.SetEnabled(false);
    app_.SetScreenCursor(ui::CursorKind::Default);
    const assist::Hint hint = answer_;
    // A cancelled hint shows nothing, even when the answer was already on its way; so is an answer for a
    // position the player has left meanwhile.
    if (hint.cancelled || cancel_.load() || game_.levelStarts != askedLevelStart_ ||
        !(game_.board == askedBoard_) || !game_.state.playAllowed) {
        return;
    }
    switch (hint.status) {
        case assist::HintStatus::Unsolvable:
            ShowHintMessage(NoSolutionMessage());
            return;
        case assist::HintStatus::NotFound:
            ShowHintMessage(text::TextId::HintNotFoundInTime);
            return;
        case assist::HintStatus::Push:
            break;
    }
    if (game_.state.moveInProgress) {
        return;
    }
    core::MoveGuard guard(game_.state);
    const auto route =
        core::FindPushRoute(game_.board, hint.ball, kernel::Neighbour(hint.ball, hint.direction));
    if (!route) {
        return;
    }
    ++game_.state.hintsUsed;
    core::PlayRoute(game_, *route);
}

text::TextId PlayAssistant::NoSolutionMessage() const {
    // With nothing in the journal the board is the level as it starts (every step taken back puts it
    // back exactly): taking back moves or restarting cannot help there.
    const bool atTheStart = game_.state.journalCount == 0;
    return atTheStart ? text::TextId::HintLevelHasNoSolution : text::TextId::HintNoLongerSolvable;
}

void PlayAssistant::ShowHintMessage(text::TextId text) {
    ShowMessageBox(app_, game_.settings.Language, text::TextId::HintTitle, text::Message(text));
}

}  // namespace bp::shell
