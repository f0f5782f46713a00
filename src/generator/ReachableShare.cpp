// Forward over every reachable position, then backward from the solved ones.
#include "generator/ReachableShare.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "solver/StateTable.h"

namespace bp::generator {

SolvableShare CountSolvableShare(PositionSpace& space, const Position& start, std::size_t maxPositions) {
    const std::size_t width = start.balls.size() + 1;
    StateTable table(width);
    std::vector<Position> positions;
    std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;  // (after, before)
    table.Insert(space.Key(start).data());
    positions.push_back(start);
    SolvableShare share;
    share.complete = true;
    for (std::size_t id = 0; id < positions.size(); ++id) {
        const Position position = positions[id];
        if (space.Solved(position)) {
            continue;
        }
        // Only pushes a player could make without seeing at once that they lose: none onto a cell from
        // which no hole can be reached, none that freezes a ball off a hole.
        const std::vector<OfferedPush> offered = space.Offered(position, true);
        for (const OfferedPush& push : offered) {
            Position next = PositionSpace::Apply(position, push);
            if (space.Freezes(next, push.to)) {
                continue;
            }
            const auto [nextId, isNew] = table.Insert(space.KeyAfterPush(next, push).data());
            if (isNew) {
                positions.push_back(std::move(next));
            }
            edges.emplace_back(nextId, static_cast<std::uint32_t>(id));
        }
        if (positions.size() > maxPositions) {
            share.complete = false;
            break;
        }
    }
    // Backwards from the solved positions along the edges, grouped by their later end.
    const std::size_t count = positions.size();
    std::vector<std::uint32_t> first(count + 1, 0);
    for (const auto& edge : edges) {
        ++first[edge.first + 1];
    }
    for (std::size_t i = 0; i < count; ++i) {
        first[i + 1] += first[i];
    }
    std::vector<std::uint32_t> before(edges.size());
    std::vector<std::uint32_t> fill(first.begin(), first.end() - 1);
    for (const auto& edge : edges) {
        before[fill[edge.first]++] = edge.second;
    }
    std::vector<std::uint8_t> solvable(count, 0);
    std::vector<std::uint32_t> queue;
    for (std::uint32_t id = 0; id < count; ++id) {
        if (space.Solved(positions[id])) {
            solvable[id] = 1;
            queue.push_back(id);
        }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const std::uint32_t id = queue[head];
        for (std::uint32_t e = first[id]; e < first[id + 1]; ++e) {
            if (!solvable[before[e]]) {
                solvable[before[e]] = 1;
                queue.push_back(before[e]);
            }
        }
    }
    share.reachable = count;
    share.solvable = queue.size();
    return share;
}

}  // namespace bp::generator
