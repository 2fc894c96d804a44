#pragma once

#include <array>

#include "eval/territory_terms.h"

namespace taravin {

// The weight of each term at a phase, in points, a hundred points being odds of 3 to 1 for
// the side judged for. Between two phases of the table the weights go linearly from one row
// to the next; before the first and after the last they stay as there. Fitted to the
// outcomes of self-play games by scripts/fit_territory_weights.py.
struct PhaseWeights {
    int32_t phase;
    std::array<double, kTerritoryTermCount> weight;
};

inline constexpr std::array<PhaseWeights, 4> kTerritoryWeights{{
    {0 * kPhaseUnit, {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {10 * kPhaseUnit, {15, 5, 5, 0, 0, 0, 2, 1, -50, -20, -20, 0}},
    {25 * kPhaseUnit, {10, 5, 5, 0, 0, 0, 2, 1, -50, -20, -20, 0}},
    {50 * kPhaseUnit, {5, 5, 5, 0, 0, 0, 2, 1, -50, -20, -20, 0}},
}};

}  // namespace taravin
