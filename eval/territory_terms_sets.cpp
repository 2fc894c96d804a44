#include <algorithm>
#include <bit>

#include "eval/amazon_counts.h"
#include "eval/perspective.h"
#include "eval/set_floods.h"
#include "eval/territory_terms.h"

namespace taravin {

namespace {

constexpr int32_t kFarthestLayer = kLastSeparateLayer + 1;

// King-step layers work on the sets split in two words of five rows each, rows 1..5 and rows
// 6..10, so that every step is a plain shift of a word and only one row crosses between them.
constexpr int32_t kHalfBits = kSetSide / 2 * kSetWidth;
constexpr int32_t kTopHalfRow = kHalfBits - kSetWidth;
constexpr uint64_t kHalfMask = (uint64_t{1} << kHalfBits) - 1;
static_assert(kSetSide % 2 == 0 && kHalfBits < 64);

struct SplitSet {
    uint64_t low;
    uint64_t high;
};

SplitSet split(SquareSet set) {
    return {static_cast<uint64_t>(set) & kHalfMask,
            static_cast<uint64_t>(set >> kHalfBits) & kHalfMask};
}

SquareSet joined(SplitSet set) {
    return SquareSet{set.high} << kHalfBits | set.low;
}

// The squares one king step from the set and the set itself, outside squares included.
SplitSet kingNeighbourhood(SplitSet set) {
    const uint64_t low = set.low | set.low << 1 | set.low >> 1;
    const uint64_t high = set.high | set.high << 1 | set.high >> 1;
    return {low | low << kSetWidth | low >> kSetWidth | high << kTopHalfRow,
            high | high << kSetWidth | high >> kSetWidth | low >> kTopHalfRow};
}

// Both sides' king-step layers, as distanceLayers gives them.
std::array<DistanceLayers, 2> kingLayerPair(SquareSet ownSeeds, SquareSet opponentSeeds,
                                            SquareSet empty) {
    std::array<DistanceLayers, 2> layers;
    std::array<SplitSet, 2> frontier{split(ownSeeds), split(opponentSeeds)};
    std::array<SplitSet, 2> unreached{split(empty), split(empty)};
    for (int32_t distance = 1;; ++distance) {
        const auto layer = static_cast<std::size_t>(std::min(distance, kFarthestLayer));
        uint64_t any = 0;
        for (std::size_t side = 0; side < 2; ++side) {
            const SplitSet around = kingNeighbourhood(frontier[side]);
            frontier[side] = {around.low & unreached[side].low, around.high & unreached[side].high};
            unreached[side].low &= ~frontier[side].low;
            unreached[side].high &= ~frontier[side].high;
            layers[side].at[layer] |= joined(frontier[side]);
            any |= frontier[side].low | frontier[side].high;
        }
        if (any == 0) {
            break;
        }
    }
    for (std::size_t side = 0; side < 2; ++side) {
        layers[side].at[0] = joined(unreached[side]);
        layers[side].reached = empty & ~layers[side].at[0];
    }
    return layers;
}

// A side's distance layers with, for each distance, the squares reached within it.
struct SideDistances {
    const DistanceLayers& layers;
    // The farthest layer that holds a square; the layers before it all do.
    int32_t last = 0;
    // Set up to `last` only: clearing the rest costs more than the whole comparison.
    std::array<SquareSet, kFarthestLayer + 1> within;

    explicit SideDistances(const DistanceLayers& distanceLayers) : layers(distanceLayers) {
        SquareSet sum = 0;
        while (last < kFarthestLayer && layers.at[last + 1] != 0) {
            ++last;
            sum |= layers.at[last];
            within[last] = sum;
        }
    }

    SquareSet withinDistance(int32_t distance) const {
        if (distance <= 0) {
            return 0;
        }
        return distance >= last ? layers.reached : within[distance];
    }
};

// The squares the nearer side reaches sooner than the other side, or that only it reaches.
SquareSet reachedSooner(const SideDistances& nearer, const SideDistances& farther) {
    SquareSet squares = 0;
    for (int32_t distance = 1; distance <= nearer.last; ++distance) {
        squares |= nearer.layers.at[distance] & ~farther.withinDistance(distance);
    }
    return squares;
}

// The squares the first side reaches exactly `lead` moves before the second (0: ties).
SquareSet aheadByExactly(const SideDistances& first, const SideDistances& second, int32_t lead) {
    SquareSet squares = 0;
    const int32_t end = std::min(first.last, kFarthestLayer - lead);
    for (int32_t distance = 1; distance <= end; ++distance) {
        squares |= first.layers.at[distance] & second.layers.at[distance + lead];
    }
    return squares;
}

struct Comparison {
    int32_t territory;
    int32_t ties;
};

TARAVIN_COUNTS_SQUARES Comparison compare(const SideDistances& own, const SideDistances& opponent) {
    return {countSquares(reachedSooner(own, opponent)) - countSquares(reachedSooner(opponent, own)),
            countSquares(aheadByExactly(own, opponent, 0))};
}

TARAVIN_COUNTS_SQUARES int32_t positionSum(const SideDistances& side) {
    int32_t sum = 0;
    for (int32_t distance = 1; distance <= std::min(side.last, kPositionDistances); ++distance) {
        sum += countSquares(side.layers.at[distance]) << (kPositionDistances - distance);
    }
    return sum;
}

TARAVIN_COUNTS_SQUARES int32_t phaseOf(const SideDistances& own, const SideDistances& opponent,
                                       int32_t ties) {
    int32_t phase = kPhaseUnit * ties;
    for (int32_t lead = 1; lead <= kPhaseDifferences; ++lead) {
        phase += (kPhaseUnit >> lead) * (countSquares(aheadByExactly(own, opponent, lead)) +
                                         countSquares(aheadByExactly(opponent, own, lead)));
    }
    return phase;
}

// The sum over the squares either side reaches of clamp(o - m, -c, c), m the own and o the
// opponent distance, c the clip, unreached being farther than any distance. Summed as
// min(o, m + c) - min(m, o + c), and each minimum as the number of k >= 1 it reaches: a few
// set counts per distance instead of one per distance and difference.
TARAVIN_COUNTS_SQUARES int32_t clippedDifferenceSum(const SideDistances& own,
                                                    const SideDistances& opponent) {
    const SquareSet either = own.layers.reached | opponent.layers.reached;
    int32_t sum = 0;
    for (int32_t k = 1;; ++k) {
        const SquareSet ownMinimum = either & ~opponent.withinDistance(k - 1) &
                                     ~own.withinDistance(k - 1 - kKingDifferenceClip);
        const SquareSet opponentMinimum = either & ~own.withinDistance(k - 1) &
                                          ~opponent.withinDistance(k - 1 - kKingDifferenceClip);
        if ((ownMinimum | opponentMinimum) == 0) {
            return sum;
        }
        sum += countSquares(ownMinimum) - countSquares(opponentMinimum);
    }
}

// The squares around each square (of the sets' bits), border bits included: an amazon's
// free squares are its neighbourhood's empty ones.
constexpr std::array<SquareSet, kSquareSetBits> kNeighbourhoods = [] {
    std::array<SquareSet, kSquareSetBits> neighbourhoods{};
    for (int32_t bit = 0; bit < kSquareSetBits; ++bit) {
        for (int32_t step : kSetSteps) {
            if (bit + step >= 0 && bit + step < kSquareSetBits) {
                neighbourhoods[static_cast<std::size_t>(bit)] |= SquareSet{1} << (bit + step);
            }
        }
    }
    return neighbourhoods;
}();

int32_t lowestBit(SquareSet set) {
    const auto low = static_cast<uint64_t>(set);
    return low != 0 ? std::countr_zero(low)
                    : 64 + std::countr_zero(static_cast<uint64_t>(set >> 64));
}

// The amazon terms of one side; `arrowReach` holds the squares within two queen moves of the
// other side's amazons.
TARAVIN_COUNTS_SQUARES AmazonCounts countAmazons(SquareSet amazons, const QueenReach& reach,
                                                 SquareSet empty, SquareSet arrowReach) {
    AmazonCounts counts;
    for (SquareSet rest = amazons; rest != 0; rest &= rest - 1) {
        const int32_t bit = lowestBit(rest);
        const SquareSet free = kNeighbourhoods[static_cast<std::size_t>(bit)] & empty;
        const int32_t liberties = countSquares(free);
        // Every free neighbour is a destination, so only a few of them call for the rays.
        const int32_t moves =
            liberties >= kMobilityCap ? liberties : countSquares(reach.from(SquareSet{1} << bit));
        counts.add(liberties, moves, (free & ~arrowReach) == 0);
    }
    return counts;
}

}  // namespace

TARAVIN_COUNTS_SQUARES TerritoryTerms territoryTermsOnSets(const Board& board, Side side) {
    const Side own = ownSide(side);
    const Side opponent = opponentSide(side);
    const SquareSet empty = emptySquares(board);
    const SquareSet ownAmazons = amazonSquares(board, own);
    const SquareSet opponentAmazons = amazonSquares(board, opponent);
    const QueenReach reach(empty);
    const std::array<DistanceLayers, 2> queenLayers = distanceLayerPair(
        ownAmazons, opponentAmazons, empty, [&](SquareSet from) { return reach.from(from); });
    const std::array<DistanceLayers, 2> kingLayers =
        kingLayerPair(ownAmazons, opponentAmazons, empty);
    const SideDistances ownQueen(queenLayers[0]);
    const SideDistances opponentQueen(queenLayers[1]);
    const SideDistances ownKing(kingLayers[0]);
    const SideDistances opponentKing(kingLayers[1]);

    TerritoryTerms terms;
    auto& value = terms.value;
    const Comparison queen = compare(ownQueen, opponentQueen);
    const Comparison king = compare(ownKing, opponentKing);
    value[kQueenTerritory] = queen.territory;
    value[kKingTerritory] = king.territory;
    value[kQueenPosition] = positionSum(ownQueen) - positionSum(opponentQueen);
    value[kKingPosition] = clippedDifferenceSum(ownKing, opponentKing);
    terms.phase = phaseOf(ownQueen, opponentQueen, queen.ties);
    const AmazonCounts mine =
        countAmazons(ownAmazons, reach, empty, opponentQueen.withinDistance(2));
    const AmazonCounts theirs =
        countAmazons(opponentAmazons, reach, empty, ownQueen.withinDistance(2));
    storeAmazonTerms(mine, theirs, terms);

    const SquareSet arrows = innerSquares(board) & ~(empty | ownAmazons | opponentAmazons);
    const int32_t toMove = sideToMoveByArrows(countSquares(arrows)) == own ? 1 : -1;
    value[kQueenTies] = toMove * queen.ties;
    value[kKingTies] = toMove * king.ties;
    value[kTempo] = toMove;
    return terms;
}

}  // namespace taravin
