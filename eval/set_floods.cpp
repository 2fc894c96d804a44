/*
 * Chooses at run time which instruction set computes queen reach, and dispatches QueenReach to it.
 * When built with TARAVIN_VECTOR_REACH, runsReachKernel asks the processor whether it has AVX2 or
 * AVX-512F. fastestReachKernel caches the first of AVX-512 and AVX2 that runs, otherwise portable.
 * The constructor builds the table of open runs once per position, and from() fills from the
 * origins with the same kernel.
 */
#include "eval/set_floods.h"

#include "eval/reach_fill_kernels.h"

namespace taravin {

namespace {

// One direction at a time on the 128-bit sets, for processors without the vector kernels.
struct PortableLanes {
    using Vector = SquareSet;
    // The portable vector is a single SquareSet, so each operation works on one set at a time.
    static constexpr int32_t kSets = 1;

    static Vector load(const SquareSet* sets) { return *sets; }
    static void store(SquareSet* sets, Vector v) { *sets = v; }
    static Vector broadcast(SquareSet set) { return set; }
    static Vector zero() { return 0; }
    static Vector both(Vector a, Vector b) { return a & b; }
    static Vector either(Vector a, Vector b) { return a | b; }
    static Vector addRun(Vector fill, Vector run, Vector shifted) { return fill | (run & shifted); }
    // The step of direction `first` is doubled `round` times, so round 2 shifts by four steps.
    static Vector shift(Vector x, int32_t first, int32_t round) {
        return shiftedBy(x, kReachSteps[static_cast<std::size_t>(first)] << round);
    }
    static SquareSet unionOf(Vector v) { return v; }
};

ReachKernel detectFastestKernel() {
    // AVX-512 is tried before AVX2.
    for (ReachKernel kernel : {ReachKernel::kAvx512, ReachKernel::kAvx2}) {
        if (runsReachKernel(kernel)) {
            return kernel;
        }
    }
    return ReachKernel::kPortable;
}

}  // namespace

bool runsReachKernel(ReachKernel kernel) {
    switch (kernel) {
        case ReachKernel::kPortable:
            return true;
#if TARAVIN_VECTOR_REACH
        case ReachKernel::kAvx2:
            return __builtin_cpu_supports("avx2");
        case ReachKernel::kAvx512:
            return __builtin_cpu_supports("avx512f");
#endif
        // Without TARAVIN_VECTOR_REACH both vector kernels land here and report false.
        default:
            return false;
    }
}

ReachKernel fastestReachKernel() {
    // A function-local static, so detection runs once, on the first call; C++ makes that
    // initialization thread-safe.
    static const ReachKernel fastest = detectFastestKernel();
    return fastest;
}

QueenReach::QueenReach(SquareSet empty, ReachKernel kernel) : empty_(empty), kernel_(kernel) {
    switch (kernel_) {
#if TARAVIN_VECTOR_REACH
        case ReachKernel::kAvx512:
            openRunsAvx512(empty, runs_);
            return;
        case ReachKernel::kAvx2:
            openRunsAvx2(empty, runs_);
            return;
#endif
        // Also taken for a vector kernel that is not compiled in, which then gets the portable
        // fill.
        default:
            ReachFill<PortableLanes>::openRuns(empty, runs_);
    }
}

SquareSet QueenReach::from(SquareSet origins) const {
    switch (kernel_) {
#if TARAVIN_VECTOR_REACH
        case ReachKernel::kAvx512:
            // The fill can include the origins, and the mask keeps only empty squares, which is
            // why origins need not be empty.
            return reachAvx512(runs_, origins) & empty_;
        case ReachKernel::kAvx2:
            return reachAvx2(runs_, origins) & empty_;
#endif
        default:
            return ReachFill<PortableLanes>::reach(runs_, origins) & empty_;
    }
}

}  // namespace taravin
