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
#include "levels/ParFile.h"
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
    Board startBoard;  // the level in play as it stood when it was started
    GameState state;
    players::Settings settings;
    levels::LevelSet levelSet;
    players::PlayerRegistry registry;
    players::BestResults records;  // the registered players' best results

    // The set file and the par file last read, kept until they change on disk: a level start, a solve
    // and the records view read each file once per change.
    mutable levels::SetFileCache setFileCache;
    mutable levels::ParCache parCache;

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
        // The push count when the replay began: a step counts its push before it is put back, and a
        // close handled inside that step must store this, not the replay's push.
        std::int32_t pushesBefore = 0;
    };
    Replay replay;

    // A level played on its own, not read from a set file (a pasted or opened one): the board as it
    // stands at its start, its title and author for the status bar, and its par when one is known. While
    // it is set, restarting the level starts this board again; starting a level of a set drops it.
    struct LooseLevel {
        Board board;
        std::string title;
        std::string author;
        std::optional<levels::Par> par;
    };
    std::optional<LooseLevel> loose;
};

}  // namespace bp::core
