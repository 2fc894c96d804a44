/*
 * Runs one search for a board and packs the context's final state into a SearchResult. runSearch
 * reports the start and hands a SearchState over the board to searchByAlgorithm. It then frees the
 * board, clears the transposition table, reports totals and reads the outcome from the context
 * flags. searchByAlgorithm tries two shortcuts first, a proven win for the solver variant and a
 * search of separated regions, and only then picks the deepening search by context.algorithm.
 */
#include "search/search_worker.h"

#include "eval/quick_distance.h"
#include "eval/reach_queries.h"
#include "eval/square_ownership.h"
#include "search/iterative_deepening.h"
#include "search/monte_carlo.h"
#include "search/one_step_search.h"
#include "search/proven_endgame.h"
#include "search/qscout_root.h"
#include "search/search_log.h"
#include "search/search_state.h"
#include "search/separated_search.h"
#include "search/transposition_table.h"

namespace taravin {

namespace {

void searchByAlgorithm(SearchState& state) {
    SearchContext& context = state.context;
    // Only the solver variant of Monte Carlo tries the proof. A failed proof falls through to the
    // separation check and the normal dispatch.
    if (context.algorithm == kAlgorithmMonteCarloSolver && playProvenWin(state)) {
        return;
    }
    // Once the regions are separated, every algorithm except the Olympiad base uses
    // separatedSearch, followed by one depth-complete report of its result.
    if (context.algorithm != kAlgorithmQScoutOlympiadBase && regionsSeparated(state.board)) {
        separatedSearch(state);
        writeReport(context, depthCompleteReport(context.depthReached, context, context.bestScore));
        return;
    }
    switch (context.algorithm) {
        case kAlgorithmAlphaBeta:
            oneStepSearch(state, evaluateQuickDistance);
            deepenAlphaBeta(state);
            break;
        case kAlgorithmQScout:
            deepenQScout(state);
            break;
        case kAlgorithmMtd:
            // The value returned by oneStepSearch is passed straight into deepenMtd.
            deepenMtd(state, oneStepSearch(state, evaluateQuickDistance));
            break;
        case kAlgorithmQScoutOlympiadBase:
            oneStepSearch(state, evaluateSquareOwnership);
            deepenOlympiad(state);
            break;
        case kAlgorithmMonteCarlo:
        case kAlgorithmMonteCarloSolver:
            searchMonteCarlo(state);
            break;
        // Any other algorithm code gets a one-step search followed by plain minimax deepening.
        default:
            oneStepSearch(state, evaluateQuickDistance);
            deepenMiniMax(state);
            break;
    }
}

}  // namespace

SearchResult runSearch(SearchContext& context, std::unique_ptr<Board> board) {
    if (context.logOpen) {
        SearchReport start;
        // Only the side is set; the report keeps its default kind.
        start.side = context.side;
        writeReport(context, start);
    }
    {
        // The block ends the state's life before board.reset(), since SearchState is built over
        // *board.
        SearchState state(context, *board);
        searchByAlgorithm(state);
    }
    board.reset();
    if (context.table) {
        context.table->clear();
    }
    if (context.logOpen) {
        SearchReport totals;
        totals.kind = SearchReport::Kind::kTotals;
        totals.nodes = context.nodeCount;
        totals.hashHits = context.hashHits;
        writeReport(context, totals);
    }
    SearchResult result;
    // A memory error takes precedence over a found move.
    result.outcome = context.flags->memoryError    ? SearchOutcome::kMemoryFailure
                     : context.flags->haveBestMove ? SearchOutcome::kMoveFound
                                                   : SearchOutcome::kNoMove;
    result.from = context.bestFrom;
    result.to = context.bestTo;
    result.arrow = context.bestArrow;
    result.score = context.bestScore;
    result.depthReached = context.depthReached;
    result.nodeCount = context.nodeCount;
    result.suggest = context.suggest;
    return result;
}

}  // namespace taravin
