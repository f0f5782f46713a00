// A whole game on the headless back end in a temporary program folder: the main window is started as the
// program starts it and driven by clicks at control positions, typed text and keys.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/TestSupport.h"
#include "kernel/Direction.h"
#include "platform/headless/HeadlessBackend.h"
#include "players/PlayerRegistry.h"
#include "players/StartFile.h"
#include "shell/GameSound.h"
#include "shell/SkinLoader.h"
#include "shell/TFGlowny.h"
#include "ui/Application.h"
#include "ui/Label.h"

namespace bp::shell::testing {

using bp::testing::ReadBytes;
using bp::testing::SetFile;
using bp::testing::TempFolder;
using bp::testing::WriteBytes;
using platform::headless::HeadlessBackend;

// Lets a test look at the world at the moment the game pauses.
// A built-in picture as the skin loader takes it: drawn at the corner of a black bitmap of this size.
inline ui::Bitmap BuiltinPicture(std::string_view name, int width, int height) {
    ui::Bitmap picture(width, height);
    LoadJpegFromResource(name, picture);
    return picture;
}

class WatchedBackend : public HeadlessBackend {
  public:
    std::function<void(int)> onSleep;
    // Drops every posted event, as a full event queue of a real display would.
    std::atomic<bool> losePosts{false};
    void PostUserEvent(int code) override {
        if (!losePosts.load()) {
            HeadlessBackend::PostUserEvent(code);
        }
    }
    void Sleep(int ms) override {
        if (onSleep) {
            onSleep(ms);
        }
        HeadlessBackend::Sleep(ms);
    }
};

class RecordingSound : public GameSound {
  public:
    std::vector<core::Cue> cues;
    int trackListsBuilt = 0;
    int trackListsFreed = 0;
    void PlayCue(core::Cue cue) override { cues.push_back(cue); }
    void BuildTrackList() override { ++trackListsBuilt; }
    void FreeTrackList() override { ++trackListsFreed; }
    void ToggleMusic(bool& musicOn) override { musicOn = !musicOn; }
    void NextTrack(bool) override {}
    void ApplyMusicState(bool) override {}
};

// Two short levels: three steps right solve the first (one walk, two pushes), two the second.
inline const std::vector<std::vector<std::string>> kTwoLevels{
    {"#######", "#@ $ .#", "#######"},
    {"######", "#@$ .#", "######"},
};

class ShellTest : public ::testing::Test {
  protected:
    void SetUp() override { WriteSet("Tervasol1-1", kTwoLevels); }
    void TearDown() override {
        window.reset();
        app.reset();
    }

    void WriteSet(const std::string& name, const std::vector<std::vector<std::string>>& levels) {
        WriteBytes(folder.File("Levels/" + name + ".slc"), SetFile("Test set", "Tester", levels));
    }
    void WriteStart(const players::StartRecord& record) {
        const auto bytes = players::EncodeStartRecord(record);
        WriteBytes(folder.File("Start.dat"), std::string(bytes.begin(), bytes.end()));
    }
    void WritePlayers(const std::vector<players::PlayerRecord>& records) {
        std::string bytes;
        for (const auto& record : records) {
            const auto encoded = players::EncodePlayerRecord(record);
            bytes.append(encoded.begin(), encoded.end());
        }
        WriteBytes(folder.File("Players.dat"), bytes);
    }
    std::vector<players::PlayerRecord> ReadPlayers() {
        const std::string bytes = ReadBytes(folder.File("Players.dat"));
        std::vector<players::PlayerRecord> records;
        for (std::size_t at = 0; at + players::kPlayerRecordSize <= bytes.size();
             at += players::kPlayerRecordSize) {
            records.push_back(
                players::DecodePlayerRecord(reinterpret_cast<const std::uint8_t*>(bytes.data() + at)));
        }
        return records;
    }

    // Starts the program: the window is shown, which runs its start-up.
    void Start() {
        auto owned = std::make_unique<WatchedBackend>();
        backend = owned.get();
        backend->SetWorkArea(workArea);
        app = std::make_unique<ui::Application>(std::move(owned));
        window = std::make_unique<TFGlowny>(*app, folder.Folder(), sound);
        app->OnCloseRequest = [this] { window->Form().Close(); };
        window->Form().Show();
        app->ProcessMessages();
    }

    ui::Form& Main() { return window->Form(); }
    core::Game& Game() { return window->Game(); }
    template <class T = ui::Control>
    T& Named(const std::string& name) {
        return Main().Find<T>(name);
    }
    std::string Caption(const std::string& name) { return Named<ui::Label>(name).Caption(); }

    void ClickAt(ui::Point p, ui::ShiftState keys = {}) {
        backend->Click(Main(), p.x, p.y, keys);
        app->ProcessMessages();
    }
    ui::Point CentreOf(const ui::Control& control) {
        const ui::Point o = control.FormOrigin();
        return {o.x + control.Width() / 2, o.y + control.Height() / 2};
    }
    void ClickOn(const std::string& name, ui::ShiftState keys = {}) { ClickAt(CentreOf(Named(name)), keys); }
    void Key(std::uint16_t key, ui::ShiftState shift = {}) {
        backend->KeyDown(Main(), key, shift);
        app->ProcessMessages();
    }
    // A line of move letters typed as arrow keys (the letter's case is not checked here).
    void Keys(const std::string& lurd) {
        for (const char c : lurd) {
            const auto move = kernel::ParseMoveLetter(c);
            ASSERT_TRUE(move.has_value()) << "'" << c << "' is not a move letter";
            Key(static_cast<std::uint16_t>(move->direction));
        }
    }
    void Type(const std::string& utf8) {
        backend->Type(Main(), utf8);
        app->ProcessMessages();
    }
    void OpenMenu() {
        if (!Named("PMenuDlugie").Visible()) {
            ClickOn("LMenuKlik");
        }
    }
    void EnterNewPlayer(const std::string& name) {
        OpenMenu();
        ClickOn("LGraczNew");
        Type(name);
        ClickOn("BWprowadzNowyGracz");
    }

    // The pixel of a board cell on the window, dx and dy inside the cell.
    ui::Point CellPoint(kernel::CellPos cell, int dx, int dy) {
        const ui::Point face = Named("ImTlo").FormOrigin();
        const auto& placement = Game().placement;
        return {face.x + placement.boardOrigin.x + (cell.x - 1) * placement.tileSize + dx,
                face.y + placement.boardOrigin.y + (cell.y - 1) * placement.tileSize + dy};
    }
    ui::Color Shown(ui::Point p) { return backend->Screen(Main()).Pixel(p.x, p.y); }

    std::vector<std::string> MessageTexts() {
        std::vector<std::string> texts;
        for (const auto& box : backend->MessageBoxes()) {
            texts.push_back(box.caption + ": " + box.text);
        }
        return texts;
    }

    TempFolder folder;
    ui::Rect workArea{0, 0, 1024, 768};
    RecordingSound sound;
    WatchedBackend* backend = nullptr;
    std::unique_ptr<ui::Application> app;
    std::unique_ptr<TFGlowny> window;
};

}  // namespace bp::shell::testing
