// The level editor in the main window, with its test play, and fresh puzzles. Opening it (or a fresh
// puzzle) keeps the game as it was; leaving gives it back untouched. While it draws, its board view
// covers the board area and its column the space left of it; the live proof runs on a worker thread, and
// so do Ctrl+G and F5, with the hourglass, Esc cancelling them.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "core/Game.h"
#include "core/KeyMap.h"
#include "editor/EditModel.h"
#include "editor/LiveProof.h"
#include "generator/LevelGenerator.h"
#include "generator/RoomFill.h"
#include "render/TileSheets.h"
#include "shell/EditorBoardView.h"
#include "shell/EditorQuestion.h"
#include "shell/EditorSidebar.h"
#include "ui/Application.h"
#include "ui/Image.h"

namespace bp::shell {

class LevelEditor {
  public:
    // What the editor asks of the main window beyond the rules' host.
    struct Window {
        std::function<void()> setListChanged;       // a set was made: the settings list shows it
        std::function<ui::Color()> listBackColour;  // the skin's list colours
        std::function<ui::Color()> listFontColour;
    };

    LevelEditor(ui::Application& app, core::Game& game, ui::Image& boardPicture,
                const render::SkinBitmaps& bitmaps, Window window);
    ~LevelEditor();  // cancels the proof and any generation and waits for their threads
    LevelEditor(const LevelEditor&) = delete;
    LevelEditor& operator=(const LevelEditor&) = delete;

    bool Drawing() const { return mode_ == Mode::Drawing; }
    bool Asking() const { return question_.Visible(); }
    bool TestPlaying() const { return mode_ == Mode::TestPlaying && game_.loose.has_value(); }
    bool Generating() const { return job_.joinable(); }
    // Whether the level in play is the editor's: its test play or a fresh puzzle (not a pasted level).
    bool OwnsPlay() const {
        return game_.loose.has_value() && (mode_ == Mode::TestPlaying || freshLevel_.has_value());
    }
    const editor::EditModel* Model() const { return model_ ? &*model_ : nullptr; }
    const EditorSidebar& Sidebar() const { return sidebar_; }
    // The latest answer of the live proof (nothing while it is worked out).
    const std::optional<editor::LevelProof>& Proof() const { return proof_; }

    // F4: the editor on the level in play as it stood at its start, or a new walled room.
    void Open();
    // The editor's own keys (and Esc in a test play).
    void Run(const core::KeyDecision& decision);
    // Esc in a level outside a set: back to the editor from a test play, back to the game from a fresh
    // puzzle.
    void LeaveSetless();
    // Ctrl+S on a fresh puzzle.
    void SaveFreshPuzzle();
    // F5.
    void StartFreshPuzzle();
    void CancelGenerate() { cancel_.store(true); }
    // Before the window saves a registered player's progress at its close: the game as it was.
    void RestoreForShutDown();
    // The status bar's lines 2 to 4 while a level outside a set is played.
    std::optional<std::array<std::string, 3>> SetlessLines() const;
    // A command of the menu took up a set meanwhile: the game moved on, and what was kept is dropped.
    void Forget();

  private:
    enum class Mode { Closed, Drawing, TestPlaying };
    struct Kept {
        core::Board board;
        core::GameState state;
        core::BoardPlacement placement;
        std::optional<core::Game::LooseLevel> loose;
        std::string playerName;
    };

    void Keep();
    void GiveBack();
    void Close();
    void Leave();
    void ShowDrawing();
    void HideDrawing();
    void Edited();
    void ProofArrived();
    void RefreshLines();
    void PaintCell(kernel::CellPos cell, bool erase, bool first);
    void Typed(char c);
    void TestPlay();
    void Save();
    void Fill();
    void JobFinished();
    void StartJob(std::function<void()> work, std::function<void()> done);
    kernel::Board StartBoard(std::optional<std::int32_t>& ownLevel) const;
    ui::Rect BoardArea() const;

    ui::Application& app_;
    core::Game& game_;
    ui::Image& picture_;
    Window window_;
    EditorBoardView& view_;
    EditorSidebar& sidebar_;
    EditorQuestion& question_;

    Mode mode_ = Mode::Closed;
    std::optional<Kept> kept_;
    std::optional<editor::EditModel> model_;
    std::optional<std::int32_t> ownLevel_;  // the level of "My levels" the drawing replaces when saved
    std::uint64_t savedRevision_ = 0;
    bool savedOnce_ = false;
    std::optional<editor::LevelProof> proof_;
    std::uint64_t proofRevision_ = 0;
    std::int32_t fillBalls_ = 4;
    bool ballsChosen_ = false;
    kernel::CellPos strokeFrom_;
    std::optional<levels::LevelRows> freshLevel_;  // the fresh puzzle in play, for Ctrl+S

    std::unique_ptr<editor::LiveProof> live_;
    int proofNotification_ = 0;
    std::thread job_;
    std::atomic<bool> cancel_{false};
    std::function<void()> jobDone_;
    int jobNotification_ = 0;
    std::optional<generator::FilledRoom> filled_;
    std::optional<generator::DesignedLevel> designed_;
    std::shared_ptr<LevelEditor*> self_;
};

}  // namespace bp::shell
