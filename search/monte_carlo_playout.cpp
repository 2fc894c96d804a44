/*
 * Plays random moves for playouts and converts between evaluation scores and win probabilities
 * along one logistic curve. makeRandomMove picks a movable amazon, then a queen destination, then
 * an arrow square from that destination. It collects candidates with queenTargets and draws
 * indices from the caller's Mt19937 through below. winProbability and scoreOfWinProbability are
 * inverses with the same ln 3 slope, and winScaleOf gives the scale for each evaluation code.
 */
#include "search/monte_carlo_playout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "eval/evaluation_selection.h"
#include "model/player_codes.h"
#include "search/search_scores.h"

namespace taravin {

namespace {

// The empty squares a queen reaches from `origin`; `vacated` counts as empty (the square the
// amazon left, for its arrow). Returns how many were written.
int32_t queenTargets(const Board& board, int32_t origin, int32_t vacated,
                     std::array<int32_t, 4 * kMaxBoardSize>& targets) {
    const Content* cells = board.contents();
    int32_t count = 0;
    for (int32_t step : board.directionOffsets()) {
        // Each ray runs to the first cell that is neither empty nor `vacated`. Passing -1 as
        // `vacated` matches no cell, so then only empty cells count.
        for (int32_t cell = origin + step; cells[cell] == Content::kEmpty || cell == vacated;
             cell += step) {
            targets[static_cast<std::size_t>(count++)] = cell;
        }
    }
    return count;
}

uint32_t below(Mt19937& random, int32_t count) {
    // Gives an index in [0, count); `count` must be positive, since zero would divide by zero.
    return random.next() % static_cast<uint32_t>(count);
}

Square squareAt(const Board& board, int32_t index) {
    return {board.rowOf(index), board.columnOf(index)};
}

}  // namespace

bool makeRandomMove(Board& board, Side side, Mt19937& random, PlayoutMove& made) {
    std::array<int32_t, kMaxAmazonsPerSide> movable{};
    int32_t movableCount = 0;
    for (const PositionNode* node = board.amazons(side).head(); node; node = node->next) {
        // Amazons with no free neighbour are left out, so that the chosen origin has somewhere to
        // go.
        if (board.hasFreeNeighbour(node->row, node->column)) {
            movable[static_cast<std::size_t>(movableCount++)] =
                board.indexOf(node->row, node->column);
        }
    }
    if (movableCount == 0) {
        return false;
    }
    std::array<int32_t, 4 * kMaxBoardSize> targets{};
    const int32_t origin = movable[below(random, movableCount)];
    const int32_t destination = targets[below(random, queenTargets(board, origin, -1, targets))];
    // `destination` is read from `targets` before this call overwrites the array. The arrow search
    // treats `origin` as empty, and origin lies on the line back from destination, so this count
    // is at least one.
    const int32_t arrow = targets[below(random, queenTargets(board, destination, origin, targets))];
    made.from = squareAt(board, origin);
    made.to = squareAt(board, destination);
    made.arrow = squareAt(board, arrow);
    // The board is changed here, and the undo record goes back to the caller in `made`.
    made.undo = makeMove(board, made.from, made.to, made.arrow, side);
    return true;
}

double winProbability(int32_t score, double scale) {
    // ln 3: a score of `scale` gives 3/4.
    constexpr double kLogThree = 1.0986122886681098;
    // A score of 0 gives 1/2, and a score of -scale gives 1/(1 + 3) = 1/4.
    return 1.0 / (1.0 + std::exp(-kLogThree * score / scale));
}

int32_t scoreOfWinProbability(double probability, double scale) {
    constexpr double kLogThree = 1.0986122886681098;
    // Only probabilities at or past the ends map to kLossScore and kWinScore. Every other result
    // is clamped to one point inside them, so an estimate never equals either.
    if (probability <= 0.0) {
        return kLossScore;
    }
    if (probability >= 1.0) {
        return kWinScore;
    }
    // This is the inverse of winProbability: with scale 100, probability 0.75 gives 100 * ln 3 /
    // ln 3 = 100.
    const double score = scale * std::log(probability / (1.0 - probability)) / kLogThree;
    return static_cast<int32_t>(
        std::lround(std::clamp<double>(score, kLossScore + 1, kWinScore - 1)));
}

double winScaleOf(int32_t evaluationCode) {
    // Square Ownership counts squares; the distance evaluations give about 20 points a square.
    switch (evaluationCode) {
        case kEvaluationSquareOwnership:
            // With this scale, an advantage of five squares gives a win probability of 3/4.
            return 5.0;
        case kEvaluationMinimumDistanceSeparateAmazons:
            return 200.0;
        case kEvaluationTerritoryMobility:
            // Its weights are fitted to game results through this mapping at this scale.
            return 100.0;
        default:
            return 100.0;
    }
}

}  // namespace taravin
