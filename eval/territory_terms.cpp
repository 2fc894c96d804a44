/*
 * Runs the square-set computation when the board fits a SquareSet, otherwise the per-cell one.
 */
#include "eval/territory_terms.h"

#include "eval/square_set_layout.h"

namespace taravin {

TerritoryTerms territoryTerms(Board& board, Side side) {
    return fitsSquareSet(board) ? territoryTermsOnSets(board, side)
                                : territoryTermsOnFields(board, side);
}

}  // namespace taravin
