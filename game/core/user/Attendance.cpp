/*
 * Compares a launch with the stored login time and day, and marks the day as seen when its gift is
 * taken.
 */
#include "game/core/user/Attendance.h"

#include "engine/services/Device.h"
#include "game/core/user/StoredTime.h"

namespace shoalkin {

bool Attendance::noteLaunch() {
    Settings& store = settings();
    const int now = nowSeconds();
    // Worked out before the new time is stored below, which would make the first test fail. A
    // clock set back to before the last launch gives no new day.
    const bool isNewDay =
        store.getInt(key::kLastLoginTime) < now && store.getInt(key::kLastLoginDay) != wallClock().localNow().tm_mday;

    store.setInt(key::kLastLoginTime, now);
    store.setInt(key::kLastVipRewardTime, now);
    store.setString(key::kAppVersion, device().appVersion());
    store.flush();
    return isNewDay;
}

void Attendance::markTodayAsSeen() {
    settings().setInt(key::kLastLoginDay, wallClock().localNow().tm_mday);
    settings().flush();
}

void Attendance::takeGift() {
    giftPending = false;
    giftsTaken.store(saturatedSum(giftsTaken.get(), 1));
    markTodayAsSeen();
}

}  // namespace shoalkin
