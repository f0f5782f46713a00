// Everything the rules work on, bundled for one run: the board and game state, the settings, the level
// set in play, the player registry, where the board sits on screen, and the host that draws and sounds.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "core/Host.h"
#include "core/KernelNames.h"
#include "core/Placement.h"
#include "levels/LevelReader.h"
#include "levels/Par.h"
#include "players/BestResults.h"
#include "players/DataFolders.h"
#include "players/PlayerRegistry.h"
#include "players/Settings.h"

namespace bp::core {

struct Game {
    // programFolder ends in '/'; the level sets and data files are found under it.
    Game(Host& gameHost, std::string programFolder)
        : Game(gameHost, players::DataFolders(std::move(programFolder))) {}
    // The shipped content and the player's own folder; the data files are written in the latter.
    Game(Host& gameHost, players::DataFolders dataFolders)
        : host(gameHost), folders(std::move(dataFolders)), settings(folders) {
        registry.filePath = folders.WritableFile("Players.dat");
        records.filePath = folders.WritableFile("Records.dat");
    }

    Host& host;
    // Every path the game builds goes through here: data files, level sets, skins, music and help.
    players::DataFolders folders;

    Board board;
    GameState state;
    players::Settings settings;
    levels::LevelSet levelSet;
    players::PlayerRegistry registry;
    players::BestResults records;  // the registered players' best results

    // The date a solve is recorded with (yyyymmdd); the local date when empty. Tests fix it.
    std::function<std::int32_t()> Today;

    BoardPlacement placement;
    PixelPos boardArea = kDefaultBoardArea;  // the skin may move it

    // Increased by every level start. A walk or move that lets events run compares it afterwards, so that
    // it never goes on over a board that a command replaced meanwhile.
    std::uint64_t levelStarts = 0;

    // A registered player playing an already solved level again: where the player really is, to go back
    // there afterwards. Such a visit counts nothing in the player's totals.
    struct Revisit {
        std::string player;
        std::int32_t level = 0;
        std::int32_t moveCount = 0;
        std::int32_t pushCount = 0;
        std::int32_t ballsInserted = 0;
    };
    std::optional<Revisit> revisit;

    // A replay of a best line: running while it plays, stopRequested set by any key or click.
    struct Replay {
        bool running = false;
        bool stopRequested = false;
    };
    Replay replay;

    // A level played outside any set: the editor's test play or a fresh generated puzzle. Restarting
    // places its start again; solving it shows the banner with its par and records nothing. Taking up a
    // set (StartLevel with the header) ends it.
    struct SetlessLevel {
        Board start;
        std::optional<levels::Par> par;
    };
    std::optional<SetlessLevel> setless;
};

}  // namespace bp::core
