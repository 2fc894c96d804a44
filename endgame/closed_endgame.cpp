/*
 * Decides closed endgames. sidesShareRegion floods from the red amazons over squares that are not
 * arrows until it touches a blue amazon. sharedRegionSquares adds up the sizes of the regions that
 * hold both sides. Once no region is shared, closedEndgameWinner sums the move-count bounds of
 * each side's owned regions and compares the two sums.
 */
#include "endgame/closed_endgame.h"

#include <array>

#include "endgame/board_regions.h"
#include "endgame/region_count.h"

namespace taravin {

namespace {

// Sized for the largest board plus one cell on each side, so seen and queue cover every index the
// flood can reach.
constexpr std::size_t kMaxCells = (kMaxBoardSize + 2) * (kMaxBoardSize + 2);

}  // namespace

bool sidesShareRegion(const Board& board) {
    const Content* cells = board.contents();
    std::array<bool, kMaxCells> seen{};
    // Breadth first from every red amazon, so that the sides meet after as few squares as
    // their king distance allows.
    std::array<int32_t, kMaxCells> queue;
    // Each cell is marked seen before it is queued, so it enters the queue at most once and
    // kMaxCells entries suffice.
    std::size_t queued = 0;
    for (const PositionNode* node = board.amazons(Side::kRed).head(); node; node = node->next) {
        const int32_t cell = board.indexOf(node->row, node->column);
        seen[static_cast<std::size_t>(cell)] = true;
        queue[queued++] = cell;
    }
    for (std::size_t next = 0; next < queued; ++next) {
        const int32_t cell = queue[next];
        for (int32_t step : board.directionOffsets()) {
            const auto neighbour = static_cast<std::size_t>(cell + step);
            // Arrows block the flood, and a seen cell is never queued again.
            if (seen[neighbour] || cells[neighbour] == Content::kArrow) {
                continue;
            }
            // A blue amazon is never marked seen; touching one ends the search at once.
            if (cells[neighbour] == Content::kBlue) {
                return true;
            }
            seen[neighbour] = true;
            queue[queued++] = static_cast<int32_t>(neighbour);
        }
    }
    // The queue ran dry without touching blue: no region that holds a red amazon holds a blue one.
    return false;
}

int32_t sharedRegionSquares(const Board& board) {
    int32_t count = 0;
    for (const BoardRegion& region : findBoardRegions(board)) {
        // Only regions holding amazons of both sides count toward the total.
        if (region.redAmazons > 0 && region.blueAmazons > 0) {
            count += static_cast<int32_t>(region.squares.size());
        }
    }
    return count;
}

std::optional<Side> closedEndgameWinner(const Board& board, Side toMove,
                                        const SolverBudget& budget) {
    // The region counts below decide nothing while the sides still meet, so the cheap flood runs
    // first.
    if (sidesShareRegion(board)) {
        return std::nullopt;
    }
    Bounds mover;
    Bounds other;
    const RegionOwner moverOwns = toMove == Side::kRed ? RegionOwner::kRed : RegionOwner::kBlue;
    for (const RegionCount& region : countRegions(board, budget)) {
        // Regions whose owner is neither kRed nor kBlue add to neither sum.
        if (region.owner == RegionOwner::kRed || region.owner == RegionOwner::kBlue) {
            Bounds& owner = region.owner == moverOwns ? mover : other;
            owner.lower += region.lowerBound;
            owner.upper += region.upperBound;
        }
    }
    // Wins only when even its fewest moves beat the other side's most: mover 7..9 against other
    // 3..6 gives 7 > 6.
    if (mover.lower > other.upper) {
        return toMove;
    }
    // The side to move runs out first on equal counts: mover 5..5 against other 5..8 loses.
    if (mover.upper <= other.lower) {
        return otherSide(toMove);
    }
    return std::nullopt;
}

}  // namespace taravin
