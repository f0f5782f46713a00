// The keeper's area after one push or pull, found from the area before it, must name the same area as a
// full walk of the room: over random rooms with pillars (cells that cut an area in two) and keepers in
// one-way gaps of the bottom wall.
#include <gtest/gtest.h>

#include "solver/KeeperArea.h"
#include "solver/Positions.h"

namespace bp::solver {
namespace {

struct Layout {
    std::vector<std::uint32_t> ball = std::vector<std::uint32_t>(kCellCount, 0);
    std::uint32_t stamp = 1;
    void Move(int from, int to) {
        ball[static_cast<std::size_t>(from)] = 0;
        ball[static_cast<std::size_t>(to)] = stamp;
    }
    bool IsBall(int cell) const { return ball[static_cast<std::size_t>(cell)] == stamp; }
};

int FullWalk(const PushGraph& graph, int keeper, const Layout& layout) {
    std::vector<std::uint32_t> mark(kCellCount, 0);
    std::vector<int> queue;
    return FloodKeeper(graph, keeper, layout.ball, layout.stamp, mark, 1, queue);
}

TEST(KeeperAreaTest, AreaAfterEveryPushAndPullMatchesAFullWalk) {
    int pushes = 0;
    int pulls = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        const std::vector<std::string> rows = testing::RandomRoom(seed, 3);
        if (rows.empty()) {
            continue;
        }
        const PushGraph graph(testing::Position(rows));
        Layout layout;
        for (int cell : graph.puzzle().balls) {
            layout.ball[static_cast<std::size_t>(cell)] = layout.stamp;
        }
        KeeperArea area(graph);
        area.Walk(graph.puzzle().keeper, layout.ball, layout.stamp);
        // The ball goes from `ball` to `to` and the keeper ends on `keeper`; then all is put back.
        const auto check = [&](const char* what, int ball, int to, int keeper) {
            layout.Move(ball, to);
            EXPECT_EQ(area.SmallestAfter(to, ball, keeper, layout.ball, layout.stamp),
                      FullWalk(graph, keeper, layout))
                << what << ", seed " << seed << ", ball " << ball << " to " << to;
            layout.Move(to, ball);
        };
        for (int ball : graph.puzzle().balls) {
            for (int d = 0; d < 4; ++d) {
                const int offset = Offset(kDirections[static_cast<std::size_t>(d)]);
                const int stand = ball - offset;
                if (stand < 0 || !area.Contains(stand) || graph.StepTo(stand, d) != ball) {
                    continue;
                }
                const int to = graph.StepTo(ball, d);
                if (to >= 0 && !layout.IsBall(to) && graph.PushAllowed(stand, d)) {
                    check("push", ball, to, ball);
                    ++pushes;
                }
                const int back = stand - offset;
                if (back >= 0 && graph.IsFloor(back) && !layout.IsBall(back) &&
                    graph.StepTo(back, d) == stand) {
                    check("pull", ball, stand, back);
                    ++pulls;
                }
            }
        }
    }
    // The rooms must have offered both kinds of move many times for the comparison to mean anything.
    EXPECT_GT(pushes, 200);
    EXPECT_GT(pulls, 200);
}

}  // namespace
}  // namespace bp::solver
