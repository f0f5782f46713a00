// Benchmarks of the rules on 40 x 40 boards: one arrow-key move, the route search over a winding maze,
// and a whole walk with a host that does nothing (its 50 ms pauses cost nothing here).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/Game.h"
#include "core/Moves.h"
#include "core/Walk.h"
#include "kernel/InsideFloor.h"
#include "levels/LevelReader.h"

namespace {

using namespace bp::core;

// Turns text rows into a board: '#' is a wall, '@' the keeper, '.' an empty hole, and any other
// character leaves the cell as the new board has it. Needs at least one row, and no row shorter
// than the first, which sets the width. Rows count from 0 and cells from 1, so rows[20][20]
// becomes cell (21, 21).
Board BoardFrom(const std::vector<std::string>& rows) {
    Board board;
    board.height = static_cast<std::int32_t>(rows.size());
    board.width = static_cast<std::int32_t>(rows.front().size());
    for (std::int32_t y = 1; y <= board.height; ++y) {
        for (std::int32_t x = 1; x <= board.width; ++x) {
            const char c = rows[static_cast<std::size_t>(y - 1)][static_cast<std::size_t>(x - 1)];
            Cell& cell = board.At({x, y});
            if (c == '#') {
                cell = {0, CellCode::Wall};
            } else if (c == '@') {
                cell = {0, CellCode::Keeper};
                // The keeper is held twice, as a cell code and as a position, and the two must
                // agree.
                board.keeper = {x, y};
            } else if (c == '.') {
                cell = {1, CellCode::EmptyHole};
            }
        }
    }
    // Comes last, when the walls and the keeper are in place.
    bp::kernel::MarkInsideFloor(board);
    return board;
}

// An open 40 x 40 room with one unfilled hole, so no move ever solves it.
std::vector<std::string> OpenRoom() {
    std::vector<std::string> rows(40, "#" + std::string(38, ' ') + "#");
    rows.front() = rows.back() = std::string(40, '#');
    rows[20][20] = '@';
    // Cell (39, 39), the inner corner; with no ball in the room nothing can fill it.
    rows[38][38] = '.';
    return rows;
}

// Corridors in every other row, joined at alternating ends: the far corner is 702 steps away.
std::vector<std::string> Serpentine() {
    std::vector<std::string> rows(40, std::string(40, '#'));
    for (std::size_t y = 1; y < 39; y += 2) {
        for (std::size_t x = 1; x < 39; ++x) {
            rows[y][x] = ' ';
        }
        // Row 1 opens downwards at column 38, row 3 at column 1, and so on; row 37 is the last
        // corridor and gets no opening. Reaching its near end takes 18 corridors of 37 steps plus
        // 18 joins of 2, which makes 702.
        if (y + 2 < 39) {
            rows[y + 1][(y / 2) % 2 == 0 ? 38 : 1] = ' ';
        }
    }
    rows[1][1] = '@';
    return rows;
}

void BM_KeyMove(benchmark::State& state) {
    NullHost host;
    Game game(host, "/nonexistent/");
    game.board = BoardFrom(OpenRoom());
    game.state.playAllowed = true;
    Direction direction = Direction::Right;
    for (auto _ : state) {
        // Right and left alternate, so the keeper swaps between two free cells in mid-room and
        // never meets a wall.
        KeyMove(game, direction);
        direction = direction == Direction::Right ? Direction::Left : Direction::Right;
        // Keeps the journal from growing with the iteration count; entries and count are reset
        // together, off the clock.
        if (game.state.journalCount > 100000) {
            state.PauseTiming();
            game.state.journal.clear();
            game.state.journalCount = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(game.state.moveCount);
}
BENCHMARK(BM_KeyMove);

void BM_FindRouteSerpentine(benchmark::State& state) {
    const Board board = BoardFrom(Serpentine());
    for (auto _ : state) {
        // From the keeper's cell to the start of the last corridor, the full 702 steps.
        RouteSearch search = FindRoute(board, {2, 2}, {2, 38}, [] { return true; });
        benchmark::DoNotOptimize(search.route.data());
    }
}
BENCHMARK(BM_FindRouteSerpentine)->Unit(benchmark::kMicrosecond);

void BM_WalkToSerpentine(benchmark::State& state) {
    NullHost host;
    Game game(host, "/nonexistent/");
    const Board start = BoardFrom(Serpentine());
    game.placement = {15, {0, 0}};
    const PixelPos target{15 * 1 + 7, 15 * 37 + 7};  // cell (2, 38)
    for (auto _ : state) {
        state.PauseTiming();
        // The walk moves the keeper, so each iteration needs the starting board again; otherwise
        // the next walk would begin at its own target.
        game.board = start;
        game.state.journal.clear();
        game.state.journalCount = 0;
        state.ResumeTiming();
        WalkTo(game, target);
    }
    benchmark::DoNotOptimize(game.board.keeper);
}
BENCHMARK(BM_WalkToSerpentine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
