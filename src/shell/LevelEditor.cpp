// The editor's life in the window: opening on the level in play, drawing, the live proof, test play,
// saving, filling the room, and fresh puzzles.
#include "shell/LevelEditor.h"

#include <algorithm>
#include <chrono>

#include "core/LevelFlow.h"
#include "core/LooseLevel.h"
#include "editor/FreshPuzzle.h"
#include "editor/LevelCounts.h"
#include "editor/MyLevels.h"
#include "kernel/CellIndex.h"
#include "kernel/TextGrid.h"
#include "kernel/TileSize.h"
#include "levels/LevelReader.h"
#include "shell/EditorTexts.h"
#include "text/Message.h"

namespace bp::shell {
namespace {

using Clock = std::chrono::steady_clock;

// Runs the editor over the window's one game, moving between Closed, Drawing and TestPlaying.
// Open, or a fresh puzzle that was found, puts the running game aside in kept_, and GiveBack
// restores it. Edits go into model_, whose revision number ties a proof or a save to the drawing
// it belongs to; Edited restarts the proof and ProofArrived takes its answer. Filling and fresh
// puzzles share the single thread job_, so one runs at a time, and JobFinished applies the result.
// Both workers reach the window thread through posted notifications.
constexpr double kFillSeconds = 3.5;
constexpr double kFreshSeconds = 4.5;
constexpr int kSidebarGap = 125;  // below the menu button

kernel::CellPos PosOf(int cell) {
    return {kernel::CellX(cell), kernel::CellY(cell)};
}

// The clock's tick count moves on between requests, so asking again for the same room or size
// starts from another seed.
std::uint64_t FreshSeed() {
    return static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
}

}  // namespace

LevelEditor::LevelEditor(ui::Application& app, core::Game& game, ui::Image& boardPicture,
                         const render::SkinBitmaps& bitmaps, Window window)
    : app_(app),
      game_(game),
      picture_(boardPicture),
      window_(std::move(window)),
      view_(boardPicture.Add<EditorBoardView>("PEdytor", bitmaps)),
      sidebar_(boardPicture.Add<EditorSidebar>("PEdytorPaleta", bitmaps)),
      question_(boardPicture.Add<EditorQuestion>("PEdytorPytanie")),
      self_(std::make_shared<LevelEditor*>(this)) {
    // The workers only queue a message; the window thread acts on it.
    proofNotification_ = app_.RegisterNotification([self = self_] {
        // A notification can still be queued when the editor is gone. The handler shares ownership
        // of the pointer's holder, not of the editor, and the destructor sets that pointer to
        // null.
        if (*self != nullptr) {
            (*self)->ProofArrived();
        }
    });
    jobNotification_ = app_.RegisterNotification([self = self_] {
        if (*self != nullptr) {
            (*self)->JobFinished();
        }
    });
    // The code is copied into the callback here, so the notification has to be registered before
    // the live proof is made.
    live_ = std::make_unique<editor::LiveProof>(
        [&app = app_, code = proofNotification_] { app.PostNotification(code); });
    view_.OnPaintCell = [this](kernel::CellPos cell, bool erase, bool first) {
        PaintCell(cell, erase, first);
    };
    view_.OnStrokeEnd = [this] {
        if (model_) {
            model_->EndStroke();
        }
    };
    view_.OnTyped = [this](char c) { Typed(c); };
    // Choosing a piece gives the focus back to the board, so that typing goes on there.
    sidebar_.OnChoose = [this](char) { view_.SetFocus(); };
    // The question's buttons go through Run with the same actions as the keys, so both ways of
    // answering end the same.
    question_.OnDiscard = [this] { Run({core::KeyAction::EditorDiscard, std::nullopt, true}); };
    question_.OnKeep = [this] { Run({core::KeyAction::EditorKeepEditing, std::nullopt, true}); };
}

// The pointer is cleared first so that late notifications find no editor. The job is then
// cancelled and joined, because its thread writes into members of this object, and destroying a
// joinable std::thread ends the program.
LevelEditor::~LevelEditor() {
    *self_ = nullptr;
    cancel_.store(true);
    if (job_.joinable()) {
        job_.join();
    }
    live_.reset();
}

// ---- keeping and giving back the game --------------------------------------------------------------

void LevelEditor::Keep() {
    // Just the first call keeps anything. Opening the editor from a fresh puzzle, or asking for a
    // second puzzle, must not replace the player's own game with the puzzle in play.
    if (!kept_) {
        kept_ = Kept{game_.board, game_.state, game_.placement, game_.loose, game_.registry.playerName};
    }
}

void LevelEditor::GiveBack() {
    freshLevel_.reset();
    if (!kept_) {
        return;
    }
    game_.board = kept_->board;
    // The whole state comes back at once, including playAllowed and anonymousMode, which Open
    // changed.
    game_.state = kept_->state;
    game_.placement = kept_->placement;
    game_.loose = kept_->loose;
    game_.registry.playerName = kept_->playerName;
    kept_.reset();
    ++game_.levelStarts;  // a walk still pumping stops instead of going on over this board
    game_.host.ClearBoardArea();
    if (game_.state.levelLoaded) {
        game_.host.DrawBoard();
    }
    game_.host.ShowLevelInfo();
}

// Draws nothing and leaves kept_ filled, unlike GiveBack, so a second call gives the same result.
void LevelEditor::RestoreForShutDown() {
    if (kept_) {
        game_.board = kept_->board;
        game_.state = kept_->state;
        game_.loose = kept_->loose;
    }
}

void LevelEditor::Forget() {
    // While a loose level is in play or the drawing is open, the kept game is still needed for the
    // way back.
    if (game_.loose || mode_ == Mode::Drawing) {
        return;
    }
    // A test play without its loose level means another level has taken the board. The editor
    // closes without GiveBack, which would put the old game over the new one.
    if (mode_ == Mode::TestPlaying) {
        live_->Cancel();
        HideDrawing();
        model_.reset();
        mode_ = Mode::Closed;
    }
    kept_.reset();
    freshLevel_.reset();
}

// OwnsPlay also guarantees that game_.loose holds a level, which the lines after the test
// dereference.
std::optional<std::array<std::string, 3>> LevelEditor::SetlessLines() const {
    if (!OwnsPlay()) {
        return std::nullopt;
    }
    return SetlessInfoLines(mode_ == Mode::TestPlaying, game_.loose->board.width, game_.loose->board.height,
                            game_.loose->par, game_.settings.Language);
}

// ---- opening and leaving ---------------------------------------------------------------------------

kernel::Board LevelEditor::StartBoard(std::optional<std::int32_t>& ownLevel) const {
    if (!game_.state.levelLoaded) {
        return editor::EditModel::WalledRoom().board();
    }
    // The level as it stood at its start is kept by every level start, a loose level's included.
    if (!game_.loose && game_.settings.LevelSetName() == editor::kMyLevelsName &&
        game_.settings.LevelSetPath() == editor::MyLevelsPath(game_.folders)) {
        // Set when the level in play belongs to "My levels" by both name and path; saving then
        // replaces that level. Otherwise it stays empty and saving adds a new one.
        ownLevel = game_.state.currentLevel;
    }
    return game_.startBoard;
}

void LevelEditor::Open() {
    if (mode_ != Mode::Closed || Generating()) {
        return;
    }
    ownLevel_.reset();
    // Has to run before the loose level is dropped below: StartBoard looks at game_.loose so as
    // not to take a loose level for one of the player's saved levels.
    const kernel::Board start = StartBoard(ownLevel_);
    Keep();
    game_.loose.reset();
    freshLevel_.reset();
    game_.state.playAllowed = false;
    game_.state.anonymousMode = true;  // nothing of a player's is stored while the editor has the board
    game_.host.ClearBoardArea();
    model_.emplace(start);
    // The untouched drawing counts as saved, so leaving at once asks nothing.
    savedRevision_ = model_->revision();
    mode_ = Mode::Drawing;
    Edited();
    view_.SetFocus();
}

void LevelEditor::Leave() {
    // Asks when the drawing has changed and isn't the revision last saved. Saved at revision 7 and
    // left at 7, the editor closes straight away; at revision 8 it asks. The editor stays open
    // meanwhile, and the answer arrives through Run.
    if (model_->Changed() && model_->revision() != savedRevision_) {
        const std::int32_t language = game_.settings.Language;
        question_.SetColor(window_.listBackColour());
        question_.SetFontColor(window_.listFontColour());
        question_.Ask(std::string(text::Text(text::TextId::EditorDiscardQuestion, language)),
                      std::string(text::Text(text::TextId::EditorDiscard, language)),
                      std::string(text::Text(text::TextId::EditorKeepEditing, language)), BoardArea());
        return;
    }
    Close();
}

// The view and sidebar are hidden before GiveBack, which draws the kept game on the board area
// they covered.
void LevelEditor::Close() {
    live_->Cancel();
    HideDrawing();
    model_.reset();
    proof_.reset();
    mode_ = Mode::Closed;
    GiveBack();
}

// ---- drawing ---------------------------------------------------------------------------------------

ui::Rect LevelEditor::BoardArea() const {
    return {game_.boardArea.x, game_.boardArea.y, core::kBoardAreaWidth, core::kBoardAreaHeight};
}

void LevelEditor::ShowDrawing() {
    const kernel::Board& board = model_->board();
    core::BoardPlacement placement;
    placement.tileSize = kernel::ChooseTileSize(board.width, board.height);
    placement.boardOrigin = core::PlaceBoard(placement.tileSize, board.width, board.height, game_.boardArea);
    static const std::vector<kernel::CellPos> kNone;
    // Dead cells are marked from the current proof; while there is none, an empty list clears the
    // marks.
    view_.Present(*model_, placement, BoardArea(), proof_ ? proof_->deadCells : kNone);
    sidebar_.SetColor(window_.listBackColour());
    sidebar_.SetFontColor(window_.listFontColour());
    // Ten pixels stay free on each side: with the board area at x = 200 the column is 180 wide and
    // ends at 190. At x = 100 the minimum of 120 applies instead of 80. The height is shortened by
    // the gap, so the column ends level with the board area.
    sidebar_.SetBounds(10, game_.boardArea.y + kSidebarGap, std::max(120, game_.boardArea.x - 20),
                       core::kBoardAreaHeight - kSidebarGap);
    sidebar_.Show();
    RefreshLines();
}

void LevelEditor::HideDrawing() {
    view_.Hide();
    sidebar_.Hide();
    question_.Hide();
}

void LevelEditor::RefreshLines() {
    // A fresh puzzle's job also refreshes the lines, and at that time there is no drawing.
    if (!model_) {
        return;
    }
    EditorStatus status;
    status.width = model_->board().width;
    status.height = model_->board().height;
    status.cursor = model_->cursor();
    status.proof = proof_;
    status.fillBalls = fillBalls_;
    status.generating = Generating();
    sidebar_.SetLines(EditorLines(status, game_.settings.Language));
}

// Follows each change to the cells. The old proof is dropped before drawing, so its verdict and
// dead cells never appear beside a board they don't describe.
void LevelEditor::Edited() {
    proof_.reset();
    live_->Start(model_->board(), model_->revision());
    ShowDrawing();
}

void LevelEditor::ProofArrived() {
    std::optional<editor::ProofAnswer> answer = live_->Take();
    // An answer can be overtaken: one for revision 4 that arrives when the drawing is at 5 is
    // dropped, as Edited has already started the proof of 5. The drawing may also have been closed
    // by now.
    if (!answer || !model_ || answer->revision != model_->revision()) {
        return;
    }
    proof_ = std::move(answer->proof);
    proofRevision_ = answer->revision;
    // During a test play the answer is stored but not drawn, or the editor would cover the play.
    // LeaveSetless shows it on the way back.
    if (mode_ == Mode::Drawing) {
        ShowDrawing();
    }
}

void LevelEditor::Typed(char c) {
    // Drawing mode implies that model_ is set. Typing is held off during a question, and during a
    // fill because that works on a copy of the room taken earlier.
    if (mode_ != Mode::Drawing || Asking() || Generating()) {
        return;
    }
    if (model_->Type(c)) {
        Edited();
    }
}

void LevelEditor::PaintCell(kernel::CellPos cell, bool erase, bool first) {
    if (mode_ != Mode::Drawing || Asking() || Generating()) {
        return;
    }
    // A drag is one stroke: it begins at the first cell and ends in OnStrokeEnd, so the cells in
    // between belong to a single edit.
    if (first) {
        model_->BeginStroke();
        strokeFrom_ = cell;
    }
    // Paints from the last reported cell to this one, because a fast drag skips cells: reports at
    // columns 3 and 7 also cover 4 to 6. For the first cell both ends are the same.
    const bool changed = model_->SetLine(strokeFrom_, cell, erase ? kernel::kFloorChar : sidebar_.Chosen());
    strokeFrom_ = cell;
    model_->PlaceCursor(cell);
    if (changed) {
        Edited();
    } else {
        // The cursor may have moved though no cell changed, so this repaints but keeps the proof.
        ShowDrawing();
    }
}

void LevelEditor::Run(const core::KeyDecision& decision) {
    if (!model_) {
        return;
    }
    // Set by the actions that report a real change. An undo with nothing to undo returns false,
    // and the finished proof stays.
    bool edited = false;
    switch (decision.action) {
        case core::KeyAction::EditorCursor:
            model_->MoveCursor(*decision.direction);
            ShowDrawing();
            break;
        case core::KeyAction::EditorGrow:
            edited = model_->Grow(*decision.direction);
            break;
        case core::KeyAction::EditorShrink:
            edited = model_->Shrink(*decision.direction);
            break;
        case core::KeyAction::EditorUndo:
            edited = model_->Undo();
            break;
        case core::KeyAction::EditorRedo:
            edited = model_->Redo();
            break;
        case core::KeyAction::EditorSave:
            Save();
            break;
        case core::KeyAction::EditorGenerate:
            Fill();
            break;
        case core::KeyAction::EditorBalls:
            fillBalls_ = decision.number;
            // Remembers that the number was picked by hand; until then StartFreshPuzzle ignores
            // fillBalls_ and lets the level number decide.
            ballsChosen_ = true;
            RefreshLines();
            break;
        case core::KeyAction::EditorTestPlay:
            TestPlay();
            break;
        case core::KeyAction::EditorLeave:
            Leave();
            break;
        case core::KeyAction::EditorDiscard:
            question_.Hide();
            Close();
            break;
        case core::KeyAction::EditorKeepEditing:
            question_.Hide();
            view_.SetFocus();
            break;
        default:
            break;
    }
    if (edited) {
        Edited();
    }
}

// ---- test play -------------------------------------------------------------------------------------

void LevelEditor::TestPlay() {
    const kernel::Board saved = editor::AsSaved(model_->board());
    // Exactly one keeper is needed to play; none or two stop here with a message. Other problems,
    // such as more balls than holes, don't prevent a test.
    if (editor::CountLevel(saved).keepers != 1) {
        game_.host.MessageBox(text::TextId::EditorTitle, text::Message(text::TextId::EditorNoKeeper));
        return;
    }
    std::optional<levels::Par> par;
    // The proof gives a par just when it belongs to this revision and says solvable. Otherwise the
    // test is played without one.
    if (proof_ && proofRevision_ == model_->revision() && proof_->verdict == editor::Verdict::Solvable) {
        par = levels::Par{proof_->pushes, true};
    }
    HideDrawing();
    // Set before the level starts, so whatever asks for the status during the start already sees a
    // test play. The drawing stays in model_ for the return.
    mode_ = Mode::TestPlaying;
    core::PlayLooseLevel(game_, saved, "", par);
}

void LevelEditor::LeaveSetless() {
    // A test play goes back to the drawing, and kept_ stays filled until the editor itself closes.
    // A fresh puzzle goes straight back to the kept game.
    if (mode_ == Mode::TestPlaying) {
        game_.loose.reset();
        game_.state.playAllowed = false;
        ++game_.levelStarts;
        game_.host.ClearBoardArea();
        mode_ = Mode::Drawing;
        game_.host.ShowLevelInfo();
        ShowDrawing();
        view_.SetFocus();
        return;
    }
    GiveBack();
}

// ---- saving ----------------------------------------------------------------------------------------

void LevelEditor::Save() {
    std::optional<levels::Par> par;
    if (proof_ && proofRevision_ == model_->revision() && proof_->verdict == editor::Verdict::Solvable) {
        par = levels::Par{proof_->pushes, true};
    }
    editor::SavedLevel saved;
    try {
        saved = editor::SaveToMyLevels(game_.folders, editor::RowsOfDrawing(model_->board()), ownLevel_, par);
    } catch (const std::exception& e) {
        // After a failed save ownLevel_ and savedRevision_ are unchanged, so the drawing still
        // counts as unsaved when leaving.
        app_.ShowException(e);
        return;
    }
    // From now on this drawing has a place: the next save replaces that level instead of adding
    // another.
    ownLevel_ = saved.level;
    savedRevision_ = model_->revision();
    window_.setListChanged();
    text::Message said = par ? text::Message(text::TextId::EditorSaved)
                                   .WithNumber(saved.level)
                                   .WithText(editor::kMyLevelsName)
                                   .WithNumber(par->pushes)
                             : text::Message(text::TextId::EditorSavedUnproven)
                                   .WithNumber(saved.level)
                                   .WithText(editor::kMyLevelsName);
    game_.host.MessageBox(text::TextId::EditorSavedTitle, said);
    view_.SetFocus();
}

void LevelEditor::SaveFreshPuzzle() {
    if (!freshLevel_ || !game_.loose) {
        return;
    }
    editor::SavedLevel saved;
    try {
        // Saves the rows as they were designed, not the board as played so far. The empty level
        // number asks for a new level.
        saved = editor::SaveToMyLevels(game_.folders, *freshLevel_, std::nullopt, game_.loose->par);
    } catch (const std::exception& e) {
        app_.ShowException(e);
        return;
    }
    freshLevel_.reset();  // saved once; another Ctrl+S would only add a copy
    window_.setListChanged();
    game_.host.MessageBox(text::TextId::EditorSavedTitle,
                          text::Message(text::TextId::EditorSaved)
                              .WithNumber(saved.level)
                              .WithText(editor::kMyLevelsName)
                              .WithNumber(game_.loose->par ? game_.loose->par->pushes : 0));
}

// ---- generating ------------------------------------------------------------------------------------

void LevelEditor::StartJob(std::function<void()> work, std::function<void()> done) {
    // Clears a cancel left from an earlier job, which would otherwise stop this one too. Callers
    // check Generating first, because assigning to a thread that is still joinable ends the
    // program.
    cancel_.store(false);
    jobDone_ = std::move(done);
    app_.SetScreenCursor(ui::CursorKind::Hourglass);
    job_ = std::thread([this, work = std::move(work)] {
        work();
        app_.PostNotification(jobNotification_);
    });
    // Comes after job_ is assigned: Generating reads the thread, and the lines are to say that a
    // job is running.
    RefreshLines();
}

void LevelEditor::JobFinished() {
    if (!job_.joinable()) {
        return;
    }
    // Joining ends Generating and makes what the worker wrote to filled_ or designed_ ready to
    // read on this thread.
    job_.join();
    app_.SetScreenCursor(ui::CursorKind::Default);
    // Moved to a local first: the function may show a message box, and a job started meanwhile can
    // set jobDone_ without destroying the one that is running.
    std::function<void()> done = std::move(jobDone_);
    jobDone_ = nullptr;
    RefreshLines();  // no longer generating, before any box about the outcome
    // A cancelled job's result is dropped, even if the worker had finished it in time.
    if (!cancel_.load() && done) {
        done();
    }
}

void LevelEditor::Fill() {
    if (Generating()) {
        return;
    }
    const generator::Room room = generator::RoomOfBoard(model_->board());
    generator::RoomFillRecipe recipe;
    recipe.balls = fillBalls_;
    recipe.seconds = kFillSeconds;
    recipe.cancel = &cancel_;
    const std::uint64_t seed = FreshSeed();
    filled_.reset();
    // Room, recipe and seed are copied into the worker, so it never reads model_. The recipe's
    // pointer to cancel_ stays valid because the destructor joins the thread.
    StartJob(
        [this, room, recipe, seed] { filled_ = generator::FillRoom(room, recipe, seed); },
        [this] {
            // The drawing may have been closed or gone into a test play while the worker ran; the
            // pieces then have nowhere to go.
            if (!model_ || mode_ != Mode::Drawing) {
                return;
            }
            if (!filled_) {
                game_.host.MessageBox(text::TextId::EditorTitle,
                                      text::Message(text::TextId::EditorNoPuzzle).WithNumber(fillBalls_));
                return;
            }
            // One edit: the old pieces off, the generated ones on.
            const kernel::Board& board = model_->board();
            model_->BeginStroke();
            // Cells count from 1, so both loops include the full width and height. Walls and plain
            // floor are left as they are.
            for (std::int32_t y = 1; y <= board.height; ++y) {
                for (std::int32_t x = 1; x <= board.width; ++x) {
                    const kernel::CellCode code = board.Code({x, y});
                    if (code == kernel::CellCode::Ball || code == kernel::CellCode::Keeper ||
                        board.HasHole({x, y})) {
                        model_->SetCell({x, y}, kernel::kFloorChar);
                    }
                }
            }
            // Holes go in first because SetCell sets the whole content of a cell. If cell 20 is
            // both a hole and a ball, the ball's turn replaces the hole with the combined
            // ball-on-hole character; the keeper is handled the same way.
            for (int hole : filled_->holes) {
                model_->SetCell(PosOf(hole), kernel::kHoleChar);
            }
            for (int ball : filled_->balls) {
                const bool onHole =
                    std::find(filled_->holes.begin(), filled_->holes.end(), ball) != filled_->holes.end();
                model_->SetCell(PosOf(ball), onHole ? kernel::kBallOnHoleChar : kernel::kBallChar);
            }
            const bool keeperOnHole = std::find(filled_->holes.begin(), filled_->holes.end(),
                                                filled_->keeper) != filled_->holes.end();
            model_->SetCell(PosOf(filled_->keeper),
                            keeperOnHole ? kernel::kKeeperOnHoleChar : kernel::kKeeperChar);
            model_->EndStroke();
            Edited();
        });
}

void LevelEditor::StartFreshPuzzle() {
    if (Generating() || mode_ != Mode::Closed) {
        return;
    }
    // The ball count is passed on when it was chosen in the editor; otherwise the size follows
    // from the current level alone.
    const editor::FreshPuzzleSize size = editor::FreshPuzzleSizeFor(
        game_.state.currentLevel, ballsChosen_ ? std::optional(fillBalls_) : std::nullopt);
    const std::uint64_t seed = FreshSeed();
    designed_.reset();
    StartJob(
        [this, size, seed] { designed_ = editor::DesignFreshPuzzle(size, seed, kFreshSeconds, &cancel_); },
        [this] {
            if (!designed_) {
                game_.host.MessageBox(text::TextId::FreshPuzzleTitle,
                                      text::Message(text::TextId::FreshPuzzleNotFound));
                return;
            }
            // The game is put aside only once a puzzle exists, so a failed search leaves the play
            // as it was.
            Keep();
            // Set before play starts, so OwnsPlay holds as soon as the loose level is in place and
            // Ctrl+S has rows to save.
            freshLevel_ = designed_->level;
            const kernel::Board board = levels::PlaceLevelRows(designed_->level, editor::kMyLevelsName, 1);
            core::PlayLooseLevel(game_, board, "", levels::Par{designed_->pushes, true});
        });
}

}  // namespace bp::shell
