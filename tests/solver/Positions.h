// Positions for the solver's tests: written as level rows and placed by the kernel's text grid, drawn
// at random from a seed, and solved the slow, obvious way for comparison.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "kernel/TextGrid.h"
#include "solver/BoardPuzzle.h"
#include "solver/PushGraph.h"

namespace bp::solver::testing {

inline Puzzle Position(const std::vector<std::string>& rows) {
    int width = 0;
    for (const std::string& row : rows) {
        width = std::max(width, static_cast<int>(row.size()));
    }
    kernel::Board board;
    kernel::PlaceRows(board, width, static_cast<int>(rows.size()), rows);
    return PuzzleOf(board);
}

// A small walled room with scattered pillars, the keeper, `balls` balls and as many holes, drawn from
// `seed`. Now and then the keeper starts in a gap of the bottom wall, on the last row, which the game
// lets it leave but never enter again.
inline std::vector<std::string> RandomRoom(std::uint32_t seed, int balls) {
    std::mt19937 random(seed);
    const auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };
    const std::size_t width = 6 + pick(4);
    const std::size_t height = 6 + pick(3);
    std::vector<std::string> rows(height, std::string(width, '#'));
    std::vector<std::pair<std::size_t, std::size_t>> free;
    for (std::size_t y = 1; y + 1 < height; ++y) {
        for (std::size_t x = 1; x + 1 < width; ++x) {
            if (pick(8) != 0) {
                rows[y][x] = ' ';
                free.emplace_back(x, y);
            }
        }
    }
    if (free.size() < static_cast<std::size_t>(2 * balls + 1)) {
        return {};
    }
    const auto take = [&]() {
        const std::size_t i = pick(free.size());
        const auto cell = free[i];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
        return cell;
    };
    const auto [keeperX, keeperY] = take();
    if (pick(4) == 0 && rows[height - 2][keeperX] == ' ') {
        rows[height - 1][keeperX] = '@';
    } else {
        rows[keeperY][keeperX] = '@';
    }
    for (int i = 0; i < balls; ++i) {
        const auto [x, y] = take();
        rows[y][x] = '$';
    }
    for (int i = 0; i < balls; ++i) {
        // A hole may fall under a ball that is already there.
        const std::size_t at = pick(free.size() + 1);
        if (at == free.size()) {
            for (std::string& row : rows) {
                const auto ball = row.find('$');
                if (ball != std::string::npos) {
                    row[ball] = '*';
                    break;
                }
            }
            continue;
        }
        const auto [x, y] = free[at];
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(at));
        rows[y][x] = '.';
    }
    return rows;
}

// The fewest pushes that solve the position, found by a breadth-first search over every ball placement
// and keeper cell, one step at a time, with nothing but the move tables; -1 when none. Only for tiny
// rooms with a ball or two: it keeps a number for every placement.
inline int FewestPushesByBruteForce(const PushGraph& graph) {
    const Puzzle& puzzle = graph.puzzle();
    const std::vector<int>& floor = graph.FloorCells();
    const auto cells = static_cast<std::size_t>(floor.size());
    std::vector<std::size_t> index(kCellCount, 0);
    for (std::size_t i = 0; i < cells; ++i) {
        index[static_cast<std::size_t>(floor[i])] = i;
    }
    // A placement is the keeper's cell and the sorted ball cells, numbered densely over the floor.
    const std::size_t count = puzzle.balls.size();
    const auto pack = [&](int keeper, const std::vector<int>& balls) {
        std::size_t key = index[static_cast<std::size_t>(keeper)];
        for (int ball : balls) {
            key = key * cells + index[static_cast<std::size_t>(ball)];
        }
        return key;
    };
    const auto unpack = [&](std::size_t key, std::vector<int>& balls) {
        for (std::size_t i = count; i-- > 0;) {
            balls[i] = floor[key % cells];
            key /= cells;
        }
        return floor[key];
    };
    std::size_t placements = cells;
    for (std::size_t i = 0; i < count; ++i) {
        placements *= cells;
    }
    std::vector<int> pushes(placements, -1);
    std::deque<std::size_t> open;  // a push costs one, a step nothing: steps go to the front
    const std::size_t start = pack(puzzle.keeper, puzzle.balls);
    pushes[start] = 0;
    open.push_back(start);
    const int holes = puzzle.HoleCount();
    const auto solved = [&](const std::vector<int>& balls) {
        return std::count_if(balls.begin(), balls.end(), [&](int cell) {
                   return puzzle.hole[static_cast<std::size_t>(cell)] != 0;
               }) == holes;
    };
    std::vector<int> balls(count);
    std::vector<int> after(count);
    while (!open.empty()) {
        const std::size_t key = open.front();
        open.pop_front();
        const int done = pushes[key];
        const int keeper = unpack(key, balls);
        if (solved(balls)) {
            return done;
        }
        for (int d = 0; d < 4; ++d) {
            const int next = graph.StepTo(keeper, d);
            if (next < 0) {
                continue;
            }
            after = balls;
            int cost = 0;
            const auto ball = std::find(after.begin(), after.end(), next);
            if (ball != after.end()) {
                const int to = graph.StepTo(next, d);
                if (to < 0 || !graph.PushAllowed(keeper, d) ||
                    std::find(after.begin(), after.end(), to) != after.end()) {
                    continue;
                }
                *ball = to;
                std::sort(after.begin(), after.end());
                cost = 1;
            }
            const std::size_t reached = pack(next, after);
            if (pushes[reached] >= 0 && pushes[reached] <= done + cost) {
                continue;
            }
            pushes[reached] = done + cost;
            if (cost == 0) {
                open.push_front(reached);
            } else {
                open.push_back(reached);
            }
        }
    }
    return -1;
}

}  // namespace bp::solver::testing
