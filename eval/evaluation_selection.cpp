/*
 * Maps evaluation codes to the functions in kFunctions, in code order. The two selectors differ
 * only in their fallback for a code out of range.
 */
#include "eval/evaluation_selection.h"

#include "eval/min_distance.h"
#include "eval/mobility.h"
#include "eval/square_ownership.h"
#include "eval/territory_mobility.h"

namespace taravin {

namespace {

constexpr std::array<EvaluationFunction, kEvaluationCount> kFunctions{
    evaluateSquareOwnership,   evaluateMinDistanceArrays, evaluateMinDistanceSeparate,
    evaluateMinDistanceBase,   evaluateMinDistanceSteps,  evaluateMobility,
    evaluateTerritoryMobility,
};

bool isEvaluationCode(int32_t code) {
    return code >= 0 && code < kEvaluationCount;
}

}  // namespace

EvaluationFunction selectEvaluation(int32_t code) {
    // An out-of-range code such as 9 or -1 uses index kDefaultEvaluationCode (1), which is
    // evaluateMinDistanceArrays.
    return kFunctions[isEvaluationCode(code) ? code : kDefaultEvaluationCode];
}

EvaluationFunction selectStatusEvaluation(int32_t code) {
    return isEvaluationCode(code) ? kFunctions[code] : evaluateSquareOwnership;
}

}  // namespace taravin
