#pragma once

#include <array>
#include <cstdint>

#include "model/board.h"

namespace taravin {

// The measures that Territory and Mobility weighs, each the own side's less the opponent's,
// for the side judged for. Distances of 14 or more count as 14, as the score tables look them
// up; a square that no amazon of a side reaches is farther for it than any distance.
enum TerritoryTerm : int32_t {
    // Empty squares the side reaches in fewer queen moves than the other side.
    kQueenTerritory,
    // Empty squares both reach in equally many queen moves, counted for the side to move.
    kQueenTies,
    // The same two by king steps.
    kKingTerritory,
    kKingTies,
    // The sum over empty squares of 2^(13 - d), d the side's queen distance up to 13.
    kQueenPosition,
    // The sum over empty squares of the other side's king distance less the side's, clipped
    // to -6..6.
    kKingPosition,
    // The sums over the side's amazons of their free neighbour squares, and of their one-move
    // destinations up to 4.
    kLiberties,
    kMobility,
    // Amazons that the other side's next arrows can wall in: one free neighbour square, or two,
    // each within two queen moves of the other side's amazons.
    kWalledByOne,
    kWalledByTwo,
    // Amazons without a free neighbour square.
    kImmobile,
    // 1 for the side to move.
    kTempo,
    kTerritoryTermCount
};

inline constexpr std::array<const char*, kTerritoryTermCount> kTerritoryTermNames{
    "queen_territory", "queen_ties",    "king_territory", "king_ties",
    "queen_position",  "king_position", "liberties",      "mobility",
    "walled_by_one",   "walled_by_two", "immobile",       "tempo",
};

constexpr int32_t kMobilityCap = 4;
// Queen distances up to this one weigh in the position term, 2^(13 - d) each.
constexpr int32_t kPositionDistances = 13;
// King distance differences are clipped to this much either way.
constexpr int32_t kKingDifferenceClip = 6;
// The phase counts in eighths, so differences of more than 3 add nothing.
constexpr int32_t kPhaseUnit = 8;
constexpr int32_t kPhaseDifferences = 3;

struct TerritoryTerms {
    std::array<int32_t, kTerritoryTermCount> value{};
    // How open the position is: the sum over empty squares that both sides reach of
    // 2^-|queen distance difference|, in eighths. Large while the sides meet everywhere, 0 once
    // their regions are apart.
    int32_t phase = 0;

    bool operator==(const TerritoryTerms&) const = default;
};

// The board does not hold whose turn it is: Red moves when the number of arrows is even, as in
// every game that starts without arrows.
constexpr Side sideToMoveByArrows(int32_t arrows) {
    return arrows % 2 == 0 ? Side::kRed : Side::kBlue;
}

// The terms on square sets (boards that fit a SquareSet); the per-cell fields are left alone.
TerritoryTerms territoryTermsOnSets(const Board& board, Side side);

// The same terms worked out cell by cell over the per-cell fields, which they fill.
TerritoryTerms territoryTermsOnFields(Board& board, Side side);

// The terms by whichever way fits the board.
TerritoryTerms territoryTerms(Board& board, Side side);

}  // namespace taravin
