// Becoming a player: the new-player panel, the continuation list, continuing and removing a player.
#include <exception>

#include "core/LevelFlow.h"
#include "core/Records.h"
#include "levels/LevelSetError.h"
#include "players/PlayerRegistry.h"
#include "shell/TFGlowny.h"

namespace bp::shell {

void TFGlowny::BWprowadzNowyGraczClick() {
    PNowyGracz.Hide();
    PMenuDlugie.Hide();
    ProcessMessages();
    ClearBoardArea();
    NewPlayer();
}

void TFGlowny::NewPlayer() {
    const std::string name = ENowyGracz.Text();
    players::PlayerRegistry& registry = game_.registry;
    if (players::PlayerExists(registry, name)) {
        MessageBox(text::TextId::ClassicErrorTitle, text::Message(text::TextId::ClassicDuplicateName));
        return;
    }
    players::PlayerRecord record;
    record.name = name.substr(0, players::kPlayerNameCapacity);
    record.levelSet = game_.settings.LevelSetName().substr(0, players::kPlayerSetCapacity);
    const players::PlayerRegistry registryBefore = registry;
    const core::GameState stateBefore = game_.state;
    registry.players.push_back(record);
    registry.currentPlayer = registry.PlayerCount() - 1;

    core::GameState& state = game_.state;
    state.currentLevel = 1;
    state.moveCount = 0;
    state.pushCount = 0;
    state.ballsInserted = 0;
    registry.playerName = name;
    try {
        if (!players::SavePlayers(registry)) {
            return;  // the registry file went away: the player lives in memory only and nothing starts
        }
    } catch (...) {
        // A player exists only once saved: otherwise the next save that succeeds would write one the
        // player was told could not be made. The game in play goes on as it was.
        registry = registryBefore;
        state = stateBefore;
        DrawBoard();
        throw;
    }
    try {
        core::StartLevel(game_, true);
    } catch (...) {
        // The board on screen still belongs to the previous game, while the counters and the current
        // record are now the new player's: play stops, so no progress lands in the wrong record.
        state.playAllowed = false;
        throw;
    }
    state.anonymousMode = false;
    ShowPlayerStatus();
}

void TFGlowny::FillContinuationList() {
    // Handed over whole and sorted once: adding names one by one to the sorted list costs a move of
    // the whole list per name.
    std::vector<std::string> names;
    names.reserve(game_.registry.players.size());
    for (const players::PlayerRecord& record : game_.registry.players) {
        names.push_back(record.name);
    }
    MKontynuacjaGracz.SetItems(std::move(names));
    PKontynuacjaGraczPrzyciski.SetVisible(game_.registry.PlayerCount() * ui::ListBox::kItemHeight >
                                          MKontynuacjaGracz.Height());
    MKontynuacjaGracz.SetItemIndex(MKontynuacjaGracz.Count() > 0 ? 0 : -1);
}

void TFGlowny::MKontynuacjaGraczMouseDown(ui::ShiftState shift) {
    PickFromContinuationList(shift);
}

void TFGlowny::PickFromContinuationList(ui::ShiftState shift) {
    const int selected = MKontynuacjaGracz.ItemIndex();
    if (selected < 0) {
        PKontynuacja.Hide();
        PMenuDlugie.Hide();
        return;
    }
    const std::string name = MKontynuacjaGracz.Item(selected);
    if (shift == (ui::Shift::Alt | ui::Shift::Left)) {
        if (const auto index = players::FindPlayer(game_.registry, name)) {
            core::RemovePlayerAt(game_, *index);
        }
        PKontynuacja.Hide();
        return;
    }
    PKontynuacja.Hide();
    PMenuDlugie.Hide();
    ContinuePlayer(name);
}

void TFGlowny::ContinuePlayer(const std::string& name) {
    players::PlayerRegistry& registry = game_.registry;
    const auto index = players::FindPlayer(registry, name);
    if (!index) {
        return;
    }
    const players::PlayerRecord record = registry.players[players::PlayerRegistry::Index(*index)];
    game_.settings.SetLevelSetName(record.levelSet);

    core::GameState& state = game_.state;
    state.currentLevel = record.level;
    registry.playerName = record.name;
    registry.currentPlayer = *index;
    state.moveCount = record.moves;
    state.pushCount = record.pushes;
    state.ballsInserted = record.balls;
    try {
        core::StartLevel(game_, true);
    } catch (const levels::LevelSetError& error) {
        state.playAllowed = false;
        if (error.FileMissing()) {
            ForgetPlayerOfMissingSet(*index, record);
        } else {
            // The set is there but cannot be read now (no permission, not an ordinary file, too large,
            // a damaged level): the player learns why and stays, to go on once the file is mended.
            MessageBox(text::TextId::ClassicOpenErrorTitle,
                       text::Message(text::TextId::LevelSetUnreadablePlayerKept)
                           .WithText(record.name)
                           .WithMessage(error.Message()));
        }
    } catch (...) {
        state.playAllowed = false;  // no progress may land in the record of a level that never started
        throw;
    }
    state.anonymousMode = false;
    ShowPlayerStatus();
}

void TFGlowny::ForgetPlayerOfMissingSet(std::int32_t index, const players::PlayerRecord& record) {
    // The one failed level start the game explains itself: the player's set is gone, and so goes the
    // player.
    MessageBox(text::TextId::ClassicOpenErrorTitle, text::Message(text::TextId::ClassicMissingSet)
                                                        .WithText(record.name)
                                                        .WithText(game_.settings.LevelSetName()));
    core::RemovePlayerAt(game_, index);
}

}  // namespace bp::shell
