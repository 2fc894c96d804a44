/*
 * Measures how fast each evaluation function scores a board, both at the standard start and after
 * a fixed number of random plies. BM_Evaluate builds its board before the timed loop, so only the
 * evaluation call is timed. Each BENCHMARK_CAPTURE line registers one function with one stage
 * under its own name.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "eval/evaluation_selection.h"
#include "eval/min_distance.h"
#include "eval/mobility.h"
#include "eval/quick_distance.h"
#include "eval/square_ownership.h"
#include "eval/territory_mobility.h"
#include "model/board_setup.h"
#include "model/random_playout.h"

namespace {

using namespace taravin;

// The start is move 1, so the board reached after kMiddleGamePlies plies is scored as move
// kMiddleGamePlies + 1; for example, 20 random plies are evaluated as move 21.
constexpr int32_t kMiddleGameMoveNumber = kMiddleGamePlies + 1;

enum class Stage { kStart, kMiddleGame };

void BM_Evaluate(benchmark::State& state, EvaluationFunction evaluate, Stage stage) {
    const auto board = stage == Stage::kStart ? buildBoard(BoardSetup{})
                                              : playRandomMoves(BoardSetup{}, kMiddleGamePlies);
    const int32_t moveNumber = stage == Stage::kStart ? 1 : kMiddleGameMoveNumber;
    // DoNotOptimize keeps the score alive so the call cannot be dropped; every run scores the same
    // board for Red.
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(*board, Side::kRed, moveNumber));
    }
    // One item is one evaluation, so the reported rate is evaluations per second.
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(BM_Evaluate, SquareOwnershipStart, evaluateSquareOwnership, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, SquareOwnershipMiddle, evaluateSquareOwnership, Stage::kMiddleGame);
BENCHMARK_CAPTURE(BM_Evaluate, ArraysStart, evaluateMinDistanceArrays, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, ArraysMiddle, evaluateMinDistanceArrays, Stage::kMiddleGame);
BENCHMARK_CAPTURE(BM_Evaluate, SeparateStart, evaluateMinDistanceSeparate, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, SeparateMiddle, evaluateMinDistanceSeparate, Stage::kMiddleGame);
BENCHMARK_CAPTURE(BM_Evaluate, BaseStart, evaluateMinDistanceBase, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, BaseMiddle, evaluateMinDistanceBase, Stage::kMiddleGame);
BENCHMARK_CAPTURE(BM_Evaluate, StepsStart, evaluateMinDistanceSteps, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, StepsMiddle, evaluateMinDistanceSteps, Stage::kMiddleGame);
BENCHMARK_CAPTURE(BM_Evaluate, MobilityStart, evaluateMobility, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, MobilityMiddle, evaluateMobility, Stage::kMiddleGame);
BENCHMARK_CAPTURE(BM_Evaluate, TerritoryStart, evaluateTerritoryMobility, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, TerritoryMiddle, evaluateTerritoryMobility, Stage::kMiddleGame);
BENCHMARK_CAPTURE(BM_Evaluate, QuickStart, evaluateQuickDistance, Stage::kStart);
BENCHMARK_CAPTURE(BM_Evaluate, QuickMiddle, evaluateQuickDistance, Stage::kMiddleGame);

}  // namespace
