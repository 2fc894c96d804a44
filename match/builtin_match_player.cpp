/*
 * Answers a match turn with the program's own search. The search tables are built once and kept
 * across turns, and rebuilt only when the board's cell count changes. Each turn searches a copy of
 * the turn's board, hashed with those tables' keys. The result's outcome becomes a move, a no-move
 * answer or a failure with a reason.
 */
#include "match/builtin_match_player.h"

#include "headless/synchronous_search.h"
#include "model/mt19937.h"
#include "search/memory_status.h"

namespace taravin {

BuiltinMatchPlayer::BuiltinMatchPlayer(int32_t algorithm, int32_t evaluation, ThinkingLimit limit,
                                       uint64_t tableMemoryBytes, int32_t threads)
    : algorithm_(algorithm),
      evaluation_(evaluation),
      limit_(limit),
      tableMemoryBytes_(tableMemoryBytes),
      threads_(threads) {}

MatchAnswer BuiltinMatchPlayer::chooseMove(const MatchTurn& turn) {
    if (!tables_ || tables_->hashKeys()->cellCount != turn.board.cellCount()) {
        // Dropping the old tables first means the old and new tables are never allocated at the
        // same time.
        tables_.reset();
        // A fresh generator, so that the same game is played the same way every time.
        Mt19937 generator;
        tables_ = std::make_unique<SearchTables>(FixedMemoryStatus(tableMemoryBytes_), generator,
                                                 turn.board.rows(), turn.board.columns());
    }
    // The copy takes the tables' hash keys and then recomputes its hash, so its positions hash
    // with the same keys that the table was filled with.
    Board searched(turn.board);
    searched.setHashKeys(tables_->hashKeys());
    searched.recomputeHash();
    SearchRequest request;
    request.board = &searched;
    request.side = turn.side;
    request.moveNumber = turn.moveNumber;
    request.algorithm = algorithm_;
    request.evaluationCode = evaluation_;
    // A depth of 0 means thinking for a time, so the iterations run to kDeepestIteration and only
    // the milliseconds passed to searchToEnd bound the search.
    request.lastIteration = limit_.depth > 0 ? limit_.depth : kDeepestIteration;
    request.useTimeout = false;
    request.table = &tables_->table();
    request.threads = threads_;
    const std::optional<SearchResult> result =
        searchToEnd(request, {}, std::chrono::milliseconds(limit_.moveMilliseconds));
    if (!result) {
        return {MatchAnswer::Kind::kFailure, {}, "its search could not start"};
    }
    switch (result->outcome) {
        case SearchOutcome::kMoveFound:
            return {MatchAnswer::Kind::kMove, {result->from, result->to, result->arrow}, {}};
        case SearchOutcome::kNoMove:
            return {MatchAnswer::Kind::kNoMove, {}, {}};
        // A memory failure breaks out of the switch to the failure answer below.
        case SearchOutcome::kMemoryFailure:
            break;
    }
    return {MatchAnswer::Kind::kFailure, {}, "its search ran out of memory"};
}

}  // namespace taravin
