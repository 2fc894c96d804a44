/*
 * Checks the endgame solver on small random positions against the full-width search and
 * brute-force move counts in brute_force.h. randomEndgame builds each position by shuffling every
 * square, placing the amazons and then filling with arrows all but `empties` squares. The tests
 * compare results, spare-move counts and proof lines, and play games out from solved positions.
 * They also check that closedEndgameWinner answers only when no region holds both colours, and
 * that a capped budget leaves the opening position unknown.
 */
#include <gtest/gtest.h>

#include <random>

#include "brute_force.h"
#include "endgame/board_regions.h"
#include "endgame/closed_endgame.h"
#include "endgame/endgame_solver.h"
#include "model/board_setup.h"
#include "model/move_generation.h"

namespace taravin {
namespace {

// Gathers the moves in the order forEachLegalMove reports them, so a test can look one up with
// std::find or pick one by index.
std::vector<BoardMove> legalMoves(const Board& board, Side side) {
    std::vector<BoardMove> moves;
    forEachLegalMove(board, side, [&](const Square& from, const Square& to, const Square& arrow) {
        moves.push_back(BoardMove{from, to, arrow});
    });
    return moves;
}

// A small board with the amazons and arrows on random squares and `empties` squares left.
std::unique_ptr<Board> randomEndgame(std::mt19937& random, int32_t rows, int32_t columns,
                                     int32_t empties, int32_t amazonsEach) {
    auto board = std::make_unique<Board>(rows, columns);
    std::vector<Square> squares;
    for (int32_t row = 1; row <= rows; ++row) {
        for (int32_t column = 1; column <= columns; ++column) {
            squares.push_back(Square{row, column});
        }
    }
    // Fisher-Yates shuffle from the last index down: each square k swaps with one at an index from
    // 0 to k, so every square can end anywhere.
    for (std::size_t k = squares.size() - 1; k > 0; --k) {
        std::swap(squares[k], squares[random() % (k + 1)]);
    }
    std::size_t next = 0;
    // Amazons alternate colours along the shuffled list. With amazonsEach 2, shuffled squares 0 to
    // 3 get Red, Blue, Red and Blue.
    for (int32_t k = 0; k < 2 * amazonsEach; ++k) {
        board->setContent(squares[next++], k % 2 == 0 ? Content::kRed : Content::kBlue, true);
    }
    // Arrows fill the next squares until only `empties` remain. On 5 x 5 with two amazons each and
    // 8 empties, squares 4 to 16 become arrows: 4 amazons, 13 arrows and 8 empty make 25.
    while (next < squares.size() - static_cast<std::size_t>(empties)) {
        board->setContent(squares[next++], Content::kArrow, true);
    }
    return board;
}

TEST(EndgameSolver, ResultsSpareMovesAndLinesAgreeWithFullWidthSearchOnSmallBoards) {
    std::mt19937 random(6);
    for (int trial = 0; trial < 48; ++trial) {
        // Even trials use 5 x 5 and odd ones 4 x 6. The empties come to 8 or 9 with one amazon a
        // side, and 7 or 8 with two.
        const bool square = trial % 2 == 0;
        const int32_t amazons = 1 + static_cast<int32_t>(random() % 2);
        auto board = randomEndgame(random, square ? 5 : 4, square ? 5 : 6,
                                   9 - amazons + static_cast<int32_t>(random() % 2), amazons);
        // Blue moves on every third trial, so the mover does not follow the board shape.
        const Side mover = trial % 3 == 0 ? Side::kBlue : Side::kRed;
        const EndgameSolution solution = solveEndgame(*board, mover, SolverBudget{});
        Board copy(*board);
        // The line is replayed on `copy` below, so the replay starts from the position the margin
        // was measured on.
        const int32_t margin = testing::fullWidthMargin(copy, mover);
        const bool wins = margin > 0;
        ASSERT_EQ(solution.result, wins ? EndgameResult::kWin : EndgameResult::kLoss)
            << "trial " << trial;
        EXPECT_TRUE(solution.spareMovesKnown) << "trial " << trial;
        // A positive margin is a win with margin - 1 spare moves, and a loss keeps the margin's
        // size. Margin 3 gives 2, and margin -2 gives 2.
        EXPECT_EQ(solution.spareMoves, wins ? margin - 1 : -margin) << "trial " << trial;

        // The line is legal and ends the game as it says, the winner keeping its spare moves.
        Side side = mover;
        // Each move of the proof line must be legal for the side then to move, with the sides
        // alternating from the mover.
        for (const BoardMove& move : solution.line) {
            const std::vector<BoardMove> moves = legalMoves(copy, side);
            ASSERT_NE(std::find(moves.begin(), moves.end(), move), moves.end())
                << "trial " << trial;
            makeMove(copy, move.from, move.to, move.arrow, side);
            side = otherSide(side);
        }
        // At the end of the line the side to move is stuck; that side is the mover exactly when
        // the mover was lost.
        EXPECT_TRUE(copy.noMoveLeft(side)) << "trial " << trial;
        EXPECT_EQ(side == mover, !wins) << "trial " << trial;
        // The winner still has exactly the promised number of spare moves on the final board.
        EXPECT_EQ(testing::bruteForceMoves(copy, otherSide(side)), solution.spareMoves)
            << "trial " << trial;
    }
}

TEST(EndgameSolver, GamesPlayedOutFromSolvedPositionsEndAsProven) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 4; ++trial) {
        // 6 x 6 with two amazons a side and 13 empties leaves 19 arrows.
        auto board = randomEndgame(random, 6, 6, 13, 2);
        Side side = Side::kRed;
        const EndgameSolution first = solveEndgame(*board, side, SolverBudget{});
        ASSERT_NE(first.result, EndgameResult::kUnknown) << "trial " << trial;
        const Side winner = first.result == EndgameResult::kWin ? side : otherSide(side);
        // The winner plays the first move of each new proof, the loser moves at random.
        while (!board->noMoveLeft(side)) {
            BoardMove move;
            if (side == winner) {
                // The winner solves again from each new position, so every proof must still be a
                // win after any loser reply.
                const EndgameSolution solution = solveEndgame(*board, side, SolverBudget{});
                ASSERT_EQ(solution.result, EndgameResult::kWin) << "trial " << trial;
                ASSERT_FALSE(solution.line.empty());
                move = solution.line.front();
            } else {
                const std::vector<BoardMove> moves = legalMoves(*board, side);
                move = moves[random() % moves.size()];
            }
            makeMove(*board, move.from, move.to, move.arrow, side);
            side = otherSide(side);
        }
        // The game ends with the loser to move.
        EXPECT_EQ(side, otherSide(winner)) << "trial " << trial;
    }
}

TEST(EndgameSolver, ClosedPositionsGetTheWinnerOfFullWidthSearch) {
    std::mt19937 random(17);
    int32_t closedCount = 0;
    for (int trial = 0; trial < 60; ++trial) {
        // The empties cycle through 8 to 11 and the amazon count alternates between 1 and 2 a
        // side.
        auto board = randomEndgame(random, 5, 5, 8 + trial % 4, 1 + trial % 2);
        const Side mover = trial % 2 == 0 ? Side::kRed : Side::kBlue;
        // A region is shared when it holds amazons of both colours; sidesShareRegion must agree
        // with that scan.
        const std::vector<BoardRegion> regions = findBoardRegions(*board);
        const bool shared = std::any_of(regions.begin(), regions.end(), [](const auto& region) {
            return region.redAmazons > 0 && region.blueAmazons > 0;
        });
        ASSERT_EQ(sidesShareRegion(*board), shared) << "trial " << trial;
        const std::optional<Side> winner = closedEndgameWinner(*board, mover, SolverBudget{});
        if (shared) {
            // With both sides in one region the position is not closed, so no winner is given.
            EXPECT_FALSE(winner) << "trial " << trial;
            continue;
        }
        ++closedCount;
        Board copy(*board);
        const bool moverWins = testing::fullWidthMargin(copy, mover) > 0;
        ASSERT_TRUE(winner) << "trial " << trial;
        EXPECT_EQ(*winner, moverWins ? mover : otherSide(mover)) << "trial " << trial;
    }
    // Requires more than five closed positions, so the comparison above cannot pass by never
    // running.
    EXPECT_GT(closedCount, 5);
}

TEST(EndgameSolver, OpenMiddleGameIsUnknownWithinTheBudget) {
    const auto board = buildBoard(BoardSetup{});
    const EndgameSolution solution =
        solveEndgame(*board, Side::kRed, SolverBudget{20000, std::nullopt});
    EXPECT_EQ(solution.result, EndgameResult::kUnknown);
    EXPECT_TRUE(solution.line.empty());
    EXPECT_FALSE(solution.spareMovesKnown);
}

}  // namespace
}  // namespace taravin
