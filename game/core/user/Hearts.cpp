/*
 * Turns elapsed time into hearts and keeps the free period. `refillIfDue` decides from memory;
 * `catchUp` then reloads, grants and writes back. Only points in time are stored, so waits go on
 * while the game is closed.
 */
#include "game/core/user/Hearts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/user/StoredTime.h"

namespace shoalkin {

void Hearts::addToStored(int delta) const {
    const int sum = saturatedSum(count.stored(), delta);
    logInfo("### iCurrentHeartCount %d ###", sum);
    count.storeOnly(std::max(sum, 0));
}

void Hearts::restartClock() {
    clockStart.store(nowSeconds());
}

int Hearts::secondsToNext() const {
    return secondsUntil(saturatedSum(clockStart.get(), kRefillSeconds));
}

void Hearts::catchUp() {
    loadAll(count, clockStart);
    if (const int waited = secondsSince(clockStart.get()); waited >= kRefillSeconds) {
        if (count.get() < kFull) count.set(std::min(count.get() + waited / kRefillSeconds, kFull));
        // Runs for a full set too, so whole intervals waited at five hearts are used up and not
        // paid out after the next loss.
        clockStart.set(nowSeconds() - waited % kRefillSeconds);
    }
    count.save();
    clockStart.save();
}

bool Hearts::refillIfDue() {
    if (count.get() >= kFull || secondsToNext() > 0) return false;
    catchUp();
    return true;
}

void Hearts::grantFreePeriod(int seconds) {
    freeUntil.store(saturatedSum(areFree() ? freeUntil.get() : nowSeconds(), seconds));
}

bool Hearts::areFree() const {
    return runsUntil(freeUntil.get());
}

int Hearts::freeSecondsLeft() const {
    return secondsUntil(freeUntil.get());
}

}  // namespace shoalkin
