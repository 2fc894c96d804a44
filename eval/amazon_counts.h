#pragma once

#include <algorithm>
#include <cstdint>

#include "eval/territory_terms.h"

namespace taravin {

// The amazon terms of one side's amazons, added up amazon by amazon.
struct AmazonCounts {
    int32_t liberties = 0;
    int32_t mobility = 0;
    int32_t walledByOne = 0;
    int32_t walledByTwo = 0;
    int32_t immobile = 0;

    // An amazon with `free` empty neighbour squares and `moves` one-move destinations;
    // `allWithinReach` when the other side's next arrows can reach every free square. Moves
    // beyond the mobility cap are not told apart, so `moves` need only be exact below it.
    void add(int32_t free, int32_t moves, bool allWithinReach) {
        liberties += free;
        mobility += std::min(moves, kMobilityCap);
        walledByOne += free == 1 && allWithinReach ? 1 : 0;
        walledByTwo += free == 2 && allWithinReach ? 1 : 0;
        immobile += free == 0 ? 1 : 0;
    }
};

// Stores the own side's counts less the opponent's.
inline void storeAmazonTerms(const AmazonCounts& own, const AmazonCounts& opponent,
                             TerritoryTerms& terms) {
    terms.value[kLiberties] = own.liberties - opponent.liberties;
    terms.value[kMobility] = own.mobility - opponent.mobility;
    terms.value[kWalledByOne] = own.walledByOne - opponent.walledByOne;
    terms.value[kWalledByTwo] = own.walledByTwo - opponent.walledByTwo;
    terms.value[kImmobile] = own.immobile - opponent.immobile;
}

}  // namespace taravin
