// The settings panel: filling it from the settings, applying what the player chose (language, music,
// effects, skin, level set) and storing it in Start.dat, and the arrow pairs that scroll the game's three
// lists while a mouse button is held on them.
#include <cctype>

#include "core/LevelFlow.h"
#include "core/Placement.h"
#include "core/RandomBoard.h"
#include "players/StartFile.h"
#include "shell/Captions.h"
#include "shell/TFGlowny.h"

namespace bp::shell {

namespace {

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

int IndexIgnoringCase(const ui::ListBox& list, std::string_view name) {
    for (int i = 0; i < list.Count(); ++i) {
        if (SameNameIgnoringCase(list.Item(i), name)) {
            return i;
        }
    }
    return -1;
}

}  // namespace

ui::CheckBox& TFGlowny::SettingsBox(std::string_view name) {
    return FGlowny.Find<ui::CheckBox>(name);
}

void TFGlowny::WireSettingsEvents() {
    SettingsBox("ChUstawieniaPolski").OnClick = [this] { ChUstawieniaPolskiClick(); };
    SettingsBox("ChUstawieniaAngielski").OnClick = [this] { ChUstawieniaAngielskiClick(); };
    const auto music = [this] { LUstawieniaMuzykaClick(); };
    SettingsBox("ChUstawieniaMuzyka").OnClick = music;
    FGlowny.Find<ui::Label>("LUstawieniaMuzyka").OnClick = music;
    const auto effects = [this] { LUstawieniaEfektyClick(); };
    SettingsBox("ChUstawieniaDzwieki").OnClick = effects;
    FGlowny.Find<ui::Label>("LUstawieniaEfekty").OnClick = effects;
    mUstawieniaSkorka.OnClick = [this] { mUstawieniaSkorkaClick(); };
    BUstawieniaWprowadz.OnClick = [this] { ApplySettings(); };

    // Any button held on an arrow scrolls its list, one step per tick, until that button comes up.
    const auto arrow = [this](const char* name, ScrollList list, ui::Timer& timer) {
        auto& label = FGlowny.Find<ui::Label>(name);
        label.OnMouseDown = [this, list, &timer](ui::MouseButton, ui::ShiftState, int, int) {
            ScrollTarget = list;
            timer.SetEnabled(true);
        };
        label.OnMouseUp = [&timer](ui::MouseButton, ui::ShiftState, int, int) { timer.SetEnabled(false); };
    };
    arrow("LUstawieniaTop", ScrollList::LevelSets, TTop);
    arrow("LUstawieniaDown", ScrollList::LevelSets, TDown);
    arrow("LKontynuacjaTop", ScrollList::Players, TTop);
    arrow("LKontynuacjaDown", ScrollList::Players, TDown);
    arrow("LTopSkory", ScrollList::Skins, TTop);
    arrow("LDownSkory", ScrollList::Skins, TDown);
    TTop.OnTimer = [this] { TTopTimer(); };
    TDown.OnTimer = [this] { TDownTimer(); };
}

// ---- the panel's own controls ---------------------------------------------------------------------

void TFGlowny::ChUstawieniaPolskiClick() {
    SettingsBox("ChUstawieniaAngielski").SetChecked(!SettingsBox("ChUstawieniaPolski").Checked());
}

void TFGlowny::ChUstawieniaAngielskiClick() {
    SettingsBox("ChUstawieniaPolski").SetChecked(!SettingsBox("ChUstawieniaAngielski").Checked());
}

void TFGlowny::LUstawieniaMuzykaClick() {
    // The music itself starts or stops only when the settings are applied.
    game_.settings.MusicOn = SettingsBox("ChUstawieniaMuzyka").Checked();
    MusicTouched = true;
}

void TFGlowny::LUstawieniaEfektyClick() {
    game_.settings.EffectsOn = SettingsBox("ChUstawieniaDzwieki").Checked();
}

// ---- opening and applying -------------------------------------------------------------------------

void TFGlowny::OpenSettings() {
    const players::Settings& settings = game_.settings;
    SettingsBox("ChUstawieniaAngielski").SetChecked(settings.Language != 0);
    SettingsBox("ChUstawieniaPolski").SetChecked(settings.Language == 0);
    SettingsBox("ChUstawieniaMuzyka").SetChecked(settings.MusicOn);
    SettingsBox("ChUstawieniaDzwieki").SetChecked(settings.EffectsOn);
    mUstawieniaSkorka.SetItemIndex(settings.SkinIndex - 1);
    MUstawieniaZestawy.SetItemIndex(IndexIgnoringCase(MUstawieniaZestawy, settings.LevelSetName()));
    PUstawienia.Show();
    // Filling the boxes ran their handlers; only the player's own clicks count as touching.
    SkinTouched = false;
    MusicTouched = false;
}

void TFGlowny::ApplySettings() {
    PMenuDlugie.Hide();
    PUstawienia.Hide();
    ProcessMessages();

    ApplyLanguage();
    players::Settings& settings = game_.settings;
    settings.MusicOn = SettingsBox("ChUstawieniaMuzyka").Checked();
    if (MusicTouched) {
        sound_.ApplyMusicState(settings.MusicOn);
    }
    settings.EffectsOn = SettingsBox("ChUstawieniaDzwieki").Checked();
    ApplySkin();
    ApplyLevelSet();

    skins_.SaveStartFile();
    DrawBoard();
}

void TFGlowny::ApplyLanguage() {
    players::Settings& settings = game_.settings;
    const bool polish = SettingsBox("ChUstawieniaPolski").Checked();
    const bool english = SettingsBox("ChUstawieniaAngielski").Checked();
    if (!((settings.Language == 1 && polish) || (settings.Language == 0 && english))) {
        return;
    }
    settings.Language = polish ? 0 : 1;
    ApplyCaptions(settings.Language, FGlowny, FStatystyka.Form());
    // A game of nobody in particular is named in the language now spoken, not the one it began in.
    if (game_.state.anonymousMode || !game_.state.levelLoaded) {
        game_.registry.playerName = core::AnonymousName(settings.Language);
    }
    ShowLevelInfo();
}

void TFGlowny::ApplySkin() {
    players::Settings& settings = game_.settings;
    const int selected = mUstawieniaSkorka.ItemIndex();
    // Nothing chosen in the list (a skin number the list does not hold): the skin in use stays.
    if (selected < 0) {
        return;
    }
    if (!SkinTouched && selected + 1 == settings.SkinIndex) {
        return;
    }
    settings.SkinIndex = selected + 1;
    skins_.LoadSkin();
    if (game_.state.levelLoaded) {
        // The new skin may put its board area elsewhere: the board follows it at once.
        const kernel::Board& board = game_.board;
        game_.placement.boardOrigin =
            core::PlaceBoard(game_.placement.tileSize, board.width, board.height, game_.boardArea);
        DrawBoard();
    }
}

void TFGlowny::ApplyLevelSet() {
    const int selected = MUstawieniaZestawy.ItemIndex();
    // No set chosen (none listed, or the current one is not among them): the game in play goes on.
    if (selected < 0) {
        return;
    }
    const std::string name = MUstawieniaZestawy.Item(selected);
    if (game_.state.levelLoaded && name == game_.settings.LevelSetName()) {
        return;
    }
    OpenLevelSet(name);
    game_.state.anonymousMode = true;
    game_.registry.playerName = core::AnonymousName(game_.settings.Language);
    ShowLevelInfo();
}

void TFGlowny::OpenLevelSet(const std::string& name) {
    players::Settings& settings = game_.settings;
    core::GameState& state = game_.state;
    const std::string previousName = settings.LevelSetName();
    const std::int32_t previousLevel = state.currentLevel;
    settings.SetLevelSetName(name);
    state.currentLevel = 1;
    try {
        core::StartLevel(game_, true);
    } catch (...) {
        // The set is refused before the board changes: the game on it goes on as it was, and a
        // registered player's record can never be given a level number of the set that failed.
        settings.SetLevelSetName(previousName);
        state.currentLevel = previousLevel;
        if (state.levelLoaded) {
            DrawBoard();
        }
        throw;
    }
}

// ---- the arrows beside the lists ------------------------------------------------------------------

ui::ListBox* TFGlowny::ScrolledList() {
    switch (ScrollTarget) {
        case ScrollList::LevelSets:
            return &MUstawieniaZestawy;
        case ScrollList::Players:
            return &MKontynuacjaGracz;
        case ScrollList::Skins:
            return &mUstawieniaSkorka;
        case ScrollList::None:
            break;
    }
    return nullptr;
}

void TFGlowny::TTopTimer() {
    ui::ListBox* list = ScrolledList();
    if (list != nullptr && list->ItemIndex() > 0) {
        list->SetItemIndex(list->ItemIndex() - 1);
    }
}

void TFGlowny::TDownTimer() {
    ui::ListBox* list = ScrolledList();
    if (list != nullptr && list->ItemIndex() < list->Count() - 1) {
        list->SetItemIndex(list->ItemIndex() + 1);
    }
}

}  // namespace bp::shell
