#pragma once

#include "game/core/user/Setting.h"

namespace shoalkin {

// The days on which the player came, and the gifts taken for coming.
struct Attendance {
    static constexpr int kClearsNeeded = 10;

    Setting<int> giftsTaken{key::kAttendanceGifts};
    Setting<int> missionUpdateTime{key::kDailyMissionUpdateTime};
    Setting<int> missionAllClears{key::kDailyMissionAllClears};
    bool giftPending = false;

    void load() { loadAll(giftsTaken, missionUpdateTime, missionAllClears); }

    // Records this launch and tells whether it begins a new day. Only the day of the month is compared, and only a
    // taken gift moves it on, so a day stays new until its gift is taken.
    static bool noteLaunch();
    static void markTodayAsSeen();
    void takeGift();
};

}  // namespace shoalkin
