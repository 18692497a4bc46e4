/*
 * Estimates a blast by walking over the cells that it reaches, without changing the board or
 * letting blocks fall. fire() and combine() turn specials into patches, patch() sends each cell to
 * hit(), and hit() calls fire() again for a special that is not covered. They share counted_,
 * which ends that recursion. It lasts as long as the object, so moves that are to be compared each
 * need an estimate of their own.
 */
#include "tools/playtest/bots/BlastEstimate.h"

#include <algorithm>

namespace playtest {
namespace {

using namespace shoalkin;

// How far a blast reaches to either side, across and up.
constexpr Cell kOneCell{0, 0};
// A reach of the full board size covers the line from any cell, as forEachInPatch() cuts it off at
// the edges.
constexpr Cell kRow{kBoardSize, 0};
constexpr Cell kColumn{0, kBoardSize};
constexpr Cell kBomb{2, 2};
constexpr Cell kWholeBoard{kBoardSize, kBoardSize};

template <class Visit>
void forEachInPatch(Cell centre, Cell reach, Visit visit) {
    for (int y = std::max(centre.y - reach.y, 0); y <= std::min(centre.y + reach.y, kBoardSize - 1); ++y) {
        for (int x = std::max(centre.x - reach.x, 0); x <= std::min(centre.x + reach.x, kBoardSize - 1); ++x)
            visit(Cell{x, y});
    }
}

}  // namespace

float BlastEstimate::fire(ENUM_SPECIAL_BLOCK_TYPE special, Cell cell) {
    float total = worth_.fired(special) + (counted_[cell] ? 0.f : worth_.matched(state_, cell));
    // Marked before the patches are added, or two specials in reach of each other would set each
    // other off without end.
    counted_[cell] = true;
    switch (special) {
        case SPECIAL_BLOCK_TYPE_WIDTH: return total + patch(cell, kRow);
        case SPECIAL_BLOCK_TYPE_HEIGHT: return total + patch(cell, kColumn);
        case SPECIAL_BLOCK_TYPE_BOOM: return total + patch(cell, kBomb);
        case SPECIAL_BLOCK_TYPE_EQUAL: return total + anyColour();
        default:
            for (Cell step : kNeighbourSteps) total += hit(cell + step, false);
            return total + bestPatch(kOneCell);
    }
}

float BlastEstimate::combine(Combination combination, Cell from, Cell to) {
    // Both are marked from the start, so that neither goes off again on its own inside the
    // patches.
    counted_[from] = counted_[to] = true;
    float total = worth_.fired(state_[from].SpecialType) + worth_.fired(state_[to].SpecialType);
    const auto both = [&](Cell first, Cell second) {
        total += patch(to, first);
        return total + patch(to, second);
    };
    switch (combination) {
        case Combination::RainbowRainbow: return total + patch(to, kWholeBoard);
        case Combination::RainbowPlain: {
            const Cell plain = state_[to].isRainbow() ? from : to;
            // colour() counts the plain block with the others of its kind, and for that has to
            // find it unmarked.
            counted_[plain] = false;
            return total + colour(state_[plain].BlockKind);
        }
        case Combination::RainbowLine:
        case Combination::RainbowBomb:
        case Combination::RainbowFish: return total + 0.8f * patch(to, kWholeBoard);
        case Combination::LineLine: return both(kRow, kColumn);
        // Three rows and three columns, where the cells in which they cross count once.
        case Combination::LineBomb: return both(kRow + Cell{0, 1}, kColumn + Cell{1, 0});
        case Combination::BombBomb: return total + patch(to, kBomb * 2);
        case Combination::FishRow: return total + bestPatch(kRow);
        case Combination::FishColumn: return total + bestPatch(kColumn);
        case Combination::FishBomb: return total + bestPatch(kBomb);
        case Combination::FishFish:
            total += patch(to, {1, 1});
            // Each missile marks what it hits, so the next one chooses among what is left.
            for (int missile = 0; missile < 3; ++missile) total += bestPatch(kOneCell);
            return total;
        case Combination::None: break;
    }
    return total;
}

float BlastEstimate::hit(Cell cell, bool cleans) {
    if (!state_.onBoard(cell) || counted_[cell]) return 0.f;
    const BlockType& block = state_[cell];
    const float cleaning = cleans ? worth_.cleaned(state_, cell) : 0.f;
    if (block.hasSpecial() && !block.covered()) return cleaning + fire(block.SpecialType, cell);

    counted_[cell] = true;
    // A big block counts once, however many of its cells the blast covers.
    if (kBigBlockCells.has(block.BlockKind)) {
        if (const BigBlockInfo* big = state_.getBigBlockInfo_at_MapPos(cell)) {
            for (Cell part : big->cells) counted_[part] = true;
        }
    }
    return cleaning + worth_.blasted(state_, cell);
}

// A blast cleans only when it passes over a cell that is clean already.
float BlastEstimate::patch(Cell centre, Cell reach) {
    // The whole patch is searched before anything is added, because one clean cell anywhere in it
    // lets the blast clean all of it. A reach of a single cell cleans in any case.
    bool cleans = reach == kOneCell;
    forEachInPatch(centre, reach, [&](Cell cell) { cleans |= state_.GoodInfectionMark[cell]; });
    float total = 0.f;
    forEachInPatch(centre, reach, [&](Cell cell) { total += hit(cell, cleans); });
    return total;
}

float BlastEstimate::colour(ENUM_BLOCK_TYPE kind) {
    float total = 0.f;
    for (Cell cell : kAllCells) {
        if (state_[cell].BlockKind != kind || state_[cell].hasSpecial()) continue;
        total += hit(cell, true);
        for (Cell step : kNeighbourSteps) {
            // beside() answers 0 for what a match next to it leaves alone, and such a cell stays
            // unmarked.
            if (worth_.beside(state_, cell + step, kind) > 0.f) total += hit(cell + step, false);
        }
    }
    return total;
}

float BlastEstimate::anyColour() const {
    float total = 0.f;
    // Each colour is tried on a copy, so nothing is marked here. Colours worth 40, 60 and 80 give
    // 60.
    for (int kind = 1; kind <= state_.BlockColorCount; ++kind) total += BlastEstimate(*this).colour(kindOf(kind));
    return total / static_cast<float>(std::max(state_.BlockColorCount, 1));
}

// A fish flies to the cell that is wanted most.
float BlastEstimate::bestPatch(Cell reach) {
    const auto worthOf = [&](Cell cell) {
        return counted_[cell] ? 0.f : worth_.blasted(state_, cell) + worth_.cleaned(state_, cell);
    };
    // Marked cells rank as 0, and on a tie the first in kAllCells is taken.
    return patch(std::ranges::max(kAllCells, {}, worthOf), reach);
}

}  // namespace playtest
