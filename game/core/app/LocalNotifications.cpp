#include "game/core/app/LocalNotifications.h"

#include "engine/services/WallClock.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin::local_notifications {
namespace {

constexpr int kNoon = 12;
constexpr int kLastDay = 7;
constexpr int kTextGameName = 1;
constexpr int kTextFirstReminder = 201;
constexpr int kTextLastReminder = 207;

std::int64_t noonOf(std::tm today, int daysAhead) {
    today.tm_mday += daysAhead;
    today.tm_hour = kNoon;
    today.tm_min = 0;
    today.tm_sec = 0;
    today.tm_isdst = -1;
    return wallClock().fromLocal(today);
}

void cancelIds(int first, int last) {
    for (int id = first; id <= last; ++id) jniHelper().fnLocalNotificationCancelJNI(std::to_string(id));
}

}  // namespace

// A reminder's id is the number of days until it shows.
void schedule() {
    if (!userData().isNoticeOn()) return;
    const std::tm today = wallClock().localNow();
    for (int day = today.tm_hour < kNoon ? 0 : 1; day <= kLastDay; ++day) {
        const std::string message =
            gameData().fnFindLanguageByIndex(GameMath::fnRandom(kTextFirstReminder, kTextLastReminder));
        jniHelper().fnLocalNotificationSettingJNI(gameData().fnFindLanguageByIndex(kTextGameName), message,
                                                  std::to_string(day), std::to_string(noonOf(today, day)));
    }
}

// Every id that a host may still hold for the game, which is more than a week's worth.
void cancel() {
    cancelIds(0, 28);
    cancelIds(101, 128);
}

}  // namespace shoalkin::local_notifications
