// Shared helpers of the rules' tests: a host that records every call, a temporary program folder, level
// set files written on the spot, and boards drawn as rows of characters.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Host.h"
#include "kernel/InsideFloor.h"
#include "kernel/TextGrid.h"
#include "levels/LevelReader.h"
#include "text/Message.h"
#include "text/TextTable.h"

namespace bp::testing {

inline std::string CellText(kernel::CellPos c) {
    // Appended piece by piece: GCC 12 warns about "(" + std::to_string(...) in error at -O2.
    std::string text(1, '(');
    text.append(std::to_string(c.x)).append(1, ',').append(std::to_string(c.y)).append(1, ')');
    return text;
}

inline std::string CueName(core::Cue cue) {
    switch (cue) {
        case core::Cue::Blond:
            return "Blond";
        case core::Cue::Wstawil:
            return "Wstawil";
        case core::Cue::Nowa:
            return "Nowa";
        case core::Cue::KoniecZestawu:
            return "KoniecZestawu";
    }
    return "?";
}

// Records every host call as a short text, and lets a test act inside the calls that hand control back
// to the window (events, sleeps, the modal statistics).
class RecordingHost : public core::Host {
  public:
    std::vector<std::string> calls;
    std::function<void()> onProcessMessages;
    std::function<void(std::int32_t)> onSleep;
    std::function<void()> onStatistics;
    bool ending = false;

    void DrawFloorCell(kernel::CellPos c) override { calls.push_back("Floor" + CellText(c)); }
    void DrawHoleCell(kernel::CellPos c) override { calls.push_back("Hole" + CellText(c)); }
    void DrawBallCell(kernel::CellPos c) override { calls.push_back("Ball" + CellText(c)); }
    void DrawKeeperCell(kernel::CellPos c) override { calls.push_back("Keeper" + CellText(c)); }
    void ClearBoardArea() override { calls.push_back("ClearBoardArea"); }
    void DrawBoard() override { calls.push_back("DrawBoard"); }
    void ProcessMessages() override {
        calls.push_back("Pump");
        if (onProcessMessages) {
            onProcessMessages();
        }
    }
    void Sleep(std::int32_t ms) override {
        calls.push_back("Sleep(" + std::to_string(ms) + ")");
        if (onSleep) {
            onSleep(ms);
        }
    }
    void PlayCue(core::Cue cue) override { calls.push_back("Cue " + CueName(cue)); }
    void ShowLevelInfo() override { calls.push_back("ShowLevelInfo"); }
    void FillStatistics(bool end) override {
        calls.push_back(end ? "FillStatistics(end)" : "FillStatistics");
    }
    void ShowStatisticsModal() override {
        calls.push_back("ShowStatisticsModal");
        if (onStatistics) {
            onStatistics();
        }
    }
    void MessageBox(text::TextId title, const text::Message& text) override {
        calls.push_back("MessageBox " + std::string(text::Text(title, text::kEnglish)) + ": " +
                        text::Render(text, text::kEnglish));
    }
    bool Ending() const override { return ending; }

    std::vector<std::string> Cues() const {
        std::vector<std::string> cues;
        for (const auto& call : calls) {
            if (call.rfind("Cue ", 0) == 0) {
                cues.push_back(call.substr(4));
            }
        }
        return cues;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(calls);
        return taken;
    }
};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ballpush-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // With a trailing '/', as the program folder is given.
    std::string Folder() const { return path_.string() + "/"; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

  private:
    std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct LevelText {
    std::vector<std::string> rows;
};

// The longest row gives the width.
inline std::string LevelLines(int id, const std::vector<std::string>& rows) {
    std::size_t width = 0;
    for (const auto& row : rows) {
        width = std::max(width, row.size());
    }
    std::string text = "    <Level Id=\"L" + std::to_string(id) + "\" Width=\"" + std::to_string(width) +
                       "\" Height=\"" + std::to_string(rows.size()) + "\">\r\n";
    for (const auto& row : rows) {
        text += "      <L>" + row + "</L>\r\n";
    }
    text += "    </Level>\r\n";
    return text;
}

// A whole level-set file in the shape the reader expects.
inline std::string SetFile(const std::string& title, const std::string& author,
                           const std::vector<std::vector<std::string>>& levels) {
    std::string text = std::string(levels::kLevelSetHeader) + "\r\n";
    text += "<BallpushLevels>\r\n";
    text += "  <Title>" + title + "</Title>\r\n";
    text += "  <Description>made for the tests</Description>\r\n";
    text += "  <LevelCollection Copyright=\"" + author + "\" MaxWidth=\"40\" MaxHeight=\"40\">\r\n";
    int id = 1;
    for (const auto& rows : levels) {
        text += LevelLines(id++, rows);
    }
    text += "  </LevelCollection>\r\n</BallpushLevels>\r\n";
    return text;
}

// A board from rows of level characters; '_' is floor placed even where the inside-floor rule would not
// mark it (next to the grid's edge).
inline kernel::Board BoardFromRows(const std::vector<std::string>& rows) {
    std::int32_t width = 0;
    for (const std::string& row : rows) {
        width = std::max(width, static_cast<std::int32_t>(row.size()));
    }
    kernel::Board board;
    kernel::PlaceRows(board, width, static_cast<std::int32_t>(rows.size()), rows);
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (std::size_t x = 0; x < rows[y].size(); ++x) {
            if (rows[y][x] == '_') {
                board.SetCode({static_cast<std::int32_t>(x) + 1, static_cast<std::int32_t>(y) + 1},
                              kernel::CellCode::EmptyFloor);
            }
        }
    }
    kernel::MarkInsideFloor(board);  // the forced floor counts as something for the cells beside it
    return board;
}

// A game on a board given as rows, open for play, with a recording host.
struct BoardGame {
    RecordingHost host;
    core::Game game{host, "/nonexistent/"};

    explicit BoardGame(const std::vector<std::string>& rows) {
        game.board = BoardFromRows(rows);
        game.state.playAllowed = true;
        game.state.levelLoaded = true;
    }
};

}  // namespace bp::testing
