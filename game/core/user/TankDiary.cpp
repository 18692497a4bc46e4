/*
 * Records feedings, chests and visits, and passes the fish and decoration texts between the store
 * and `GameData`. The feeding time depends on the current theme, so `loadFeeding` has to run again
 * after the theme changes.
 */
#include "game/core/user/TankDiary.h"

#include "game/core/data/GameData.h"
#include "game/core/data/TankSave.h"
#include "game/core/user/StoredTime.h"

namespace shoalkin {
namespace {

constexpr int kFeedingIntervalSeconds = 600;
constexpr int kMostComeBacks = 3;

void storeHoldings(const char* name, std::string_view holdings) {
    settings().setString(name, withUnlistedKinds(holdings, settings().getString(name)));
    settings().flush();
}

}  // namespace

void TankDiary::load() {
    loadAll(theme, chestTime, chestsOpened, comeBacks, goHomeCount, visited);
    // Comes after the theme is loaded, because the theme's number is part of the key.
    loadFeeding();
}

void TankDiary::loadFish() {
    gameData().fnLoadFishSaveData(settings().getString(key::kFish));
}

void TankDiary::loadDecos() {
    gameData().fnLoadDecoSaveData(settings().getString(key::kDecos));
}

void TankDiary::saveFish() {
    storeHoldings(key::kFish, gameData().fnCreateFIshSaveData());
}

void TankDiary::saveDecos() {
    storeHoldings(key::kDecos, gameData().fnCreateDecoSaveData());
}

void TankDiary::loadFeeding() {
    lastFeedingTime_ = settings().getInt(feedingTimeKey());
    feedings.load();
}

void TankDiary::noteFeeding() {
    lastFeedingTime_ = nowSeconds();
    // Not flushed here: the store of `feedings` below flushes the settings.
    settings().setInt(feedingTimeKey(), lastFeedingTime_);
    feedings.store(saturatedSum(feedings.get(), 1));
}

int TankDiary::secondsToNextFeeding() const {
    // 250 seconds after a feeding this gives 350, and after 650 seconds it gives -50.
    return saturatedDifference(kFeedingIntervalSeconds, secondsSince(lastFeedingTime_));
}

void TankDiary::noteChest(bool opened) {
    chestTime.store(nowSeconds());
    // An unopened chest restarts the time too, but adds nothing to the count.
    chestsOpened.store(saturatedSum(chestsOpened.get(), opened ? 1 : 0));
}

void TankDiary::noteComeBack() {
    if (comeBacks.get() < kMostComeBacks) comeBacks.store(comeBacks.get() + 1);
}

void TankDiary::noteGoHome() {
    goHomeCount.set(saturatedSum(goHomeCount.get(), 1));
    // After five trips home the store holds 1, so the next launch counts on from 1.
    goHomeCount.storeOnly(goHomeCount.get() != 0 ? 1 : 0);
}

std::string TankDiary::feedingTimeKey() const {
    return key::kFeedingTimePrefix + std::to_string(theme.get());
}

}  // namespace shoalkin
