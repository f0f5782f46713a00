// The push-route search: a cheapest-first search over (ball cell, side the keeper pushes from), where a
// push costs one push and one move and changing sides costs the keeper's walk around the balls.
#include "core/PushRoute.h"

#include <array>
#include <cstdint>
#include <limits>
#include <queue>
#include <tuple>

#include "core/MoveGuard.h"
#include "core/Walk.h"
#include "kernel/CellIndex.h"

namespace bp::core {

namespace {

using kernel::kDirections;
using kernel::Opposite;
constexpr std::int32_t kNone = -1;
constexpr std::int32_t kCells = kernel::kCellCount;

std::int32_t IndexOf(CellPos p) {
    return kernel::CellIndex(p);
}
CellPos CellOf(std::int32_t index) {
    return kernel::CellPosOf(index);
}

// The cost of a route so far: pushes first, then moves.
struct Cost {
    std::int32_t pushes = std::numeric_limits<std::int32_t>::max();
    std::int32_t moves = 0;
    friend bool operator<(Cost a, Cost b) {
        return std::tie(a.pushes, a.moves) < std::tie(b.pushes, b.moves);
    }
    friend bool operator>(Cost a, Cost b) { return b < a; }
};

// Keeper walks around the other balls and the moved one: a flood with the arrow keys' step bounds,
// keeping the way back to reconstruct the steps. The steps the walls, the bounds and the fixed balls allow
// are worked out once; only the moved ball changes between floods.
class KeeperWalks {
  public:
    // `fixed` holds the walls and the balls that stay; the moved ball and the keeper are not on it.
    explicit KeeperWalks(const Board& fixed) {
        for (std::int32_t index = 0; index < kCells; ++index) {
            const CellPos cell = CellOf(index);
            for (std::size_t d = 0; d < 4; ++d) {
                const MoveCheck check = kernel::CheckMove(fixed, cell, kDirections[d]);
                open_[static_cast<std::size_t>(index)][d] = check.allowed && !check.push;
            }
        }
    }

    // Distances from `from` with the moved ball on `ball`, far enough to reach every cell of `wanted`
    // that can be reached (the flood stops once they all are).
    void Flood(CellPos from, CellPos ball, const std::vector<CellPos>& wanted) {
        ++stamp_;
        queue_.clear();
        Reach(IndexOf(from), 0, Direction::Left);
        queue_.push_back(IndexOf(from));
        const std::int32_t blocked = IndexOf(ball);
        std::size_t missing = 0;
        for (CellPos cell : wanted) {
            missing += DistanceTo(cell) == kNone ? 1 : 0;
        }
        for (std::size_t head = 0; head < queue_.size() && missing > 0; ++head) {
            const std::int32_t index = queue_[head];
            const std::int32_t d = distance_[static_cast<std::size_t>(index)];
            const CellPos cell = CellOf(index);
            for (std::size_t k = 0; k < 4; ++k) {
                if (!open_[static_cast<std::size_t>(index)][k]) {
                    continue;
                }
                const std::int32_t next = IndexOf(Neighbour(cell, kDirections[k]));
                if (next == blocked || Reached(next)) {
                    continue;
                }
                Reach(next, d + 1, kDirections[k]);
                queue_.push_back(next);
                for (CellPos w : wanted) {
                    missing -= IndexOf(w) == next ? 1 : 0;
                }
            }
        }
    }
    std::int32_t DistanceTo(CellPos cell) const {
        if (!Board::InGrid(cell) || !Reached(IndexOf(cell))) {
            return kNone;
        }
        return distance_[static_cast<std::size_t>(IndexOf(cell))];
    }
    // The steps of the flood's route to `cell`, which must be reached.
    std::vector<Direction> StepsTo(CellPos cell) const {
        std::vector<Direction> steps(static_cast<std::size_t>(DistanceTo(cell)));
        for (auto k = steps.size(); k > 0; --k) {
            const Direction direction = step_[static_cast<std::size_t>(IndexOf(cell))];
            steps[k - 1] = direction;
            cell = Neighbour(cell, Opposite(direction));
        }
        return steps;
    }

  private:
    bool Reached(std::int32_t index) const { return seen_[static_cast<std::size_t>(index)] == stamp_; }
    void Reach(std::int32_t index, std::int32_t distance, Direction step) {
        seen_[static_cast<std::size_t>(index)] = stamp_;
        distance_[static_cast<std::size_t>(index)] = distance;
        step_[static_cast<std::size_t>(index)] = step;
    }

    std::array<std::array<bool, 4>, kCells> open_{};
    std::array<std::uint32_t, kCells> seen_{};
    std::uint32_t stamp_ = 0;
    std::array<std::int32_t, kCells> distance_{};
    std::array<Direction, kCells> step_{};
    std::vector<std::int32_t> queue_;
};

// A search node: the ball on a cell with the keeper beside it on the side it would push from.
struct Node {
    std::int32_t cell;
    std::size_t side;  // the push direction's index
    std::int32_t Id() const { return cell * 4 + static_cast<std::int32_t>(side); }
};

}  // namespace

std::optional<std::vector<Direction>> FindPushRoute(const Board& board, CellPos ball, CellPos target) {
    if (!board.InLevel(ball) || !board.InLevel(target) || ball == target ||
        board.Code(ball) != CellCode::Ball || !board.InLevel(board.keeper)) {
        return std::nullopt;
    }
    // The scratch board holds the other balls and the walls; the keeper and the moved ball are placed by
    // the search.
    Board scratch = board;
    scratch.SetCode(board.keeper, board.VacatedCode(board.keeper));
    scratch.SetCode(ball, board.VacatedCode(ball));
    if (!IsFree(scratch.Code(target))) {
        return std::nullopt;
    }
    KeeperWalks walks(scratch);

    std::vector<Cost> best(static_cast<std::size_t>(kCells) * 4);
    std::vector<std::int32_t> parent(best.size(), kNone);  // the node before; kNone for a first node
    using Entry = std::pair<Cost, std::int32_t>;
    const auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    const auto offer = [&](std::int32_t id, Cost cost, std::int32_t from) {
        if (cost < best[static_cast<std::size_t>(id)]) {
            best[static_cast<std::size_t>(id)] = cost;
            parent[static_cast<std::size_t>(id)] = from;
            open.push({cost, id});
        }
    };
    const auto placeBall = [&](CellPos cell) { scratch.SetCode(cell, CellCode::Ball); };
    const auto liftBall = [&](CellPos cell) { scratch.SetCode(cell, board.VacatedCode(cell)); };
    // The free cells beside the ball, where the keeper may stand to push it.
    std::vector<CellPos> sides;
    const auto sidesOf = [&](CellPos cell) -> const std::vector<CellPos>& {
        sides.clear();
        for (Direction direction : kDirections) {
            const CellPos side = Neighbour(cell, direction);
            if (board.InLevel(side) && IsFree(scratch.Code(side))) {
                sides.push_back(side);
            }
        }
        return sides;
    };

    placeBall(ball);
    walks.Flood(board.keeper, ball, sidesOf(ball));
    for (std::size_t side = 0; side < 4; ++side) {
        const std::int32_t w = walks.DistanceTo(Neighbour(ball, Opposite(kDirections[side])));
        if (w != kNone) {
            offer(Node{IndexOf(ball), side}.Id(), Cost{0, w}, kNone);
        }
    }
    liftBall(ball);

    std::int32_t reached = kNone;
    std::vector<bool> done(best.size(), false);
    while (!open.empty()) {
        const auto [cost, id] = open.top();
        open.pop();
        if (done[static_cast<std::size_t>(id)]) {
            continue;
        }
        done[static_cast<std::size_t>(id)] = true;
        const Node node{id / 4, static_cast<std::size_t>(id % 4)};
        const CellPos cell = CellOf(node.cell);
        if (cell == target) {
            reached = id;
            break;
        }
        const Direction push = kDirections[node.side];
        const CellPos keeper = Neighbour(cell, Opposite(push));
        placeBall(cell);
        const MoveCheck check = kernel::CheckMove(scratch, keeper, push);
        if (check.allowed && check.push) {
            offer(Node{IndexOf(Neighbour(cell, push)), node.side}.Id(), Cost{cost.pushes + 1, cost.moves + 1},
                  id);
        }
        walks.Flood(keeper, cell, sidesOf(cell));
        for (std::size_t side = 0; side < 4; ++side) {
            const std::int32_t w = walks.DistanceTo(Neighbour(cell, Opposite(kDirections[side])));
            if (side != node.side && w != kNone) {
                offer(Node{node.cell, side}.Id(), Cost{cost.pushes, cost.moves + w}, id);
            }
        }
        liftBall(cell);
    }
    if (reached == kNone) {
        return std::nullopt;
    }

    // Back from the target to the first node, then forwards, turning each hop into steps.
    std::vector<std::int32_t> chain;
    for (std::int32_t id = reached; id != kNone; id = parent[static_cast<std::size_t>(id)]) {
        chain.push_back(id);
    }
    std::vector<Direction> route;
    CellPos keeper = board.keeper;
    CellPos at = ball;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const Node node{*it / 4, static_cast<std::size_t>(*it % 4)};
        const CellPos cell = CellOf(node.cell);
        if (cell != at) {  // a push from the previous node
            const Direction push = kDirections[node.side];
            route.push_back(push);
            keeper = at;
            at = cell;
            continue;
        }
        const CellPos side = Neighbour(cell, Opposite(kDirections[node.side]));
        placeBall(cell);
        walks.Flood(keeper, cell, {side});
        const std::vector<Direction> steps = walks.StepsTo(side);
        liftBall(cell);
        route.insert(route.end(), steps.begin(), steps.end());
        keeper = side;
    }
    return route;
}

void PlayRoute(Game& game, const std::vector<Direction>& route) {
    const std::uint64_t levelStart = game.levelStarts;
    for (std::size_t k = 0; k < route.size(); ++k) {
        if (game.host.Ending() || !MakeKeyMove(game, route[k])) {
            return;
        }
        game.host.ProcessMessages();
        if (game.levelStarts != levelStart || !game.state.playAllowed) {
            return;
        }
        if (k + 1 < route.size()) {
            game.host.Sleep(kWalkStepPause);
        }
    }
}

bool DragBall(Game& game, CellPos ball, CellPos target) {
    if (!game.state.playAllowed || game.state.moveInProgress || ball == target) {
        return false;
    }
    MoveGuard guard(game.state);
    const auto route = FindPushRoute(game.board, ball, target);
    if (!route) {
        if (game.settings.EffectsOn) {
            game.host.PlayCue(Cue::Blond);
        }
        return false;
    }
    PlayRoute(game, *route);
    return true;
}

}  // namespace bp::core
