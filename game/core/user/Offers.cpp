/*
 * Runs the starter offer and remembers what the player was told. The offer's state is not stored
 * but worked out from `taken` and `end`, so it runs out with no call. The two `note` functions
 * compare news with the stored value and skip what is already known.
 */
#include "game/core/user/Offers.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/user/StoredTime.h"

namespace shoalkin {
namespace {

constexpr int kSecondsInDay = 24 * 60 * 60;
constexpr int kStarterOfferSeconds = 3 * kSecondsInDay;
constexpr int kDiscountScheduled = 1;

}  // namespace

void StarterOffer::start() {
    timesShown.store(saturatedSum(timesShown.get(), 1));
    end.store(saturatedSum(nowSeconds(), kStarterOfferSeconds));
}

void StarterOffer::take(bool keepTimer) {
    taken.store(true);
    if (!keepTimer) end.store(nowSeconds() - 1);
}

int StarterOffer::secondsLeft() const {
    return std::max(secondsUntil(end.get()), 0);
}

int StarterOffer::state() const {
    if (taken.get()) return kOver;
    // Must come before the time test, which would take an end of 0 for an offer that has run out.
    if (end.get() == 0) return kNeverOffered;
    return runsUntil(end.get()) ? kRunning : kOver;
}

void Offers::load() {
    loadAll(ads, discount, discountTime, creatureEventDay, creatureEventIsNew, seenEvent, seenNews, newsVersionStart,
            reviewed, canShowReview);
    // Needs the values loaded above: before that, `ads` and `discount` would not show what is
    // owed.
    if (ads.get() && discount.get() != kDiscountScheduled) scheduleDiscount();
}

void Offers::scheduleDiscount() {
    if (discountTime.get() == 0) discountTime.store(saturatedSum(nowSeconds(), kSecondsInDay));
    discount.store(kDiscountScheduled);
}

void Offers::noteCreatureEvent(int year, int month, int day) {
    const std::string date = stringf("%d_%d_%d", year, month, day);
    if (date == creatureEventDay.get()) return;
    creatureEventDay.store(date);
    creatureEventIsNew.store(true);
}

void Offers::noteEventSeen(int index) {
    if (index > seenEvent.get()) seenEvent.store(index);
}

}  // namespace shoalkin
