/*
 * Pays a won row by looking its type up in kPrizeKinds, where each type stands with the RunState
 * setter that marks it and the function that stores it. payRouletteSpin does this between noting
 * the old jewel balance and counting the spin; prizeAmountText only writes the amount for the
 * wheel and the banner.
 */
#include "game/meta/roulette/RoulettePrize.h"

#include "engine/core/Log.h"
#include "game/core/data/Saturate.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin {
namespace {

// Free hearts start to run at the press. This makes up for the time that the wheel takes to show them.
constexpr int kFreeHeartBonusSeconds = 13;

struct PrizeKind {
    eROULETTE_REWARD_TYPE type;
    void (RunState::*markWon)(bool);
    void (*grant)(int amount);
};

// The grant pointer in PrizeKind takes nothing but an amount, so the booster's number is bound
// here as a template argument.
template <int Number>
void grantBoosters(int amount) {
    userData().SaveUserData_UserStartItemCount(Number, amount);
}

template <int Number>
void grantItems(int amount) {
    userData().SaveUserData_UserItemCount(Number, amount);
}

void grantEventCoins(int amount) {
    userData().fnEventCoinUpdate(amount, true);
}

// A prize of 1800 s starts 1813 s of free hearts. The sum is saturated, so that a huge table value
// does not overflow it.
void grantFreeHearts(int seconds) {
    userData().fnStart_FreeHeart(saturatedSum(seconds, kFreeHeartBonusSeconds));
}

void grantJewels(int amount) {
    userData().fnAdd_JewelrySaveToFile(amount);
}

constexpr PrizeKind kPrizeKinds[] = {
    {eROULETTE_REWARD_TYPE_EVENT_COIN, &RunState::setIsGetEventCoin, grantEventCoins},
    {eROULETTE_REWARD_TYPE_FREE_HEART, &RunState::setIsGetHeart, grantFreeHearts},
    {eROULETTE_REWARD_TYPE_BOOSTER_1, &RunState::setIsGetBooster_1, grantBoosters<1>},
    {eROULETTE_REWARD_TYPE_BOOSTER_2, &RunState::setIsGetBooster_2, grantBoosters<2>},
    {eROULETTE_REWARD_TYPE_BOOSTER_3, &RunState::setIsGetBooster_3, grantBoosters<3>},
    {eROULETTE_REWARD_TYPE_ITEM_1, &RunState::setIsGetItem_1, grantItems<1>},
    {eROULETTE_REWARD_TYPE_ITEM_2, &RunState::setIsGetItem_2, grantItems<2>},
    {eROULETTE_REWARD_TYPE_ITEM_3, &RunState::setIsGetItem_3, grantItems<3>},
    {eROULETTE_REWARD_TYPE_JEWEL, &RunState::setIsGetJew, grantJewels},
};

}  // namespace

void payRouletteSpin(const tagROULETTE_DATA& prize) {
    GameUserData& player = userData();
    // Must be read before the grant, or a jewel prize would already be in the balance.
    runState().setBeforeJew(player.fnGet_JewleryLoadFromFile());
    for (const PrizeKind& kind : kPrizeKinds) {
        // A type that is not in the table grants nothing, yet the spin below still counts.
        if (kind.type != prize.rewardType) continue;
        (runState().*kind.markWon)(true);
        kind.grant(prize.rewardValue);
    }
    player.SetTrue_GetFirstRouletteReward();
    player.Add_RouletteClearCount(1);
    player.Update_RouletteClearCount();
    player.fnDailyRouletteCountUp();
}

// Durations are cut to whole minutes: 1859 s is written as 30 M, like 1800 s.
std::string prizeAmountText(const tagROULETTE_DATA& prize) {
    return prize.isTime ? stringf("%d M", prize.rewardValue / 60) : stringf("X %d", prize.rewardValue);
}

}  // namespace shoalkin
