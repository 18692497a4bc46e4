/*
 * Prices creatures, tests whether their stage is reached and carries out the player's request for
 * one. acquireFish and acquireDeco follow the same path: refuse a full tank, place from stock if
 * there is any, and otherwise charge, stock the piece and hand it to moveToTank. Each way out
 * returns a TradeOutcome for the caller to act on. The order of the steps counts, since a failed
 * payment must leave the stock untouched.
 */
#include "game/aquarium_screen/shop/CreatureTrade.h"

#include "game/aquarium/Aquarium.h"
#include "game/aquarium/DecoBase.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/TextFormat.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {
namespace {

using Fish = tagAQUARIUMFISHDATA;
using Deco = tagAQUARIUMDECODATA;

// The record must have a medium cell in the shop colour, because the lookup is dereferenced
// unchecked.
int referencePrice(const Fish& fish) {
    return fish.cell(kShopFishColor, eAQUARIUM_FISH_SIZE_KIND_M)->price;
}

int discounted(const Fish& fish, int price) {
    // Integer division rounds down: while the event check holds, a price of 75 becomes 37.
    return gameData().fnCurrentEventCheck(&fish) ? price / 2 : price;
}

const tagAQUARIUMBGDATA* currentTheme() {
    return gameData().fnFindAquariumBGDataAtIndex(userData().getAquariumTheme());
}

int decoCount() {
    const Aquarium* tank = runState().getAquarium();
    // No tank counts as a tank without decorations.
    return tank ? static_cast<int>(tank->getDecos().size()) : 0;
}

bool payCoins(int price) {
    // The balance is updated only after this check has passed, so on false the caller can stop
    // with nothing to undo.
    if (!userData().fnCoinDecreaseCheck(price)) return false;
    runState().setAchievementUpdateCheck(true);
    userData().fnCoinUpdate(price, false);
    return true;
}

bool payEventCoins(int price) {
    if (!userData().fnEventCoinDecreaseCheck(price)) return false;
    runState().setAchievementUpdateCheck(true);
    userData().fnEventCoinUpdate(price, false);
    return true;
}

void report(const char* event, const char* parameter, const std::string& value) {
    GameJniHelper::getShareGameJniHelper().FirebaseAnalytics_SendLog(event, parameter, value.c_str());
}

// The tank cannot tell that a purchase completes a set: by the time it arrives, it is owned already.
template <class Kind>
bool completesSet(const Kind& kind, const typename Kind::Cell& bought) {
    // Must be asked before the piece is stocked. With nine cells and eight of them owned, buying
    // the missing one gives 8 + 1 == 9. Another piece of an owned cell is already in the count and
    // completes nothing.
    return !bought.isOwned() && kind.ownedCellCount() + 1 == std::ssize(kind.cells);
}

void stockBoughtFish(Fish& fish, eAQUARIUM_FISH_SIZE_KIND size) {
    fish.addToInventory(kShopFishColor, size, 1);
    report("fish", "fish_event",
           formatText("%d_%d_%d_%d", fish.kind, int{kShopFishColor}, int{size}, userData().getAttenceGift()));
    report("Pure_fish", "pure_fish", std::to_string(fish.kind));
    userData().fnAquariumFishSave();
}

void stockBoughtDeco(Deco& deco, eAQUARIUM_COLOR_KIND color) {
    deco.addToInventory(color, 1);
    report("deco", "deco_event", formatText("%d_%d_%d", deco.kind, int{color}, userData().getAttenceGift()));
    report("Pure_deco", "pure_deco", std::to_string(deco.kind));
    userData().fnAquariumDecoSave();
}

TradeOutcome moveToTank(Fish& fish, eAQUARIUM_FISH_SIZE_KIND size, eWHERE_ADD_CREATURE origin) {
    // The stock is changed and saved only after the tank has accepted the fish, so a refusal
    // leaves the inventory as it was.
    if (!tankAccess().fnFishLoading(&fish, kShopFishColor, size, origin)) return TradeOutcome::NotPlaced;
    GameSound::getShareGameSound().fnPlaySoundEffect("sound/Splash");
    fish.fnFishToGoAquarium(kShopFishColor, size, 1);
    userData().fnAquariumFishSave();
    // Only a purchase resets this; a fish placed from the inventory leaves it as it stands.
    if (origin == eWHERE_ADD_CREATURE_BUY) runState().setBreedAction(false);
    gameData().fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_ALL_FISH);
    gameData().fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_ONE_FISH);
    return TradeOutcome::InTank;
}

TradeOutcome moveToTank(Deco& deco, eAQUARIUM_COLOR_KIND color, eWHERE_ADD_CREATURE origin) {
    if (!tankAccess().fnDecoLoading(&deco, color, {}, origin)) return TradeOutcome::NotPlaced;
    GameSound::getShareGameSound().fnPlaySoundEffect("sound/Get");
    // acquireDeco gets here with at least one piece in stock, its own or the one just bought, so
    // the count does not fall below zero.
    deco.addToInventory(color, -1);
    userData().fnAquariumDecoSave();
    gameData().fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_ALL_DECO);
    gameData().fnMarketAchievementUnlock(eMARKET_ACHIEVEMENT_KIND_ONE_DECO);
    return TradeOutcome::InTank;
}

}  // namespace

int listedPrice(const Fish& fish) {
    return discounted(fish, referencePrice(fish));
}

int listedPrice(const Deco& deco) {
    // Decorations have no event discount, neither here nor when acquireDeco charges for them.
    return deco.cell(eAQUARIUM_COLOR_KIND_02)->price;
}

int sellValue(const Fish& fish) {
    // Works from the undiscounted price: a medium price of 100 is listed at 50 during an event and
    // still sells for 50.
    return referencePrice(fish) / 2;
}

int sellValue(const Deco& deco) {
    return listedPrice(deco) / 2;
}

bool isStageReached(const Fish& fish) {
    return userData().fnGetGameClearCount(fish.unlockGame) >= fish.unlockStage;
}

bool isStageReached(const Deco& deco) {
    const GameUserData& player = userData();
    // The stage is measured either against the clears of all games together or against those of
    // the one game named in the record.
    const int clears =
        deco.unlockByTotalClears ? player.fnGetGameClearAllCount() : player.fnGetGameClearCount(deco.unlockGame);
    return clears >= deco.unlockStage;
}

TradeOutcome acquireFish(Fish& fish, eAQUARIUM_FISH_SIZE_KIND size) {
    const tagAQUARIUMBGDATA* theme = currentTheme();
    // Comes before the look at the stock, so a full tank turns away even a fish the player already
    // has. Without a theme record no limit applies.
    if (theme && tankAccess().fnFishCount() >= theme->fishLimit) return TradeOutcome::TankFull;

    const Fish::Cell& cell = *fish.cell(kShopFishColor, size);
    if (cell.inventory > 0) return moveToTank(fish, size, eWHERE_ADD_CREATURE_INVEN);
    // A daily fish is not for sale, so without stock there is nothing to give.
    if (fish.daily != 0) return TradeOutcome::NotPlaced;

    const int price = discounted(fish, cell.price);
    // fish.event picks the currency. The two conditions exclude each other and && skips the
    // payment after a failed one, so at most one kind of coin is charged.
    if (fish.event == 0 && !payCoins(price)) return TradeOutcome::ShortOfCoins;
    if (fish.event != 0 && !payEventCoins(price)) return TradeOutcome::ShortOfEventCoins;
    // Taken before stockBoughtFish, after which the cell would count as owned and the answer would
    // be lost.
    const bool complete = completesSet(fish, cell);
    stockBoughtFish(fish, size);
    const TradeOutcome outcome = moveToTank(fish, size, eWHERE_ADD_CREATURE_BUY);
    // A set completed by a fish that the tank refused is not announced, though the fish stays in
    // stock.
    if (complete && outcome == TradeOutcome::InTank) popups().fnGamePopupCreatureComplete(&fish, nullptr);
    return outcome;
}

TradeOutcome acquireDeco(Deco& deco, eAQUARIUM_COLOR_KIND color) {
    const tagAQUARIUMBGDATA* theme = currentTheme();
    if (theme && decoCount() >= theme->decoLimit) return TradeOutcome::TankFull;
    userData().fnNewOpenRedDotAtDecoTouch(&deco, true);

    const Deco::Cell& cell = *deco.cell(color);
    if (cell.inventory > 0) return moveToTank(deco, color, eWHERE_ADD_CREATURE_INVEN);
    if (!tutorial().isFinished()) return TradeOutcome::NotPlaced;

    if (!payCoins(cell.price)) return TradeOutcome::ShortOfCoins;
    // As with fish, this has to be read before the purchase reaches the inventory.
    const bool complete = completesSet(deco, cell);
    stockBoughtDeco(deco, color);
    const TradeOutcome outcome = moveToTank(deco, color, eWHERE_ADD_CREATURE_BUY);
    if (complete && outcome == TradeOutcome::InTank) popups().fnGamePopupCreatureComplete(nullptr, &deco);
    return outcome;
}

}  // namespace shoalkin
