// The arrow keys, the click-walk, the ball drag and the solver must agree on every move: at every cell
// and in every direction, also where floor touches the last row and the last column, where the keys'
// bounds are lopsided (a step may reach column W but never row H).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Moves.h"
#include "core/PushRoute.h"
#include "core/TestSupport.h"
#include "core/Walk.h"
#include "kernel/CellIndex.h"
#include "solver/BoardPuzzle.h"
#include "solver/PushGraph.h"

namespace bp::core {
namespace {

// '_' is floor even at the grid's edge, where the inside-floor rule would leave it outside.
const std::vector<std::vector<std::string>> kEdgeBoards{
    {
        "######_",
        "#   #__",
        "# $   _",
        "#  .$ _",
        "#_ .  _",
        "_______",
    },
    {
        "#####",
        "#  $_",
        "# $._",
        "#. $_",
        "__$._",
    },
    {
        "____",
        "_$._",
        "_.$_",
        "____",
    },
};

Board WithKeeperAt(Board board, CellPos keeper) {
    board.SetCode(keeper, CellCode::Keeper);
    board.keeper = keeper;
    return board;
}

std::vector<CellPos> Cells(const Board& board, bool (*wanted)(CellCode)) {
    std::vector<CellPos> cells;
    for (std::int32_t y = 1; y <= board.height; ++y) {
        for (std::int32_t x = 1; x <= board.width; ++x) {
            if (wanted(board.Code({x, y}))) {
                cells.push_back({x, y});
            }
        }
    }
    return cells;
}

// One arrow key on a bare board: the move the keys allow, carried out, or false when refused or when its
// push does not match the one wanted.
bool KeyStep(Board& board, Direction direction, std::optional<bool> wantPush = std::nullopt) {
    const MoveCheck check = CanMove(board, direction);
    if (!check.allowed || (wantPush && *wantPush != check.push)) {
        return false;
    }
    const CellPos k = board.keeper;
    const CellPos next = Neighbour(k, direction);
    if (check.push) {
        board.SetCode(Neighbour(k, direction, 2), CellCode::Ball);
    }
    board.SetCode(next, CellCode::Keeper);
    board.SetCode(k, board.VacatedCode(k));
    board.keeper = next;
    return true;
}

// The cells the keeper reaches with plain arrow-key steps.
std::vector<CellPos> KeyReach(const Board& board) {
    std::vector<CellPos> reached{board.keeper};
    for (std::size_t i = 0; i < reached.size(); ++i) {
        for (Direction d : kernel::kDirections) {
            Board probe = WithKeeperAt(board, reached[i]);
            probe.SetCode(board.keeper, board.VacatedCode(board.keeper));
            const MoveCheck check = CanMove(probe, d);
            const CellPos next = Neighbour(reached[i], d);
            if (check.allowed && !check.push &&
                std::find(reached.begin(), reached.end(), next) == reached.end()) {
                reached.push_back(next);
            }
        }
    }
    return reached;
}

std::string Where(std::size_t boardIndex, CellPos keeper, const char* what) {
    return "board " + std::to_string(boardIndex) + ", keeper " + std::to_string(keeper.x) + "," +
           std::to_string(keeper.y) + ": " + what;
}

TEST(RulesAgreement, KeysWalkDragAndSolverAgreeAtEveryCellAndDirection) {
    for (std::size_t b = 0; b < kEdgeBoards.size(); ++b) {
        const Board bare = testing::BoardFromRows(kEdgeBoards[b]);
        const std::vector<CellPos> freeCells = Cells(bare, [](CellCode c) { return IsFree(c); });
        ASSERT_FALSE(freeCells.empty());
        for (CellPos k : freeCells) {
            const Board board = WithKeeperAt(bare, k);
            const solver::PushGraph graph(solver::PuzzleOf(board));
            const int kc = kernel::CellIndex(k);
            for (Direction d : kernel::kDirections) {
                const MoveCheck key = CanMove(board, d);
                // The solver's tables: a plain step, or a push whose ball lands on empty floor.
                const auto di = static_cast<int>(kernel::IndexOf(d));
                const int next = graph.StepTo(kc, di);
                const bool nextIsBall = next >= 0 && board.Code(kernel::CellPosOf(next)) == CellCode::Ball;
                const int beyond = nextIsBall ? graph.StepTo(next, di) : -1;
                const bool solverStep = next >= 0 && !nextIsBall;
                const bool solverPush = nextIsBall && graph.PushAllowed(kc, di) && beyond >= 0 &&
                                        board.Code(kernel::CellPosOf(beyond)) != CellCode::Ball;
                EXPECT_EQ(key.allowed && !key.push, solverStep) << Where(b, k, "step") << " dir " << di;
                EXPECT_EQ(key.allowed && key.push, solverPush) << Where(b, k, "push") << " dir " << di;

                // The drag of the ball in front: one push when the keys allow it; any other route it
                // finds must be one the keys can play.
                const CellPos ball = Neighbour(k, d);
                if (bare.InLevel(ball) && board.Code(ball) == CellCode::Ball) {
                    const CellPos target = Neighbour(ball, d);
                    const auto route = FindPushRoute(board, ball, target);
                    if (key.allowed && key.push) {
                        ASSERT_TRUE(route.has_value()) << Where(b, k, "drag") << " dir " << di;
                        EXPECT_EQ(*route, std::vector<Direction>{d}) << Where(b, k, "drag") << " dir " << di;
                    }
                    if (route) {
                        Board played = board;
                        for (Direction step : *route) {
                            ASSERT_TRUE(KeyStep(played, step)) << Where(b, k, "drag replay") << " dir " << di;
                        }
                        EXPECT_EQ(played.Code(target), CellCode::Ball) << Where(b, k, "drag target");
                    }
                }
            }

            // The walk reaches exactly the cells the keys reach, along steps the keys allow.
            const std::vector<CellPos> reach = KeyReach(board);
            for (CellPos t : freeCells) {
                if (t == k) {
                    continue;
                }
                const RouteSearch search = FindRoute(board, k, t, [] { return true; });
                const bool keysReach = std::find(reach.begin(), reach.end(), t) != reach.end();
                EXPECT_EQ(search.result == RouteSearch::Result::Found, keysReach)
                    << Where(b, k, "walk to ") << t.x << "," << t.y;
                Board walked = board;
                CellPos previous = k;
                for (CellPos cell : search.route) {
                    ASSERT_TRUE(KeyStep(walked, kernel::DirectionBetween(previous, cell), false))
                        << Where(b, k, "walk replay to ") << t.x << "," << t.y;
                    previous = cell;
                }
            }
        }
    }
}

}  // namespace
}  // namespace bp::core
