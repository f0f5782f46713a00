// The game's main window: a borderless window covering the work area, painted by the skin, with the board
// picture, the status bar, the menu and its panels. It owns the game and is the rules' host: the rules
// draw, pump, sleep, sound and report through it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/Game.h"
#include "core/Host.h"
#include "core/KeyMap.h"
#include "render/BoardRenderer.h"
#include "render/TFStatystyka.h"
#include "render/TileSheets.h"
#include "shell/GameSound.h"
#include "shell/LevelEditor.h"
#include "shell/LevelTransfer.h"
#include "shell/PlayAssistant.h"
#include "shell/RecordsView.h"
#include "shell/ShownText.h"
#include "shell/SkinLoader.h"
#include "shell/SolvedBanner.h"
#include "ui/Application.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/Edit.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/Panel.h"
#include "ui/Timer.h"

namespace bp::shell {

class TFGlowny : public core::Host {
  public:
    // programFolder ends in '/'. The window is made hidden; showing it runs StartUp.
    TFGlowny(ui::Application& app, std::string programFolder, GameSound& sound);
    // The shipped data and the player's own folder.
    TFGlowny(ui::Application& app, players::DataFolders folders, GameSound& sound);
    ~TFGlowny() override;
    TFGlowny(const TFGlowny&) = delete;
    TFGlowny& operator=(const TFGlowny&) = delete;

    ui::Form& Form() { return FGlowny; }
    render::TFStatystyka& Statistics() { return FStatystyka; }
    core::Game& Game() { return game_; }
    SkinLoader& Skins() { return skins_; }
    PlayAssistant& Assistant() { return assistant_; }
    LevelTransfer& Transfer() { return transfer_; }
    LevelEditor& Editor() { return editor_; }

    // ---- life ----------------------------------------------------------------------------------
    void StartUp();
    // The close request from outside: stores a registered player's progress.
    void ShutDown();
    // Stores a registered player's progress as the close from outside does. It never waits on a box: the
    // game is on its way out, perhaps with no one to answer one, so a failure goes to standard error.
    // Gives false when there was progress and it could not be stored.
    bool StoreProgress();
    // True once a close from outside could not store the progress: the program ends with an error code.
    bool ProgressLost() const { return progressLost_; }

    // ---- core::Host ----------------------------------------------------------------------------
    void DrawFloorCell(kernel::CellPos cell) override { renderer_.DrawFloorCell(cell); }
    void DrawHoleCell(kernel::CellPos cell) override { renderer_.DrawHoleCell(cell); }
    void DrawBallCell(kernel::CellPos cell) override {
        renderer_.DrawBallCell(cell);
        assistant_.BallDrawn(cell);
    }
    void DrawKeeperCell(kernel::CellPos cell) override { renderer_.DrawKeeperCell(cell); }
    // What wipes the board wipes the views painted over it too.
    void ClearBoardArea() override {
        HideBoardViews();
        renderer_.ClearBoardArea();
    }
    void DrawBoard() override {
        renderer_.DrawBoard();
        assistant_.BoardDrawn();
    }
    void ProcessMessages() override { app_.ProcessMessages(); }
    void Sleep(std::int32_t milliseconds) override { app_.Sleep(milliseconds); }
    void PauseBeforeNextLevel(std::int32_t milliseconds) override;
    bool Ending() const override { return app_.Terminated(); }
    void PlayCue(core::Cue cue) override { sound_.PlayCue(cue); }
    void ShowLevelInfo() override;
    void FillStatistics(bool end) override;
    void ShowStatisticsModal() override { FStatystyka.ShowModal(); }
    void MessageBox(text::TextId title, const text::Message& text) override {
        ShowMessageBox(app_, game_.settings.Language, title, text);
    }
    void ShowSolved(const core::SolveSummary& summary) override;

    // ---- events --------------------------------------------------------------------------------
    void FormKeyDown(std::uint16_t& key, ui::ShiftState shift);
    void LMenuKlikClick();
    void ImTloClick();
    void ImTloMouseDown(int x, int y);
    void LMinimizeClick() { app_.Minimize(); }
    void LCloseClick() { app_.Terminate(); }
    void BAnulujNowyGraczClick();
    void LGraRestartClick();
    void LGraCofnijClick();
    void LGraczNewClick();
    void LGraczKontynuacjaClick();
    void LNStatystykaClick();
    void LGraczLosowoClick();
    void LNUstawieniaClick();
    void LNPomocClick();
    void LNCloseClick() { app_.Terminate(); }
    void BWprowadzNowyGraczClick();
    void MKontynuacjaGraczMouseDown(ui::ShiftState shift);
    void ImUstawieniaClick();
    void BStatystykaCloseClick();
    void ChUstawieniaPolskiClick();
    void ChUstawieniaAngielskiClick();
    void LUstawieniaMuzykaClick();
    void LUstawieniaEfektyClick();
    void mUstawieniaSkorkaClick() { SkinTouched = true; }
    void TTopTimer();
    void TDownTimer();

    // ---- commands ------------------------------------------------------------------------------
    void ShowHelp();
    void NewPlayer();
    void ContinuePlayer(const std::string& name);
    void ForgetPlayerOfMissingSet(std::int32_t index, const players::PlayerRecord& record);
    void FillContinuationList();
    void PickFromContinuationList(ui::ShiftState shift);
    void OpenSettings();
    void ApplySettings();

    // ---- levels in and out (TransferCommands.cpp) -----------------------------------------------
    // Opens a level file named on the command line or dropped onto the window (path in UTF-8).
    void OpenLevelFile(const std::string& path);

    // ---- best results, redo and replay (RecordCommands.cpp) ------------------------------------
    // Reads Records.dat at start-up, forgetting players no longer registered; a damaged file is reported.
    void LoadRecords();
    void OpenRecordsView();
    void CloseRecordsView();

    // ---- the settings panel's state ------------------------------------------------------------
    // Which list the arrow timers move.
    enum class ScrollList : std::int32_t { None = 0, LevelSets = 1, Players = 2, Skins = 3 };
    bool SkinTouched = false;   // the skin list was chosen in by hand since the panel opened
    bool MusicTouched = false;  // the music switch was clicked since the panel opened
    ScrollList ScrollTarget = ScrollList::None;
    ui::Timer& TimerTop() { return TTop; }
    ui::Timer& TimerDown() { return TDown; }

  private:
    void WireEvents();
    void FillSetList();
    void ShowPlayerStatus();
    void HideSubPanelsAndRedraw();
    void WireSettingsEvents();
    void ApplyLanguage();
    void ApplySkin();
    void ApplyLevelSet();
    void OpenLevelSet(const std::string& name);
    ui::CheckBox& SettingsBox(std::string_view name);
    ui::ListBox* ScrolledList();
    void HideBoardViews();
    void HideMenuAndPanels();
    void OpenNewLevelSet(const std::string& name);
    void WireBoardViews();
    // The keys the game added (Ctrl+Z, Ctrl+Y, Ctrl+Shift+Z, F2, F3); the records view's own keys.
    core::KeyContext KeyContextNow() const;
    void RunKeyAction(const core::KeyDecision& decision);
    void RecordsViewKeyDown(std::uint16_t& key);
    ui::Rect BoardAreaRect() const;

    ui::Application& app_;
    GameSound& sound_;
    ui::Form FGlowny;   // made first: the application's main window
    bool designBuilt_;  // the controls exist before the references below are bound to them
    render::TFStatystyka FStatystyka;
    core::Game game_;
    render::SkinBitmaps bitmaps_;
    bool progressLost_ = false;
    render::BoardRenderer renderer_;
    PlayAssistant assistant_;
    LevelTransfer transfer_;
    LevelEditor editor_;
    SkinLoader skins_;
    ui::Timer TTop;
    ui::Timer TDown;

  public:
    // The controls the window's own code works with, found by name once the design is built.
    ui::Image& ImTlo;
    ui::Label& LMenuKlik;
    ui::Label& LMinimize;
    ui::Label& LClose;
    ui::Panel& PMenuDlugie;
    ui::Image& ImMenuDlugie;
    ui::Label& LGraRestart;
    ui::Label& LGraCofnij;
    ui::Label& LGraczNew;
    ui::Label& LGraczKontynuacja;
    ui::Label& LNStatystyka;
    ui::Label& LGraczLosowo;
    ui::Label& LNUstawienia;
    ui::Label& LNPomoc;
    ui::Label& LNClose;
    ui::Panel& PNowyGracz;
    ui::Image& ImNowyGracz;
    ui::Edit& ENowyGracz;
    ui::Button& BWprowadzNowyGracz;
    ui::Button& BAnulujNowyGracz;
    ui::Panel& PKontynuacja;
    ui::Image& ImKontynuacjaGracz;
    ui::Button& BAnulujKontynuacja;
    ui::ListBox& MKontynuacjaGracz;
    ui::Panel& PKontynuacjaGraczPrzyciski;
    ui::Panel& PUstawienia;
    ui::Image& ImUstawienia;
    ui::ListBox& mUstawieniaSkorka;
    ui::ListBox& MUstawieniaZestawy;
    ui::Panel& PUstawieniaPrzyciski;
    ui::Button& BUstawieniaWprowadz;
    ui::Label& LStatus1;
    ui::Label& LStatus2;
    ui::Label& LStatus3;
    ui::Label& LStatus4;
    // Painted over the board picture: the banner after a solve and the records view.
    SolvedBanner& PWynik;
    RecordsView& PRekordy;
};

}  // namespace bp::shell
