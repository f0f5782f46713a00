// The main window's part in best results, redo and replay: loading Records.dat, the banner after a
// solve, the records view and the keys the game added to the original table.
#include <exception>

#include "core/Journal.h"
#include "core/KeyMap.h"
#include "core/Records.h"
#include "core/Replay.h"
#include "core/Revisit.h"
#include "players/DataFileError.h"
#include "shell/TFGlowny.h"

namespace bp::shell {

void TFGlowny::LoadRecords() {
    try {
        players::LoadBestResults(game_.records);
    } catch (const players::DataFileError& error) {
        // Play goes on without results; the file that could not be read is never written over.
        game_.records.entries.clear();
        MessageBox(text::TextId::ClassicErrorTitle, error.Message());
        return;
    }
    if (game_.records.damagedFileNotice) {
        game_.records.damagedFileNotice = false;
        // The notice says the copy exists, so it is made first. When it cannot be, the player learns
        // why instead, and the copy is tried again before the file is first rewritten.
        try {
            players::KeepPendingBackup(game_.records);
            MessageBox(text::TextId::ClassicErrorTitle, text::Message(text::TextId::DamagedRecords));
        } catch (const players::DataFileError& error) {
            MessageBox(text::TextId::ClassicErrorTitle, error.Message());
        }
    }
    // Nothing is pruned against Players.dat: the results of players who finished a set stay with no
    // entry there, and a player's results go only when the player is removed.
}

ui::Rect TFGlowny::BoardAreaRect() const {
    return {game_.boardArea.x, game_.boardArea.y, core::kBoardAreaWidth, core::kBoardAreaHeight};
}

void TFGlowny::HideBoardViews() {
    PWynik.Hide();
    PRekordy.Hide();
}

void TFGlowny::WireBoardViews() {
    // The banner lies on the board picture: a press or click on it means what it means on the board.
    PWynik.OnClick = [this] { ImTloClick(); };
    PWynik.OnMouseDown = [this](ui::MouseButton, ui::ShiftState, int x, int y) {
        ImTloMouseDown(x + PWynik.Left(), y + PWynik.Top());
    };
    PRekordy.OnClick = [this] { CloseRecordsView(); };
}

void TFGlowny::ShowSolved(const core::SolveSummary& summary) {
    // The list colours of the skin: its own pairing of a background with a legible text colour.
    PWynik.SetColor(MKontynuacjaGracz.BackColor());
    PWynik.SetFontColor(MKontynuacjaGracz.FontColor());
    const core::BoardPlacement& placement = game_.placement;
    const ui::Rect board{placement.boardOrigin.x, placement.boardOrigin.y,
                         game_.board.width * placement.tileSize, game_.board.height * placement.tileSize};
    PWynik.SetRows(BannerRows(summary, game_.settings.Language), BoardAreaRect(), board);
    PWynik.Show();
}

void TFGlowny::OpenRecordsView() {
    PWynik.Hide();
    PRekordy.SetColor(MKontynuacjaGracz.BackColor());
    PRekordy.SetFontColor(MKontynuacjaGracz.FontColor());
    PRekordy.Open(RecordsOf(game_), game_.state.currentLevel, game_.settings.Language, BoardAreaRect());
}

void TFGlowny::CloseRecordsView() {
    PRekordy.Hide();
}

void TFGlowny::RecordsViewKeyDown(std::uint16_t& key) {
    const std::uint16_t code = key;
    key = 0;  // nothing under the view acts while it is open
    switch (code) {
        case ui::vk::kEscape:
        case ui::vk::kF2:  // F2 closes what it opened
            CloseRecordsView();
            break;
        case ui::vk::kReturn:
        case ui::vk::kF3: {
            // Enter plays the chosen solved level (or goes back to the level reached); F3 also replays it.
            // The hall of fame offers nothing to play: it only closes.
            const std::int32_t level = PRekordy.ChosenLevel();
            const bool hallOfFame = PRekordy.Content().hallOfFame;
            CloseRecordsView();
            if (hallOfFame) {
                break;
            }
            if (level != game_.state.currentLevel && core::CanRevisit(game_, level)) {
                core::RevisitLevel(game_, level);
            }
            if (code == ui::vk::kF3 && level == game_.state.currentLevel) {
                core::ReplayBest(game_);
            }
            break;
        }
        case ui::vk::kUp:
            PRekordy.MoveChoice(-1);
            break;
        case ui::vk::kDown:
            PRekordy.MoveChoice(1);
            break;
        case ui::vk::kPageUp:
            PRekordy.MoveChoice(-10);
            break;
        case ui::vk::kPageDown:
            PRekordy.MoveChoice(10);
            break;
        default:
            break;
    }
}

}  // namespace bp::shell
