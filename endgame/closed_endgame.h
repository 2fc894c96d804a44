#pragma once

#include <optional>

#include "endgame/bound_table.h"
#include "endgame/solver_budget.h"
#include "model/board.h"

namespace taravin {

// Whether some region (squares that are not arrows, joined by king steps) holds amazons of
// both sides. Stops at the first meeting, so it is cheap while the board is open.
bool sidesShareRegion(const Board& board);

// The squares, amazons included, of the regions that hold both sides.
int32_t sharedRegionSquares(const Board& board);

// The winner of a position in which no region holds both sides, when the move counts of the
// regions, or their bounds, found within the budget decide it: the side to move wins when it
// can make more moves than the other side. Nothing while some region holds both sides or when
// the bounds leave it open.
std::optional<Side> closedEndgameWinner(const Board& board, Side toMove,
                                        const SolverBudget& budget);

}  // namespace taravin
