#include <gtest/gtest.h>

#include <array>

#include "eval/territory_mobility.h"
#include "eval_positions.h"
#include "model/board_setup.h"
#include "model/move_generation.h"

namespace taravin {
namespace {

using testing::makeBoard;
using Values = std::array<int32_t, kTerritoryTermCount>;

Values negated(Values values) {
    for (int32_t& value : values) {
        value = -value;
    }
    return values;
}

// Terms worked out by hand, on square sets and cell by cell alike (a 1 x 5 board fits the
// sets; the same position on a 1 x 15 board, walled off after E1, does not).
TEST(TerritoryMobility, TermsOfSmallPositions) {
    // Red A1 reaches B1 and C1, Blue E1 is shut in by the arrow on D1; one arrow: Blue to move.
    const Values shutIn{2, 0, 2, 0, 2 * 4096, 2 * 6, 1, 2, 0, 0, -1, 0};
    for (const int32_t columns : {5, 15}) {
        auto board = makeBoard(1, columns, "A1", "E1", columns == 5 ? "D1" : "D1, F1");
        Values expected = shutIn;
        // Two arrows: Red to move, so the tempo changes sides and nothing else.
        expected[kTempo] = columns == 5 ? -1 : 1;
        const TerritoryTerms red = territoryTerms(*board, Side::kRed);
        EXPECT_EQ(red.value, expected) << columns << " columns";
        EXPECT_EQ(red.phase, 0);
        EXPECT_EQ(territoryTerms(*board, Side::kBlue).value, negated(red.value));
    }

    // Red A1 with one free square, B2, which Blue's C3 reaches in one move: one arrow walls
    // it in. Without the arrow on B1 it has two, B1 reached in two moves: two arrows do.
    auto one = makeBoard(3, 3, "A1", "C3", "A2, B1");
    EXPECT_EQ(territoryTerms(*one, Side::kRed).value[kWalledByOne], 1);
    EXPECT_EQ(territoryTerms(*one, Side::kRed).value[kWalledByTwo], 0);
    auto two = makeBoard(3, 3, "A1", "C3", "A2");
    EXPECT_EQ(territoryTerms(*two, Side::kRed).value[kWalledByOne], 0);
    EXPECT_EQ(territoryTerms(*two, Side::kBlue).value[kWalledByTwo], -1);
}

// The score is the other side's negated, the side to move gets the ties and the tempo, and
// the start position, where both sides are alike, scores only the mover's share.
TEST(TerritoryMobility, ScoresForBothSidesAreOpposite) {
    auto board = buildBoard(BoardSetup{});
    const TerritoryTerms start = territoryTerms(*board, Side::kRed);
    EXPECT_EQ(start.value[kQueenTerritory], 0);
    EXPECT_EQ(start.value[kKingPosition], 0);
    EXPECT_GT(start.value[kQueenTies], 0);
    EXPECT_EQ(start.value[kTempo], 1);
    Side mover = Side::kRed;
    for (int32_t ply = 1; ply <= 6; ++ply) {
        // Some legal move far down the list.
        int32_t index = 0;
        std::array<Square, 3> move{};
        forEachLegalMove(*board, mover,
                         [&](const Square& from, const Square& to, const Square& arrow) {
                             if (index++ == 97 * ply) {
                                 move = {from, to, arrow};
                             }
                         });
        ASSERT_GT(index, 97 * ply);
        makeMove(*board, move[0], move[1], move[2], mover);
        mover = otherSide(mover);
        const int32_t red = evaluateTerritoryMobility(*board, Side::kRed, ply);
        EXPECT_EQ(board->evaluationTotal, red);
        EXPECT_EQ(evaluateTerritoryMobility(*board, Side::kBlue, ply), -red) << "ply " << ply;
        const TerritoryTerms terms = territoryTerms(*board, mover);
        EXPECT_EQ(terms.value[kTempo], 1) << "ply " << ply;
        EXPECT_GE(terms.value[kQueenTies], 0) << "ply " << ply;
        EXPECT_GT(terms.phase, 0);
    }
}

}  // namespace
}  // namespace taravin
