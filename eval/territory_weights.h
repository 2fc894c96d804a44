#pragma once

#include <array>

#include "eval/territory_terms.h"

namespace taravin {

// The weight of each term at a phase, in points, a hundred points being odds of 3 to 1 for
// the side judged for. Between two phases of the table the weights go linearly from one row
// to the next; before the first row and after the last, that row's weights hold. The columns
// follow TerritoryTerm. Fitted to the outcomes of self-play games by
// scripts/fit_territory_weights.py.
struct PhaseWeights {
    int32_t phase;
    std::array<double, kTerritoryTermCount> weight;
};

inline constexpr std::array<PhaseWeights, 6> kTerritoryWeights{{
    {0 * kPhaseUnit,
     {24.072, 8.45758, 23.7288, -8.45311, 0.00406335, 3.88978, -0.789106, -0.0752068, 68.8037,
      56.0536, -10.2891, -40.5575}},
    {5 * kPhaseUnit,
     {27.4697, -1.18229, 11.1224, -0.361924, 0.00232708, 0.767875, -7.37445, 12.5572, 46.6201,
      65.9582, 0.910593, 2.18243}},
    {15 * kPhaseUnit,
     {17.4728, -0.494841, 7.50956, 0.792481, -0.000334079, 0.657265, -2.51554, 15.5756, 35.5964,
      29.8993, -26.1797, 16.841}},
    {30 * kPhaseUnit,
     {9.48755, 0.269706, 5.67877, -0.00687468, -0.000264607, 0.703514, -1.69359, 21.1696, 11.5704,
      12.7274, -56.0508, 17.3148}},
    {50 * kPhaseUnit,
     {0.0888743, 0.0656332, 2.63458, -0.0514609, 0.000634385, 0.349831, 1.56328, 27.2021, -8.69521,
      -10.6567, -47.9676, 9.28017}},
    {70 * kPhaseUnit,
     {-1.99839, 0.0912608, 0.602919, -0.340202, -0.000678625, -0.277514, 4.92653, 36.7732, -53.6364,
      -0.33387, -488.211, 2.18025}},
}};

}  // namespace taravin
