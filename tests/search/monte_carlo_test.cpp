/*
 * Tests the Monte Carlo search through SearchFixture. A one-thread search with a fixed playout
 * budget must give the same result on every run. Its last log lines and status text must report
 * the playouts, the root moves and the line. In positions reached by random play, both Monte Carlo
 * variants must return a legal move, and each win the solver variant claims is checked with the
 * endgame solver.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <regex>

#include "endgame/endgame_solver.h"
#include "model/move_generation.h"
#include "model/move_record.h"
#include "model/random_playout.h"
#include "search_fixture.h"

namespace taravin {
namespace {

using testing::SearchFixture;

// Starts from the fixture's request for the algorithm at kDeepestIteration and replaces only the
// playout budget and the thread count, so calls differ in nothing else.
SearchRequest budgetRequest(SearchFixture& fixture, int64_t playouts, int32_t threads,
                            int32_t algorithm = kAlgorithmMonteCarlo) {
    SearchRequest request = fixture.request(algorithm, kDeepestIteration);
    request.playoutBudget = playouts;
    request.threads = threads;
    return request;
}

TEST(MonteCarlo, AFixedBudgetGivesTheSameMoveOnEveryRun) {
    // One thread: threads sharing a tree meet in an order that timing decides.
    SearchFixture first;
    // Each run gets its own fixture, so the second run cannot see anything the first left in its
    // fixture.
    SearchFixture second;
    const SearchResult a = first.search(budgetRequest(first, 3000, 1));
    const SearchResult b = second.search(budgetRequest(second, 3000, 1));
    ASSERT_EQ(a.outcome, SearchOutcome::kMoveFound);
    // The ASSERT above stops the test before this comparison if the first search found no move.
    testing::expectSameResult(a, b);
}

TEST(MonteCarlo, ReportsItsPlayoutsRootMovesAndLine) {
    SearchFixture one;
    const SearchResult a = one.search(budgetRequest(one, 3000, 2));
    ASSERT_EQ(a.outcome, SearchOutcome::kMoveFound);

    // The last report: the playouts, the root moves by visits (the played one first), the line.
    const auto summary = std::find_if(one.log.rbegin(), one.log.rend(), [](const std::string& l) {
        return l.rfind("Playouts: 3000 (", 0) == 0;
    });
    ASSERT_NE(summary, one.log.rend());
    const std::string played =
        squareName(a.from) + "-" + squareName(a.to) + " (" + squareName(a.arrow) + ")";
    // summary is a reverse iterator, so summary - 1 moves forward in the log to the line just
    // after the playout line, which must be the played move, listed first among the root moves.
    const std::string& first = *(summary - 1);
    EXPECT_EQ(first.rfind("  " + played + " Visits: ", 0), 0u) << first;
    // Two leading spaces, the move, the arrow in parentheses, a visit count and a win percentage
    // with one decimal.
    EXPECT_TRUE(std::regex_match(first, std::regex(R"(  \S+ \(\S+\) Visits: \d+ Win: \d+\.\d%)")))
        << first;
    // The line must be the second to last entry of the log, and it must begin with the played
    // move.
    const std::string& line = one.log[one.log.size() - 2];
    EXPECT_EQ(line.rfind("Line: " + played, 0), 0u) << line;
    EXPECT_EQ(one.host().statusTexts().back(), played + " - Eval: " + std::to_string(a.score) +
                                                   " Depth: " + std::to_string(a.depthReached) +
                                                   " Nodes: " + std::to_string(a.nodeCount));
}

// Two algorithms, two boards, three seeds and five ply counts give 60 searches; the small 6 x 7
// board with two amazons a side reaches positions with no move sooner.
TEST(MonteCarlo, PlaysALegalMoveInEveryPositionOfRandomGamesAndTheSolverKeepsProvenWins) {
    BoardSetup small;
    small.rows = 6;
    small.columns = 7;
    small.redLocations = "A2, G5";
    small.blueLocations = "B6, F1";
    int32_t provenWins = 0;
    for (int32_t algorithm : {kAlgorithmMonteCarlo, kAlgorithmMonteCarloSolver}) {
        for (const BoardSetup& setup : {BoardSetup{}, small}) {
            for (uint32_t seed = 1; seed <= 3; ++seed) {
                for (int plies : {0, 9, 30, 55, 80}) {
                    SCOPED_TRACE(std::to_string(algorithm) + " " + std::to_string(seed) + " " +
                                 std::to_string(plies));
                    SearchFixture fixture(setup);
                    const std::unique_ptr<Board> board = playRandomMoves(setup, plies, seed);
                    // Red moves at even plies, so after 9 random plies Blue is to move and the
                    // move number is 10.
                    const Side side = plies % 2 == 0 ? Side::kRed : Side::kBlue;
                    SearchRequest request = budgetRequest(fixture, 400, 2, algorithm);
                    request.board = board.get();
                    request.side = side;
                    request.moveNumber = plies + 1;
                    const SearchResult result = fixture.search(request);
                    // A side without a move must get kNoMove; the legality check is skipped
                    // because there is no move to check.
                    if (board->noMoveLeft(side)) {
                        EXPECT_EQ(result.outcome, SearchOutcome::kNoMove);
                        continue;
                    }
                    ASSERT_EQ(result.outcome, SearchOutcome::kMoveFound);
                    MoveRecord tester(side, board.get());
                    EXPECT_TRUE(tester.isLegalMove(result.from, result.to, result.arrow));
                    // Only a solver result scored exactly kWinScore is taken as a proven win.
                    if (algorithm != kAlgorithmMonteCarloSolver || result.score != kWinScore) {
                        continue;
                    }
                    // A win it claims is proven: after the move the other side is lost.
                    ++provenWins;
                    // The move is played on a copy, so the searched board stays as it was.
                    Board after(*board);
                    makeMove(after, result.from, result.to, result.arrow, side);
                    EXPECT_EQ(solveEndgame(after, otherSide(side), SolverBudget{}).result,
                              EndgameResult::kLoss);
                }
            }
        }
    }
    // Across all 60 searches at least one proven win must occur, or the solver check above never
    // ran.
    EXPECT_GT(provenWins, 0) << "some of the late positions are proven wins";
}

}  // namespace
}  // namespace taravin
