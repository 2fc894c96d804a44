/*
 * Checks how evaluation codes pick functions, in the order of the names table, for both search and
 * status display. Out-of-range codes fall back differently: search gets the array minimum-distance
 * evaluation, status gets square ownership.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "eval/evaluation_selection.h"
#include "eval/min_distance.h"
#include "eval/mobility.h"
#include "eval/square_ownership.h"
#include "eval/territory_mobility.h"

namespace taravin {
namespace {

TEST(EvaluationSelection, CodesInDialogOrder) {
    const EvaluationFunction expected[] = {
        evaluateSquareOwnership,   evaluateMinDistanceArrays, evaluateMinDistanceSeparate,
        evaluateMinDistanceBase,   evaluateMinDistanceSteps,  evaluateMobility,
        evaluateTerritoryMobility,
    };
    // Every code from 0 to kEvaluationCount - 1 indexes `expected`, and both selectors must agree
    // on it.
    for (int32_t code = 0; code < kEvaluationCount; ++code) {
        EXPECT_EQ(selectEvaluation(code), expected[code]) << code;
        EXPECT_EQ(selectStatusEvaluation(code), expected[code]) << code;
    }
    EXPECT_EQ(std::string(kEvaluationFunctionNames[0]), "Square Ownership");
    EXPECT_EQ(std::string(kEvaluationFunctionNames[2]), "Minimum Distance (separate amazons)");
    EXPECT_EQ(std::string(kEvaluationFunctionNames[5]), "Mobility");
    EXPECT_EQ(std::string(kEvaluationFunctionNames[6]), "Territory and Mobility");
}

TEST(EvaluationSelection, UnknownCodesFallBackDifferentlyForSearchAndStatus) {
    // The codes on either side of the range and the most negative int32 all take the fallbacks.
    for (int32_t code : {-1, 7, 42, std::numeric_limits<int32_t>::min()}) {
        EXPECT_EQ(selectEvaluation(code), evaluateMinDistanceArrays) << code;
        EXPECT_EQ(selectStatusEvaluation(code), evaluateSquareOwnership) << code;
    }
}

}  // namespace
}  // namespace taravin
