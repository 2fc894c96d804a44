/*
 * Scores a position as a weighted sum of its territory terms. The weights are interpolated
 * linearly between the two kTerritoryWeights rows whose phases enclose the position's phase.
 */
#include "eval/territory_mobility.h"

#include <algorithm>
#include <cmath>

#include "eval/territory_weights.h"

namespace taravin {

int32_t territoryMobilityScore(const TerritoryTerms& terms) {
    std::size_t upper = 0;
    while (upper < kTerritoryWeights.size() && kTerritoryWeights[upper].phase < terms.phase) {
        ++upper;
    }
    // Before the first row or past the last, both ends are the same row, so the share is 0 and
    // weights are never extrapolated.
    const std::size_t lower = upper == 0 ? 0 : upper - 1;
    upper = std::min(upper, kTerritoryWeights.size() - 1);
    const PhaseWeights& from = kTerritoryWeights[lower];
    const PhaseWeights& to = kTerritoryWeights[upper];
    // With rows at phases 0 and 80, phase 20 gives share 0.25; a phase equal to a row's gives
    // share 1, which is that row's weights.
    const double share =
        lower == upper ? 0.0
                       : static_cast<double>(terms.phase - from.phase) / (to.phase - from.phase);
    double score = 0;
    for (std::size_t term = 0; term < terms.value.size(); ++term) {
        const double weight = from.weight[term] + share * (to.weight[term] - from.weight[term]);
        score += weight * terms.value[term];
    }
    // Rounds to the nearest integer.
    return static_cast<int32_t>(std::lround(score));
}

int32_t evaluateTerritoryMobility(Board& board, Side side, int32_t /*moveNumber*/) {
    board.evaluationTotal = territoryMobilityScore(territoryTerms(board, side));
    return board.evaluationTotal;
}

}  // namespace taravin
