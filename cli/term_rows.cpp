/*
 * Replays a game record from its setup and writes one comma-separated row per position: game
 * number, ply, phase, each territory term judged for the side to move, and whether that side won.
 * Red moves first, and the position where the replay stops still gets a row.
 */
#include "cli/term_rows.h"

#include "eval/territory_terms.h"
#include "model/move_generation.h"

namespace taravin::cli {

namespace {

std::string row(int64_t game, std::size_t ply, Board& board, Side toMove, Side winner) {
    const TerritoryTerms terms = territoryTerms(board, toMove);
    std::string text =
        std::to_string(game) + "," + std::to_string(ply) + "," + std::to_string(terms.phase);
    for (int32_t value : terms.value) {
        text += "," + std::to_string(value);
    }
    // The won column is 1 exactly when the side the terms are judged for is the recorded winner.
    return text + (toMove == winner ? ",1\n" : ",0\n");
}

}  // namespace

std::string termRowsHeader() {
    std::string text = "game,ply,phase";
    for (const char* name : kTerritoryTermNames) {
        text += std::string(",") + name;
    }
    return text + ",won\n";
}

std::string termRows(int64_t game, const BoardSetup& start, const SgfGame& record, Side winner) {
    const std::unique_ptr<Board> board = buildBoard(start);
    std::string text;
    Side toMove = Side::kRed;
    std::size_t ply = 0;
    for (const SgfMove& move : record.moves) {
        // A move with no squares, or by the side not to move, ends the replay.
        if (!move.squares || move.side != toMove) {
            break;
        }
        text += row(game, ply, *board, toMove, winner);
        makeMove(*board, move.squares->from, move.squares->to, move.squares->arrow, toMove);
        toMove = otherSide(toMove);
        ++ply;
    }
    // The last row is the position after the last applied move, so three applied moves give rows
    // for plies 0 to 3.
    return text + row(game, ply, *board, toMove, winner);
}

}  // namespace taravin::cli
