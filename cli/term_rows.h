#pragma once

#include <cstdint>
#include <string>

#include "formats/sgf_game.h"
#include "model/board_setup.h"

namespace taravin::cli {

// The positions of finished games as comma-separated rows, to fit the weights of Territory and
// Mobility on: the game's number, the ply (moves played so far), the phase, every term judged
// for the side to move, and "won": 1 when the side to move went on to win the game, else 0.
std::string termRowsHeader();

// One row for the position before each move of the game and one for its last position.
std::string termRows(int64_t game, const BoardSetup& start, const SgfGame& record, Side winner);

}  // namespace taravin::cli
