// Levels in and out of the main window: Ctrl+V pastes levels or a move line from the clipboard, Ctrl+C and
// Ctrl+Shift+C copy the level and a move line to it, and a file named on the command line or dropped onto
// the window is opened like a paste. One level is played at once as a loose level; several become a new
// set of the player's, whose par the solver looks for on a worker thread first (the hourglass shows
// meanwhile, the window stays responsive), after which the set opens at its first level.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/Game.h"
#include "levels/ParFile.h"
#include "levels/TextLevels.h"
#include "text/Message.h"
#include "ui/Application.h"

namespace bp::shell {

// Seconds the par search may take for one level, and for a whole collection: later levels get no par.
inline constexpr double kParSecondsPerLevel = 1.0;
inline constexpr double kParSecondsPerSet = 10.0;

class LevelTransfer {
  public:
    // clearBoard hides whatever lies over the board before a new level is shown; openSet opens the named
    // set of the player's at its first level.
    LevelTransfer(ui::Application& app, core::Game& game, std::function<void()> clearBoard,
                  std::function<void(const std::string& setName)> openSet);
    ~LevelTransfer();  // cancels a running par search and waits for its thread
    LevelTransfer(const LevelTransfer&) = delete;
    LevelTransfer& operator=(const LevelTransfer&) = delete;

    void Paste();
    void CopyLevel();
    void CopyMoves();
    // Opens a level file (UTF-8 path): unreadable, too large or refused files are reported by name. A
    // set file of the game's own Levels folders opens as that set, with nothing copied.
    void OpenFile(const std::string& path);

    // A collection's par is being looked for.
    bool Working() const { return worker_.joinable(); }
    // The search has finished and its event is queued (for tests, which wait for it).
    bool WorkDone() const { return done_.load(); }

  private:
    bool OpenAsOwnSet(const std::string& path);
    void BringIn(const std::string& bytes, const std::string& name);
    void PlayLevel(const levels::TextCollection& collection);
    void StartSet(levels::TextCollection collection);
    void SetWorked();
    void Say(text::TextId title, const text::Message& message);

    ui::Application& app_;
    core::Game& game_;
    std::function<void()> clearBoard_;
    std::function<void(const std::string&)> openSet_;

    std::thread worker_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    levels::TextCollection pending_;  // read by the worker, kept until the set is written
    levels::ParTable pars_;           // written by the worker before it posts, read after the join
    int notification_ = 0;
    std::shared_ptr<LevelTransfer*> self_;
};

}  // namespace bp::shell
