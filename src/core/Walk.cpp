// Route search and the walk along the route.
#include "core/Walk.h"

#include "core/Journal.h"
#include "core/MoveGuard.h"
#include "core/Moves.h"

namespace bp::core {

namespace {

// Cells count from 1 and the arrays from 0, with x as the outer index. Nothing is checked here, so
// callers test InLevel first.
std::int32_t& DistanceAt(DistanceGrid& grid, CellPos p) {
    return grid[static_cast<std::size_t>(p.x - 1)][static_cast<std::size_t>(p.y - 1)];
}

// Everything begins as blocked and only free cells of the level become unreached. The flood enters
// unreached cells alone, so walls and the grid beyond the level need no test of their own.
DistanceGrid InitialDistances(const Board& board) {
    DistanceGrid grid;
    for (auto& column : grid) {
        column.fill(kDistanceBlocked);
    }
    for (std::int32_t x = 1; x <= board.width; ++x) {
        for (std::int32_t y = 1; y <= board.height; ++y) {
            if (IsFree(board.Code({x, y}))) {
                DistanceAt(grid, {x, y}) = kDistanceUnreached;
            }
        }
    }
    return grid;
}

// The order of the flood's neighbours does not change any distance; the walk-back order below is the
// one that decides the route.
constexpr std::array<Direction, 4> kWalkBackOrder{Direction::Right, Direction::Left, Direction::Up,
                                                  Direction::Down};

// Needs a target the flood has reached at distance 1 or more, as an empty route has no last
// element to fill. FindRoute calls it only then.
std::vector<CellPos> WalkBack(const Board& board, DistanceGrid& grid, CellPos target) {
    const std::int32_t length = DistanceAt(grid, target);
    std::vector<CellPos> route(static_cast<std::size_t>(length));
    route.back() = target;
    // For a target at distance 3, route[2] is the target, k = 2 fills route[1] with a neighbour at
    // distance 2, and k = 1 fills route[0]. The start, at distance 0, is left out.
    for (std::int32_t k = length - 1; k >= 1; --k) {
        const CellPos from = route[static_cast<std::size_t>(k)];
        for (Direction direction : kWalkBackOrder) {
            const CellPos candidate = Neighbour(from, direction);
            // The step is tested forwards, from candidate to the cell already chosen, because that
            // is how the flood tested it and how the keeper will take it.
            if (board.InLevel(candidate) && DistanceAt(grid, candidate) == k &&
                kernel::StepInBounds(candidate, kernel::DirectionBetween(candidate, from), board.width,
                                     board.height)) {
                route[static_cast<std::size_t>(k - 1)] = candidate;
                break;
            }
        }
    }
    return route;
}

}  // namespace

RouteSearch FindRoute(const Board& board, CellPos start, CellPos target,
                      const std::function<bool()>& afterWave) {
    RouteSearch search;
    search.distance = InitialDistances(board);
    DistanceGrid& grid = search.distance;
    // The start is marked even if its own cell is not free. Since it is then no longer unreached,
    // a target equal to the start is not found and ends as Unreachable.
    DistanceAt(grid, start) = 0;

    // One wave per distance: the cells of the current wave hand distance d + 1 to their unreached
    // neighbours, which form the next wave.
    std::vector<CellPos> wave{start};
    std::vector<CellPos> next;
    bool found = false;
    for (std::int32_t d = 0; !wave.empty(); ++d) {
        next.clear();
        for (CellPos cell : wave) {
            for (Direction direction : {Direction::Right, Direction::Left, Direction::Down, Direction::Up}) {
                // The walk takes only steps the arrow keys could take, so it never reaches a cell
                // (the last row) that the keys cannot.
                if (!kernel::StepInBounds(cell, direction, board.width, board.height)) {
                    continue;
                }
                const CellPos n = Neighbour(cell, direction);
                if (board.InLevel(n) && DistanceAt(grid, n) == kDistanceUnreached) {
                    // Marking a cell when it is discovered keeps it from joining the next wave
                    // twice, and the first distance it gets is the shortest.
                    DistanceAt(grid, n) = d + 1;
                    next.push_back(n);
                    found = found || n == target;
                }
            }
        }
        // Asked before found is looked at, so a stop wins even in the wave that reached the
        // target.
        if (!afterWave()) {
            search.result = RouteSearch::Result::Stopped;
            return search;
        }
        if (found) {
            break;
        }
        wave.swap(next);
    }
    if (!found) {
        search.result = RouteSearch::Result::Unreachable;
        return search;
    }
    search.result = RouteSearch::Result::Found;
    search.route = WalkBack(board, grid, target);
    return search;
}

void WalkTo(Game& game, PixelPos pixel) {
    Board& board = game.board;
    const CellPos target = CellAtPixel(game.placement, pixel);
    if (!board.InLevel(target) || !IsFree(board.Code(target)) || !board.InLevel(board.keeper)) {
        return;
    }
    const std::uint64_t levelStart = game.levelStarts;
    // The count of level starts shows whether a command run by ProcessMessages has put another
    // game on the board, even one with the same level number.
    const auto boardStillInPlay = [&] { return game.levelStarts == levelStart && !game.host.Ending(); };

    const CellPos start = board.keeper;
    const RouteSearch search = FindRoute(board, start, target, [&] {
        game.host.ProcessMessages();
        return boardStillInPlay();
    });
    // A stopped search leaves silently. The board may belong to a new game by now, so neither the
    // sound nor the steps may follow.
    if (search.result == RouteSearch::Result::Stopped) {
        return;
    }
    if (search.result == RouteSearch::Result::Unreachable) {
        game.host.PlayCue(Cue::Blond);
        return;
    }

    // The route does not hold the start, so the first direction is taken from the keeper's cell.
    CellPos previous = start;
    for (CellPos cell : search.route) {
        if (!boardStillInPlay()) {
            return;
        }
        // The route crosses only free cells, so no step is a push.
        MoveKeeper(game, kernel::DirectionBetween(previous, cell), false);
        AppendJournal(game.state);
        game.host.ProcessMessages();
        game.host.Sleep(kWalkStepPause);
        previous = cell;
    }
}

void BoardPress(Game& game, PixelPos pixel) {
    if (!game.state.playAllowed || game.state.moveInProgress) {
        return;
    }
    // Held until the walk returns. The walk lets events run, and a second press arriving then
    // finds moveInProgress set and is ignored.
    MoveGuard guard(game.state);
    WalkTo(game, pixel);
}

}  // namespace bp::core
