#pragma once

#include <cstdint>

#include "eval/territory_terms.h"
#include "model/board.h"

namespace taravin {

// Territory and Mobility: territory by queen moves and by king steps, the position terms of
// both distances, the amazons' mobility and the amazons that one or two arrows can wall in,
// each weighted by how open the position is (the phase). Sets evaluationTotal and returns it.
// The move number is not used.
int32_t evaluateTerritoryMobility(Board& board, Side side, int32_t moveNumber);

// The score of terms already worked out.
int32_t territoryMobilityScore(const TerritoryTerms& terms);

}  // namespace taravin
