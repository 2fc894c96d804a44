#include "endgame/closed_endgame.h"

#include <array>

#include "endgame/region_count.h"

namespace taravin {

namespace {

constexpr std::size_t kMaxCells = (kMaxBoardSize + 2) * (kMaxBoardSize + 2);

}  // namespace

bool sidesShareRegion(const Board& board) {
    const Content* cells = board.contents();
    std::array<bool, kMaxCells> seen{};
    std::array<int32_t, kMaxCells> pending{};
    std::size_t pendingCount = 0;
    for (const PositionNode* node = board.amazons(Side::kRed).head(); node; node = node->next) {
        const int32_t cell = board.indexOf(node->row, node->column);
        seen[static_cast<std::size_t>(cell)] = true;
        pending[pendingCount++] = cell;
    }
    while (pendingCount > 0) {
        const int32_t cell = pending[--pendingCount];
        for (int32_t step : board.directionOffsets()) {
            const auto next = static_cast<std::size_t>(cell + step);
            if (seen[next] || cells[next] == Content::kArrow) {
                continue;
            }
            if (cells[next] == Content::kBlue) {
                return true;
            }
            seen[next] = true;
            pending[pendingCount++] = static_cast<int32_t>(next);
        }
    }
    return false;
}

std::optional<Side> closedEndgameWinner(const Board& board, Side toMove,
                                        const SolverBudget& budget) {
    if (sidesShareRegion(board)) {
        return std::nullopt;
    }
    Bounds mover;
    Bounds other;
    const RegionOwner moverOwns = toMove == Side::kRed ? RegionOwner::kRed : RegionOwner::kBlue;
    for (const RegionCount& region : countRegions(board, budget)) {
        if (region.owner == RegionOwner::kRed || region.owner == RegionOwner::kBlue) {
            Bounds& owner = region.owner == moverOwns ? mover : other;
            owner.lower += region.lowerBound;
            owner.upper += region.upperBound;
        }
    }
    if (mover.lower > other.upper) {
        return toMove;
    }
    if (mover.upper <= other.lower) {
        return otherSide(toMove);
    }
    return std::nullopt;
}

}  // namespace taravin
