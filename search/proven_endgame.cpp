#include "search/proven_endgame.h"

#include "endgame/closed_endgame.h"
#include "endgame/endgame_solver.h"
#include "search/root_report.h"
#include "search/search_log.h"
#include "search/search_scores.h"

namespace taravin {

namespace {

// Nodes, not time, so that a search with a playout budget plays the same move on every run.
// At most about a fifth of a second on a loaded machine; a search of a second keeps most of
// its time.
constexpr int64_t kRootProofNodes = 200'000;
// The squares of the regions that hold both sides, amazons included, beyond which a proof
// within that budget is too unlikely to be worth trying.
constexpr int32_t kMaxSharedSquares = 24;

}  // namespace

bool playProvenWin(SearchState& state) {
    if (sharedRegionSquares(state.board) > kMaxSharedSquares) {
        return false;
    }
    SearchContext& context = state.context;
    const EndgameSolution solution =
        solveEndgame(state.board, context.side, SolverBudget{kRootProofNodes, std::nullopt});
    if (solution.result != EndgameResult::kWin || solution.line.empty()) {
        return false;
    }
    const BoardMove& move = solution.line.front();
    publishBestMove(context, move.from, move.to, move.arrow, kWinScore);
    context.depthReached = static_cast<int32_t>(solution.line.size());
    writeReport(context, depthCompleteReport(context.depthReached, context, kWinScore));
    return true;
}

}  // namespace taravin
