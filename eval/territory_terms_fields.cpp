/*
 * Works out the territory terms cell by cell. It fills both sides' queen distance fields, compares
 * own and opponent distances on each empty square for territory, ties, position and phase, then
 * counts each side's amazons against the other side's queen field. Only then does it fill the same
 * fields with king distances for the king terms, since both passes read distanceField. Ties and
 * tempo take their sign from the side to move, found from the arrow count.
 */
#include <algorithm>
#include <cstdlib>

#include "eval/amazon_counts.h"
#include "eval/cell_walks.h"
#include "eval/distance_floods.h"
#include "eval/perspective.h"
#include "eval/reach_queries.h"
#include "eval/score_tables.h"
#include "eval/territory_terms.h"

namespace taravin {

namespace {

// Farther than any distance a board can have.
constexpr int32_t kUnreachable = 1 << 20;

int32_t clampedDistance(int32_t field) {
    // A field value of 0 means the side never reaches the square and becomes kUnreachable; larger
    // distances are capped at the table's largest.
    return field == 0 ? kUnreachable : std::min(field, kLargestTableDistance);
}

int32_t positionWeight(int32_t distance) {
    // Distance 1 weighs 2^12 = 4096 and distance 13 weighs 1; farther and unreached squares weigh
    // 0.
    return distance <= kPositionDistances ? 1 << (kPositionDistances - distance) : 0;
}

// Adds one square's comparison of the two sides' distances m (own) and o to the territory
// and tie counts.
void compareDistances(int32_t m, int32_t o, int32_t& territory, int32_t& ties) {
    // Equal distances are a tie only when reached, so squares neither side reaches count nowhere.
    if (m < o) {
        ++territory;
    } else if (o < m) {
        --territory;
    } else if (m != kUnreachable) {
        ++ties;
    }
}

// The side's amazons, with `arrowDistance` the other side's queen distance field.
AmazonCounts countAmazons(const Board& board, Side side, const int32_t* arrowDistance) {
    const Content* cells = board.contents();
    AmazonCounts counts;
    for (const PositionNode* node = board.amazons(side).head(); node; node = node->next) {
        int32_t moves = 0;
        for (int32_t length : countRayLengths(board, *node)) {
            moves += length;
        }
        const int32_t origin = board.indexOf(node->row, node->column);
        int32_t free = 0;
        int32_t freeWithinReach = 0;
        for (int32_t step : board.directionOffsets()) {
            // Only empty neighbours are free; amazons and arrows are not.
            if (cells[origin + step] == Content::kEmpty) {
                ++free;
                const int32_t distance = arrowDistance[origin + step];
                // A field value of 0 is an unreached square, so it never counts as within reach.
                freeWithinReach += distance == 1 || distance == 2 ? 1 : 0;
            }
        }
        // With no free square, freeWithinReach == free holds as 0 == 0, but add counts walled
        // amazons only for one or two free squares.
        counts.add(free, moves, freeWithinReach == free);
    }
    return counts;
}

}  // namespace

TerritoryTerms territoryTermsOnFields(Board& board, Side side) {
    TerritoryTerms terms;
    auto& value = terms.value;
    const Content* cells = board.contents();
    const Side own = ownSide(side);
    const Side opponent = opponentSide(side);

    computeQueenDistances(board, Side::kRed);
    computeQueenDistances(board, Side::kBlue);
    const int32_t* ownQueen = board.distanceField(own);
    const int32_t* opponentQueen = board.distanceField(opponent);
    int32_t arrows = 0;
    forEachInnerCell(board, [&](int32_t i) {
        // Of the occupied inner cells, only arrows are counted; their number fixes the side to
        // move.
        if (cells[i] != Content::kEmpty) {
            arrows += cells[i] == Content::kArrow ? 1 : 0;
            return;
        }
        const int32_t m = clampedDistance(ownQueen[i]);
        const int32_t o = clampedDistance(opponentQueen[i]);
        compareDistances(m, o, value[kQueenTerritory], value[kQueenTies]);
        value[kQueenPosition] += positionWeight(m) - positionWeight(o);
        const int32_t difference = std::abs(m - o);
        // Squares both reach add 8 for equal distances, then 4, 2 and 1 for differences 1 to 3;
        // own 2 against opponent 3 adds 4.
        if (m != kUnreachable && o != kUnreachable && difference <= kPhaseDifferences) {
            terms.phase += kPhaseUnit >> difference;
        }
    });
    // Own amazons are judged against the opponent's queen field, since it is the opponent's arrows
    // that could wall them in.
    const AmazonCounts mine = countAmazons(board, own, opponentQueen);
    const AmazonCounts theirs = countAmazons(board, opponent, ownQueen);
    storeAmazonTerms(mine, theirs, terms);

    // This overwrites the fields the queen pass and countAmazons read, so it must come after them.
    computeKingDistances(board, Side::kRed);
    computeKingDistances(board, Side::kBlue);
    const int32_t* ownKing = board.distanceField(own);
    const int32_t* opponentKing = board.distanceField(opponent);
    forEachInnerCell(board, [&](int32_t i) {
        if (cells[i] != Content::kEmpty) {
            return;
        }
        const int32_t m = clampedDistance(ownKing[i]);
        const int32_t o = clampedDistance(opponentKing[i]);
        compareDistances(m, o, value[kKingTerritory], value[kKingTies]);
        // Squares neither side reaches add nothing; a square only one side reaches clips to plus
        // or minus 6.
        if (m != kUnreachable || o != kUnreachable) {
            value[kKingPosition] += std::clamp(o - m, -kKingDifferenceClip, kKingDifferenceClip);
        }
    });

    // Five arrows mean Blue to move; with own Red this gives -1, so ties count against the side
    // judged for.
    const int32_t toMove = sideToMoveByArrows(arrows) == own ? 1 : -1;
    value[kQueenTies] *= toMove;
    value[kKingTies] *= toMove;
    value[kTempo] = toMove;
    return terms;
}

}  // namespace taravin
