/*
 * Works out a stage's coins from the stages cleared, the moves used and the coins collected.
 * Growth with progress is added to fixed bases, and a quick win cuts the move part. award() leaves
 * `special` alone, and total() adds up what the three fields hold.
 */
#include "game/core/user/ClearCoins.h"

#include <array>

#include "game/core/data/Saturate.h"

namespace shoalkin {
namespace {

constexpr int kLevelBase = 200;
constexpr int kMoveBase = 20;
constexpr std::array kShareForFewMoves = {0.f, 0.2f, 0.4f, 0.6f, 0.8f};

struct Growth {
    int level;
    int move;
};

// Three straight stretches, each flatter than the one before.
Growth growthAfter(int stagesCleared) {
    const auto clears = static_cast<float>(stagesCleared);
    // The stretches join up: 9 clears give 90 and 9, and 49 give 290 and 29.
    if (stagesCleared < 10) return {saturated(10LL * stagesCleared), stagesCleared};
    if (stagesCleared < 50) return {90 + 5 * (stagesCleared - 9), saturated(9.f + 0.5f * (clears - 9.f))};
    return {saturated(290.f + (clears - 49.f)), saturated(29.f + 0.2f * (clears - 49.f))};
}

float moveShare(int movesUsed) {
    const bool few = movesUsed >= 0 && movesUsed < std::ssize(kShareForFewMoves);
    return few ? kShareForFewMoves[static_cast<std::size_t>(movesUsed)] : 1.f;
}

}  // namespace

void ClearCoins::award(int stagesCleared, int movesUsed, int coinsCollected) {
    const Growth growth = growthAfter(stagesCleared);
    level = saturatedSum(growth.level, kLevelBase + coinsCollected);
    // After 11 clears the growth is 100 and 10, so a win in two moves pays (10 + 20) * 0.4 = 12
    // here.
    move = saturated(static_cast<float>(growth.move + kMoveBase) * moveShare(movesUsed));
}

int ClearCoins::total() const {
    return saturatedSum(saturatedSum(special, level), move);
}

}  // namespace shoalkin
