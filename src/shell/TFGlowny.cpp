// The main window's making, start-up, shut-down and the host services it gives the rules.
#include "shell/TFGlowny.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "core/Replay.h"
#include "core/Revisit.h"
#include "core/Walk.h"
#include "levels/FolderList.h"
#include "players/PlayerRegistry.h"
#include "players/SkinName.h"
#include "players/StartFile.h"
#include "render/StatusTexts.h"
#include "shell/Captions.h"
#include "shell/MainWindowDesign.h"
#include "shell/ShownText.h"
#include "text/TextError.h"

namespace bp::shell {

namespace {

constexpr int kScrollInterval = 50;

// Returns a value only so that the building can run as a member initializer: designBuilt_ stands
// between FGlowny and the members whose initializers look controls up by name.
bool BuildDesign(ui::Form& form) {
    BuildMainWindow(form);
    return true;
}

}  // namespace

// Turns the program folder into the data folders and leaves the rest to the other constructor.
TFGlowny::TFGlowny(ui::Application& app, std::string programFolder, GameSound& sound)
    : TFGlowny(app, players::DataFolders(std::move(programFolder)), sound) {}

// Members are initialized in the order the class declares them, whatever the order of this list.
// The declaration must therefore keep FGlowny first, then designBuilt_, then all that calls Find;
// game_ must precede the helpers that use it, and ImTlo must precede PWynik and PRekordy, which
// are added to it.
TFGlowny::TFGlowny(ui::Application& app, players::DataFolders folders, GameSound& sound)
    : app_(app),
      sound_(sound),
      FGlowny(app, "FGlowny"),
      designBuilt_(BuildDesign(FGlowny)),
      FStatystyka(app),
      game_(*this, std::move(folders)),
      renderer_(FGlowny.Find<ui::Image>("ImTlo"), game_, bitmaps_),
      assistant_(app, game_, FGlowny.Find<ui::Image>("ImTlo"), renderer_),
      transfer_(
          app, game_, [this] { HideMenuAndPanels(); },
          [this](const std::string& name) { OpenNewLevelSet(name); }),
      editor_(app, game_, FGlowny.Find<ui::Image>("ImTlo"), bitmaps_,
              {[this] { FillSetList(); }, [this] { return MKontynuacjaGracz.BackColor(); },
               [this] { return MKontynuacjaGracz.FontColor(); }}),
      skins_(app, FGlowny, FStatystyka.Form(), bitmaps_, game_),
      TTop(app, "TTop"),
      TDown(app, "TDown"),
      ImTlo(FGlowny.Find<ui::Image>("ImTlo")),
      LMenuKlik(FGlowny.Find<ui::Label>("LMenuKlik")),
      LMinimize(FGlowny.Find<ui::Label>("LMinimize")),
      LClose(FGlowny.Find<ui::Label>("LClose")),
      PMenuDlugie(FGlowny.Find<ui::Panel>("PMenuDlugie")),
      ImMenuDlugie(FGlowny.Find<ui::Image>("ImMenuDlugie")),
      LGraRestart(FGlowny.Find<ui::Label>("LGraRestart")),
      LGraCofnij(FGlowny.Find<ui::Label>("LGraCofnij")),
      LGraczNew(FGlowny.Find<ui::Label>("LGraczNew")),
      LGraczKontynuacja(FGlowny.Find<ui::Label>("LGraczKontynuacja")),
      LNStatystyka(FGlowny.Find<ui::Label>("LNStatystyka")),
      LGraczLosowo(FGlowny.Find<ui::Label>("LGraczLosowo")),
      LNUstawienia(FGlowny.Find<ui::Label>("LNUstawienia")),
      LNPomoc(FGlowny.Find<ui::Label>("LNPomoc")),
      LNClose(FGlowny.Find<ui::Label>("LNClose")),
      PNowyGracz(FGlowny.Find<ui::Panel>("PNowyGracz")),
      ImNowyGracz(FGlowny.Find<ui::Image>("ImNowyGracz")),
      ENowyGracz(FGlowny.Find<ui::Edit>("ENowyGracz")),
      BWprowadzNowyGracz(FGlowny.Find<ui::Button>("BWprowadzNowyGracz")),
      BAnulujNowyGracz(FGlowny.Find<ui::Button>("BAnulujNowyGracz")),
      PKontynuacja(FGlowny.Find<ui::Panel>("PKontynuacja")),
      ImKontynuacjaGracz(FGlowny.Find<ui::Image>("ImKontynuacjaGracz")),
      BAnulujKontynuacja(FGlowny.Find<ui::Button>("BAnulujKontynuacja")),
      MKontynuacjaGracz(FGlowny.Find<ui::ListBox>("MKontynuacjaGracz")),
      PKontynuacjaGraczPrzyciski(FGlowny.Find<ui::Panel>("PKontynuacjaGraczPrzyciski")),
      PUstawienia(FGlowny.Find<ui::Panel>("PUstawienia")),
      ImUstawienia(FGlowny.Find<ui::Image>("ImUstawienia")),
      mUstawieniaSkorka(FGlowny.Find<ui::ListBox>("mUstawieniaSkorka")),
      MUstawieniaZestawy(FGlowny.Find<ui::ListBox>("MUstawieniaZestawy")),
      PUstawieniaPrzyciski(FGlowny.Find<ui::Panel>("PUstawieniaPrzyciski")),
      BUstawieniaWprowadz(FGlowny.Find<ui::Button>("BUstawieniaWprowadz")),
      LStatus1(FGlowny.Find<ui::Label>("LStatus1")),
      LStatus2(FGlowny.Find<ui::Label>("LStatus2")),
      LStatus3(FGlowny.Find<ui::Label>("LStatus3")),
      LStatus4(FGlowny.Find<ui::Label>("LStatus4")),
      PWynik(ImTlo.Add<SolvedBanner>("PWynik")),
      PRekordy(ImTlo.Add<RecordsView>("PRekordy")) {
    FGlowny.SetCaption("ballpush");
    // A window is never made empty; start-up places it over the work area again once the skin is known.
    const ui::Rect area = app.WorkArea();
    // This gives the window a size until StartUp, run by OnShow, calls PlaceMainWindow.
    FGlowny.SetBounds(area.left, area.top, area.width, area.height);
    TTop.SetInterval(kScrollInterval);
    TDown.SetInterval(kScrollInterval);
    // The handlers use the control references and helpers, so they are attached only once every
    // member exists.
    WireEvents();
    // Errors speak the language of the captions.
    app_.DescribeException = [this](const std::exception& e) {
        // The language is read at the time of the error, so a change in the settings takes effect
        // without setting this hook again.
        return DescribeError(e, game_.settings.Language, std::cerr);
    };
}

// The application is held by reference and may outlive this object, so its hook, which captures
// this, must go. The window's own hooks are cleared before the members they use are destroyed.
TFGlowny::~TFGlowny() {
    app_.DescribeException = nullptr;
    FGlowny.OnShow = nullptr;
    FGlowny.OnClose = nullptr;
    FGlowny.OnFileDrop = nullptr;
}

// Start-up hangs on OnShow and shut-down on OnClose, so constructing the object reads no player
// data and loads no skin.
void TFGlowny::WireEvents() {
    FGlowny.OnShow = [this] { StartUp(); };
    FGlowny.OnClose = [this] { ShutDown(); };
    FGlowny.OnKeyDown = [this](std::uint16_t& key, ui::ShiftState shift) { FormKeyDown(key, shift); };
    FGlowny.OnFileDrop = [this](const std::string& path) { OpenLevelFile(path); };

    // One handler serves the menu label, two panel pictures and both cancel buttons, so a change
    // to LMenuKlikClick changes what all five do.
    const auto toggle = [this] { LMenuKlikClick(); };
    LMenuKlik.OnClick = toggle;
    ImMenuDlugie.OnClick = toggle;
    ImKontynuacjaGracz.OnClick = toggle;
    BAnulujKontynuacja.OnClick = toggle;
    BAnulujNowyGracz.OnClick = toggle;

    LMinimize.OnClick = [this] { LMinimizeClick(); };
    LClose.OnClick = [this] { LCloseClick(); };
    ImTlo.OnClick = [this] { ImTloClick(); };
    ImTlo.OnMouseDown = [this](ui::MouseButton button, ui::ShiftState, int x, int y) {
        // A left press on a ball starts a drag; any other press walks as it always has.
        if (button != ui::MouseButton::Left || !assistant_.PressBoard({x, y})) {
            ImTloMouseDown(x, y);
        }
    };
    // Every left release arrives here, also one whose press PressBoard turned down, so
    // ReleaseBoard must cope with having no drag under way.
    ImTlo.OnMouseUp = [this](ui::MouseButton button, ui::ShiftState, int x, int y) {
        if (button == ui::MouseButton::Left) {
            assistant_.ReleaseBoard({x, y});
        }
    };
    ImNowyGracz.OnClick = [this] { BAnulujNowyGraczClick(); };
    ImUstawienia.OnClick = [this] { ImUstawieniaClick(); };

    LGraRestart.OnClick = [this] { LGraRestartClick(); };
    LGraCofnij.OnClick = [this] { LGraCofnijClick(); };
    LGraczNew.OnClick = [this] { LGraczNewClick(); };
    LGraczKontynuacja.OnClick = [this] { LGraczKontynuacjaClick(); };
    LNStatystyka.OnClick = [this] { LNStatystykaClick(); };
    LGraczLosowo.OnClick = [this] { LGraczLosowoClick(); };
    LNUstawienia.OnClick = [this] { LNUstawieniaClick(); };
    LNPomoc.OnClick = [this] { LNPomocClick(); };
    LNClose.OnClick = [this] { LNCloseClick(); };

    BWprowadzNowyGracz.OnClick = [this] { BWprowadzNowyGraczClick(); };
    // The handler needs the shift state, which OnClick does not carry. The button is not looked
    // at, so a press of any button counts.
    MKontynuacjaGracz.OnMouseDown = [this](ui::MouseButton, ui::ShiftState shift, int, int) {
        MKontynuacjaGraczMouseDown(shift);
    };
    FStatystyka.OnCloseClick = [this] { BStatystykaCloseClick(); };
    WireSettingsEvents();
    WireBoardViews();
}

// Order matters throughout: defaults, then the start file over them, then the skin list, the
// chosen skin and the window, then the captions. Messages wait until the captions are in place,
// and the players, records and level sets are read last.
void TFGlowny::StartUp() {
    players::Settings& settings = game_.settings;
    core::GameState& state = game_.state;
    // SkinIndex counts from one, so this is the first skin of the list. These defaults must be set
    // before ReadStartFile, because they are what remains when it fails.
    settings.SkinIndex = 1;
    settings.Language = 1;
    settings.EffectsOn = true;
    // Until a player is chosen, StoreProgress has nothing to write and reports success.
    state.anonymousMode = true;
    settings.SetLevelSetName(players::kDefaultLevelSet);
    state.currentLevel = 1;
    settings.MusicOn = false;
    state.levelLoaded = false;
    skins_.SkinCount = 3;

    // The bitmaps must exist before PlaceMainWindow, which loads the skin into them.
    render::CreateSkinBitmaps(bitmaps_);
    // A start file that can be neither read nor written (a folder in its place, a loop of links, a full
    // disk) does not stop the start: the defaults above stay, and the player is told once the window
    // speaks.
    players::StartFileOutcome startFile = players::StartFileOutcome::Applied;
    // Keeps the failure until the skin and the captions are ready; an empty value means that
    // reading raised no TextError.
    std::optional<text::Message> startFileFailure;
    try {
        startFile = players::ReadStartFile(settings, game_.folders.UserFolder());
    } catch (const text::TextError& e) {
        startFileFailure = e.Message();
    }
    // The name can only be found in a list already built. When no name was kept, the number from
    // the start file stands, so that file has to be read earlier.
    skins_.BuildSkinList();
    skins_.ChooseSkinByName(players::ReadSkinName(game_.folders.UserFolder()));
    // Loads the skin that SkinIndex names at this moment, so the choice by name must come before
    // it.
    skins_.PlaceMainWindow();
    ApplyCaptions(settings.Language, FGlowny, FStatystyka.Form());
    if (startFile == players::StartFileOutcome::Damaged) {
        MessageBox(text::TextId::ClassicErrorTitle, text::Message(text::TextId::DamagedStart));
    }
    if (startFileFailure) {
        MessageBox(text::TextId::ClassicErrorTitle,
                   text::Message(text::TextId::SettingsNotKept).WithMessage(*startFileFailure));
    }

    players::LoadPlayers(game_.registry);
    if (game_.registry.damagedFileNotice) {
        // Cleared before the copy is tried, so the notice is handled once whether or not the copy
        // succeeds.
        game_.registry.damagedFileNotice = false;
        // The notice says the copy exists, so it is made first. When it cannot be, the player learns
        // why instead, and no rewrite replaces the file until the copy is made.
        bool copied = true;
        // A failed copy is shown but does not end the start: the records, sets and tracks below
        // are still loaded.
        try {
            players::KeepPendingBackup(game_.registry);
        } catch (const std::exception& e) {
            copied = false;
            app_.ShowException(e);
        }
        if (copied) {
            MessageBox(text::TextId::ClassicErrorTitle, text::Message(text::TextId::DamagedPlayers));
        }
    }
    LoadRecords();
    FillSetList();
    sound_.BuildTrackList();
    // Set again after the start file has been read, so that the music is off at the start whatever
    // the settings held.
    settings.MusicOn = false;
    state.moveInProgress = false;
}

// The editor also calls this through the callback given to it in the constructor, so the list is
// emptied first; otherwise each call would add every set again.
void TFGlowny::FillSetList() {
    MUstawieniaZestawy.Clear();
    const std::vector<std::string> names = game_.folders.List("Levels", "*slc");
    for (const std::string& name : names) {
        MUstawieniaZestawy.Add(name);
    }
    // The scroll buttons appear from kSetListScrollFrom sets on, that number included, and vanish
    // again when the count drops below it.
    PUstawieniaPrzyciski.SetVisible(static_cast<std::int32_t>(names.size()) >= levels::kSetListScrollFrom);
}

// The bitmaps are replaced by empty ones and not destroyed, because renderer_, editor_ and skins_
// were given references to the same object. A failed store is only noted in progressLost_, and the
// closing goes on.
void TFGlowny::ShutDown() {
    bitmaps_ = render::SkinBitmaps{};
    sound_.FreeTrackList();
    if (!StoreProgress()) {
        progressLost_ = true;
    }
}

// Returns false only when saving was tried and failed; having nothing to save counts as success.
// The steps before the record is filled change the game state itself, so this is meant for leaving
// the game and not for saving in the middle of play.
bool TFGlowny::StoreProgress() {
    // A replay's push in the middle of its step is not the player's; then a visit to a solved level is
    // not where the player stands, and leaving it puts the totals of the level reached back.
    game_.state.pushCount = core::PlayersPushCount(game_);
    // Comes before LeaveRevisit, so that the visit is left from the player's own game and not from
    // a board of the editor.
    editor_.RestoreForShutDown();  // the editor, its test play or a fresh puzzle is not the game either
    core::LeaveRevisit(game_);
    const core::GameState& state = game_.state;
    // Checked after the restoring above, since the values must be those of the player's game.
    if (!state.playAllowed || state.anonymousMode) {
        return true;
    }
    players::PlayerRecord* record = game_.registry.CurrentRecord();
    if (record == nullptr) {
        return true;
    }
    // The record in memory keeps these values even when the save below fails.
    record->level = state.currentLevel;
    record->moves = state.moveCount;
    record->pushes = state.pushCount;
    // No std::exception leaves this method, so the shut-down runs to its end. The reason goes to
    // the error stream and the caller gets only the false.
    try {
        players::SavePlayers(game_.registry);
    } catch (const std::exception& e) {
        std::cerr << "ballpush: the progress of " << record->name << " could not be stored: " << e.what()
                  << std::endl;
        return false;
    }
    return true;
}

void TFGlowny::ShowLevelInfo() {
    editor_.Forget();  // a set taken up from the menu ends whatever the editor kept
    auto lines = render::LevelInfoLines(render::StatusOf(game_));
    // The first line stays as it is and the editor's lines replace those from the second on. They
    // must not outnumber the lines left there, or the copy would run past the end.
    if (const auto setless = editor_.SetlessLines()) {
        std::copy(setless->begin(), setless->end(), lines.begin() + 1);
    }
    LStatus1.SetCaption(lines[0]);
    LStatus2.SetCaption(lines[1]);
    LStatus3.SetCaption(lines[2]);
    LStatus4.SetCaption(lines[3]);
}

// Refreshes the first line alone. Unlike ShowLevelInfo it does not call Forget, so whatever the
// editor kept survives.
void TFGlowny::ShowPlayerStatus() {
    LStatus1.SetCaption(render::LevelInfoLines(render::StatusOf(game_))[0]);
}

void TFGlowny::FillStatistics(bool end) {
    FStatystyka.FillStatistics(render::StatusOf(game_), end);
}

// Language 0 opens Pomoc.htm and any other value Help.htm, so the start default of 1 gives
// Help.htm.
void TFGlowny::ShowHelp() {
    app_.OpenDocument(
        game_.folders.ShippedFile(game_.settings.Language == 0 ? "Help/Pomoc.htm" : "Help/Help.htm"));
}

}  // namespace bp::shell
