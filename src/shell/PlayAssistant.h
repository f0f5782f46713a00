// The main window's help with play beyond the arrow keys: dragging a ball with the mouse, the hint key
// (the solver run on a worker thread over a copy of the board, its answer handed back to the window
// thread as a posted event) and the warning marks over balls that can no longer reach a hole.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "assist/DeadBalls.h"
#include "assist/Hint.h"
#include "core/Game.h"
#include "render/BoardRenderer.h"
#include "text/TextId.h"
#include "ui/Application.h"
#include "ui/Image.h"
#include "ui/Timer.h"

namespace bp::shell {

// What answers the hint on the worker thread: the solver, or a stand-in given by a test.
using HintFinder =
    std::function<assist::Hint(const kernel::Board&, double seconds, const std::atomic<bool>* cancel)>;

class PlayAssistant {
  public:
    PlayAssistant(ui::Application& app, core::Game& game, ui::Image& boardPicture,
                  render::BoardRenderer& renderer);
    ~PlayAssistant();  // cancels a running hint and waits for its thread
    PlayAssistant(const PlayAssistant&) = delete;
    PlayAssistant& operator=(const PlayAssistant&) = delete;

    // ---- warning marks -------------------------------------------------------------------------
    // After a ball's cell was drawn by a push or an undo: marks the balls that just became dead and
    // unmarks those that no longer are, redrawing only their cells.
    void BallDrawn(kernel::CellPos cell);
    // After the whole board was drawn: marks every dead ball.
    void BoardDrawn();
    const std::vector<kernel::CellPos>& MarkedBalls() const { return marked_; }

    // ---- drag ----------------------------------------------------------------------------------
    // A left press on the board picture (its pixels): true when it lands on a ball while play is open,
    // which starts a drag instead of a walk.
    bool PressBoard(core::PixelPos pixel);
    // The release that ends a drag: the ball is pushed to the cell under the pointer (nothing happens
    // when that is outside the level).
    void ReleaseBoard(core::PixelPos pixel);

    // ---- hint ----------------------------------------------------------------------------------
    // The H key: asks the solver from the position in play, unless play is closed, a move runs or a
    // hint is already on its way. A position with a dead ball is answered at once.
    void StartHint();
    bool HintRunning() const { return worker_.joinable(); }
    // The worker has finished and its event is queued (for tests, which wait for it).
    bool HintAnswered() const { return answered_.load(); }
    // Blocks until a running worker has its answer and has posted its event (for tests: they wait on the
    // answer itself, not on a clock). Returns at once when no hint runs.
    void AwaitAnswer() const;
    // Esc: the solver gives up and nothing is shown.
    void CancelHint();
    // Replaces the solver behind H (for tests).
    void SetHintFinder(HintFinder finder) { finder_ = std::move(finder); }

  private:
    void RunWorker(const kernel::Board& board);
    void HintFinished();
    // Which row says that no solution exists: the level's own or the position's.
    text::TextId NoSolutionMessage() const;
    void ShowHintMessage(text::TextId text);
    void DrawMark(kernel::CellPos cell);

    ui::Application& app_;
    core::Game& game_;
    ui::Image& picture_;
    render::BoardRenderer& renderer_;
    assist::DeadBallWatch watch_;
    std::vector<kernel::CellPos> marked_;
    std::optional<kernel::CellPos> pressedBall_;

    HintFinder finder_;
    // While a hint runs, looks now and then whether the answer is in, so that an answer whose event the
    // display lost is still taken and the worker joined.
    ui::Timer answerWatch_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> answered_{false};
    std::atomic<bool> posted_{false};  // the answer's event is on its way (or lost): AwaitAnswer returns
    assist::Hint answer_;              // written by the worker before it posts, read after the join
    kernel::Board askedBoard_;
    std::uint64_t askedLevelStart_ = 0;
    int notification_ = 0;
    std::shared_ptr<PlayAssistant*> self_;
};

}  // namespace bp::shell
