// The clipboard, opened files and the par search of a new set.
#include "shell/LevelTransfer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>

#include "assist/ParSearch.h"
#include "core/LooseLevel.h"
#include "core/Lurd.h"
#include "core/Moves.h"
#include "core/NewLevelSet.h"
#include "core/Records.h"
#include "core/Replay.h"
#include "levels/LevelFileText.h"
#include "levels/MoveLineText.h"
#include "levels/TextLevelWriter.h"
#include "players/AtomicFile.h"
#include "players/DataFileError.h"
#include "players/Settings.h"
#include "shell/DesktopText.h"
#include "shell/LevelTextMessage.h"
#include "shell/ShownText.h"

namespace bp::shell {

namespace {

using text::Message;
using text::TextId;

// The name a level set error gives a pasted text, which has no file.
constexpr const char* kClipboardName = "Ctrl+V";

// Cuts the decimal digits apart: 12340506 gives 1234 for the year, 123405 % 100 = 5 for the month
// and 6 for the day.
levels::PasteDate DateOf(std::int32_t yyyymmdd) {
    return {yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100};
}

}  // namespace

// self_ is a shared cell holding the address of this object. The notification's handler owns a
// share of the cell, not of the object, so the cell can still be read after the object is gone.
LevelTransfer::LevelTransfer(ui::Application& app, core::Game& game, std::function<void()> clearBoard,
                             std::function<void(const std::string&)> openSet)
    : app_(app),
      game_(game),
      clearBoard_(std::move(clearBoard)),
      openSet_(std::move(openSet)),
      self_(std::make_shared<LevelTransfer*>(this)) {
    // The worker may only queue a message; the set is written and opened by the window thread.
    notification_ = app_.RegisterNotification([self = self_] {
        // A message queued before the destructor ran may be delivered after it; the cell is null
        // by then and the message is dropped.
        if (*self != nullptr) {
            (*self)->SetWorked();
        }
    });
}

// Clears the cell first, so that a late message finds nothing to call. The thread must be joined
// before the members go, because the worker uses pending_, pars_ and cancel_, and destroying a
// joinable std::thread ends the program.
LevelTransfer::~LevelTransfer() {
    *self_ = nullptr;
    // FindPar is given the address of this flag as well, and the worker's loop reads it before
    // each level.
    cancel_.store(true);
    if (worker_.joinable()) {
        worker_.join();
    }
}

void LevelTransfer::Say(TextId title, const Message& message) {
    ShowMessageBox(app_, game_.settings.Language, title, message);
}

// ---- in --------------------------------------------------------------------------------------------

void LevelTransfer::Paste() {
    const std::optional<std::string> clipboard = app_.ClipboardText();
    if (!clipboard || clipboard->empty()) {
        Say(TextId::TransferTitle, Message(TextId::ClipboardNoText));
        return;
    }
    if (clipboard->size() > levels::kMaxLevelTextBytes) {
        BringIn(*clipboard, kClipboardName);  // refused at once, before the text is looked at
        return;
    }
    // Converted once, ahead of both readers, so the move line and the levels are looked for in the
    // same text.
    const std::string text = FromDesktopText(*clipboard);
    // A move line is tried first; only text that is not one goes on to be read as levels.
    if (const std::optional<std::string> line = levels::ReadMoveLine(text)) {
        // Asked before the board is cleared, so a line that cannot be replayed leaves the window
        // as it was.
        if (!core::CanReplayLine(game_)) {
            Say(TextId::MoveLineTitle, Message(TextId::MoveLineNoLevel));
            return;
        }
        clearBoard_();
        core::ReplayLine(game_, *line);
        return;
    }
    BringIn(text, kClipboardName);
}

// Returns true only when the set was opened. On false nothing has changed, and OpenFile goes on to
// read the path as a level file.
bool LevelTransfer::OpenAsOwnSet(const std::string& path) {
    // One of the game's own sets, opened from its Levels folder, is taken up as it is: a copy of it
    // would only be a second set of the same levels.
    const std::filesystem::path given(path);
    if (given.extension() != ".slc") {
        return false;
    }
    const std::string name = given.stem().string();
    std::error_code error;
    // The name is checked first, so a path in the Levels folder is only built from a name that
    // passed. The comparison is by file identity, not spelling: a relative path to the same file
    // matches, while a file of the same name elsewhere does not. With the error code given, a
    // missing file yields false instead of an exception.
    if (!players::IsSafeLevelSetName(name) ||
        !std::filesystem::equivalent(given, game_.folders.LevelSetPath(name), error)) {
        return false;
    }
    clearBoard_();
    openSet_(name);
    return true;
}

void LevelTransfer::OpenFile(const std::string& path) {
    // BringIn asks this too, but a set opened by OpenAsOwnSet never gets that far.
    if (Working()) {
        Say(TextId::TransferTitle, Message(TextId::TransferBusy));
        return;
    }
    if (OpenAsOwnSet(path)) {
        return;
    }
    std::optional<players::Bytes> bytes;
    try {
        // An empty result is turned into the same error type that a failed read throws, so one
        // handler words both for the player.
        bytes = players::ReadWholeFile(path, levels::kMaxLevelTextBytes);
        if (!bytes) {
            throw players::DataFileError(path, players::DataFileProblem::Open, ENOENT);
        }
    } catch (const players::DataFileError& error) {
        Say(TextId::ClassicErrorTitle, error.Message());
        return;
    }
    BringIn(FromDesktopText(std::string(bytes->begin(), bytes->end())), path);
}

void LevelTransfer::BringIn(const std::string& bytes, const std::string& name) {
    // Keeps to one search at a time. StartSet overwrites the collection the worker reads, and
    // assigning to a std::thread that is still joinable ends the program.
    if (Working()) {
        Say(TextId::TransferTitle, Message(TextId::TransferBusy));
        return;
    }
    levels::TextCollection collection;
    try {
        collection = levels::ReadLevelFileText(bytes, name);
    } catch (const levels::TextLevelError& error) {
        Say(TextId::ClassicErrorTitle, LevelTextMessage(error.Problem(), game_.settings.Language));
        return;
    }
    // A set file the game's reader refuses raises its own error, which the window's error box shows.
    if (collection.levels.size() == 1) {
        // A single level is played without being saved and without a par search.
        PlayLevel(collection);
    } else {
        StartSet(std::move(collection));
    }
}

// Needs at least one level, which BringIn has checked. A level without a title or author of its
// own takes the collection's, each decided separately.
void LevelTransfer::PlayLevel(const levels::TextCollection& collection) {
    const levels::TextLevel& level = collection.levels.front();
    clearBoard_();
    core::PlayLooseLevel(game_, levels::PlaceTextLevel(level),
                         level.title.empty() ? collection.title : level.title, std::nullopt,
                         level.author.empty() ? collection.author : level.author);
}

// Must be called with no worker running. Everything the thread reads is set before it starts; from
// then until SetWorked joins it, pending_ and pars_ belong to the worker.
void LevelTransfer::StartSet(levels::TextCollection collection) {
    pending_ = std::move(collection);
    pars_.clear();
    cancel_.store(false);
    done_.store(false);
    app_.SetScreenCursor(ui::CursorKind::Hourglass);
    worker_ = std::thread([this] {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point start = Clock::now();
        for (std::size_t i = 0; i < pending_.levels.size() && !cancel_.load(); ++i) {
            // What remains of the set's budget also caps the next level. After 9.4 seconds 0.6 is
            // left, so that level gets 0.6 seconds instead of 1.0.
            const double left =
                kParSecondsPerSet - std::chrono::duration<double>(Clock::now() - start).count();
            if (left <= 0.0) {
                break;  // the later levels go without par rather than keep the player waiting
            }
            const kernel::Board board = levels::PlaceTextLevel(pending_.levels[i]);
            if (const auto found = assist::FindPar(board, std::min(kParSecondsPerLevel, left), &cancel_)) {
                // Keys count levels from 1, while i counts from 0. A level for which nothing was
                // found has no entry at all.
                pars_[static_cast<std::int32_t>(i + 1)] = levels::Par{found->pushes, found->proven};
            }
        }
        done_.store(true);
        // The last thing the worker does, so the join in SetWorked has next to nothing to wait
        // for.
        app_.PostNotification(notification_);
    });
}

// Runs on the window thread through the notification. Without a thread to join there is no result
// to take, so it returns.
void LevelTransfer::SetWorked() {
    if (!worker_.joinable()) {
        return;
    }
    // The join makes the worker's writes to pars_ visible here and also turns Working() false, so
    // new levels can be brought in again.
    worker_.join();
    app_.SetScreenCursor(ui::CursorKind::Default);
    const levels::TextCollection collection = std::move(pending_);
    // A moved-from collection holds unspecified contents; this makes it definitely empty.
    pending_ = {};
    if (cancel_.load()) {
        return;
    }
    // game_.Today, when set, supplies the date in place of the local one. The set is opened below
    // by the name the save returns, not by the collection's title.
    const core::NewLevelSet saved = core::SaveNewLevelSet(
        game_.folders, collection, pars_, DateOf(game_.Today ? game_.Today() : core::LocalDate()));
    clearBoard_();
    openSet_(saved.name);
}

// ---- out -------------------------------------------------------------------------------------------

void LevelTransfer::CopyLevel() {
    if (!game_.state.levelLoaded) {
        Say(TextId::TransferTitle, Message(TextId::NoLevelToCopy));
        return;
    }
    // A loose level has its own title; a level of a set is titled from the set's title and its
    // number, worded in the player's language.
    const std::string title = game_.loose ? game_.loose->title
                                          : text::Render(Message(TextId::CopiedLevelTitle)
                                                             .WithText(game_.levelSet.LevelSetTitle)
                                                             .WithNumber(game_.state.currentLevel),
                                                         game_.settings.Language);
    // Written from the starting board, so moves already made do not show in the copy.
    const std::string text = levels::FormatTextLevel(game_.startBoard, title);
    if (!app_.SetClipboardText(ToDesktopText(text))) {
        Say(TextId::ClassicErrorTitle, Message(TextId::ClipboardRefused));
    }
}

void LevelTransfer::CopyMoves() {
    std::string line;
    // For a level of a set, the player's recorded best by pushes comes before the moves now on the
    // board. A loose level skips the records and goes straight to the current play.
    if (const std::optional<players::LevelBest> best =
            game_.loose ? std::nullopt : core::BestOfPlayer(game_, game_.state.currentLevel)) {
        line = best->fewestPushes.line;
    } else if (game_.state.levelLoaded) {
        // A level just solved keeps its solving step apart from the journal.
        const bool solved = !game_.state.playAllowed && core::IsSolved(game_.board);
        line = solved ? core::SolvedLine(game_.state) : core::JournalLine(game_.state);
    }
    // Catches every way of ending up without moves, such as no level loaded or a level not yet
    // begun, and leaves the clipboard untouched.
    if (line.empty()) {
        Say(TextId::TransferTitle, Message(TextId::NothingToCopy));
        return;
    }
    if (!app_.SetClipboardText(line)) {
        Say(TextId::ClassicErrorTitle, Message(TextId::ClipboardRefused));
    }
}

}  // namespace bp::shell
