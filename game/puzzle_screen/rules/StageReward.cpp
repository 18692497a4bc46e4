/*
 * Works out a cleared stage's coins from the player's counters, and in a separate step pays them
 * out and counts the clear.
 */
#include "game/puzzle_screen/rules/StageReward.h"

#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {

namespace {

void growStreak(GameUserData& player) {
    player.AppStartInit_Present(false);
    player.Add_PresentStack(1);
}

void countTowardsRoulette(GameUserData& player) {
    // Stored ahead of the add, so that it keeps the count from before this clear.
    player.setPreRouletteCount(player.getRouletteCount());
    player.Add_RouletteCount(1);
    player.Update_RouletteCount();
    runState().setRouletteSuccess(true);
}

}  // namespace

StageReward StageReward::calculate() {
    GameUserData& player = userData();
    const int total = player.fnCalculateCoin();
    return {player.getLevelCoin(), player.getMoveCoin() + player.getSpecialCoin(), total};
}

void StageReward::fnPuzzleClearAtPayCoin() const {
    GameUserData& player = userData();
    runState().setisCumulativeCoins(false);
    // Must come before fnCoinUpdate, or the balance kept here would already hold the reward.
    runState().setBeforeCoin(player.getCoinCount());
    level::returnSpentHeart();
    popups().setiTotalCoin(total);
    player.fnCoinUpdate(total, true);
    if (player.getisDonePresentTuto()) growStreak(player);
    if (player.getRouletteFirstOpen()) countTowardsRoulette(player);
    runState().setNextStageActionTouch(RunState::kCoinSkipAllowed);
    player.fnGameClearCountUpdate(eGAME_NAME_PUZZLE);
    // Special coins go into moveBonus, so they are cleared last to keep this stage's out of the
    // next calculation.
    player.setSpecialCoin(0);
}

}  // namespace shoalkin
