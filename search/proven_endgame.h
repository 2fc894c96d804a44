#pragma once

#include "search/search_state.h"

namespace taravin {

// Tries to prove the position with the endgame solver within a fixed node budget. When the
// side to move wins, it publishes the first move of the proven line with a win score, reports
// it and returns true; otherwise it leaves the search to the caller.
bool playProvenWin(SearchState& state);

}  // namespace taravin
