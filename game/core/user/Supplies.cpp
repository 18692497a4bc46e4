/*
 * Keeps the stock of items, boosters and presents, storing each change at once. Numbers outside 1
 * to 3 are filtered out before a triple is indexed, since its operator does no check.
 */
#include "game/core/user/Supplies.h"

#include <algorithm>

#include "game/core/user/StoredTime.h"

namespace shoalkin {
namespace {

void addTo(SettingTriple<int>& stock, int number, int delta) {
    // Taking 5 from a stock of 3 leaves 0, not -2.
    if (stock.has(number)) stock[number].store(std::max(saturatedSum(stock.get(number), delta), 0));
}

}  // namespace

void Supplies::load() {
    loadAll(items, boosters, boosterChosen, boosterFreeUntil, adBooster, presents, dropPresentsAtLaunch, canPlayOnByAd);
    if (dropPresentsAtLaunch.get()) {
        // The count is cleared before the flag, so a stop between the two writes makes the next
        // load repeat the reset.
        presents.store(0);
        dropPresentsAtLaunch.store(false);
    }
}

void Supplies::addItems(int number, int delta) {
    addTo(items, number, delta);
}

void Supplies::addBoosters(int number, int delta) {
    addTo(boosters, number, delta);
}

void Supplies::chooseBooster(int number, bool chosen) {
    if (boosterChosen.has(number)) boosterChosen[number].store(chosen);
}

void Supplies::grantAdBooster(int number) {
    // Memory keeps the booster's number for this run.
    adBooster.set(number);
    adBooster.storeOnly(number != 0 ? 1 : 0);
}

bool Supplies::isBoosterFree(int number) const {
    return runsUntil(boosterFreeUntil.get(number));
}

int Supplies::freeBoosterSecondsLeft(int number) const {
    return boosterFreeUntil.has(number) ? secondsUntil(boosterFreeUntil.get(number)) : 0;
}

void Supplies::addPresents(int count) {
    presents.store(std::min(saturatedSum(presents.get(), count), kMostPresents));
}

}  // namespace shoalkin
