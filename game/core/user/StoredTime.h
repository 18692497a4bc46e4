#pragma once

#include "engine/services/WallClock.h"
#include "game/core/data/Saturate.h"

// The settings store keeps a moment as an int of seconds since the epoch, and 0 for "never".
namespace shoalkin {

inline int nowSeconds() {
    return saturated(engine::wallClock().seconds());
}

// Negative once the moment has passed.
inline int secondsUntil(int moment) {
    return saturatedDifference(moment, nowSeconds());
}

inline int secondsSince(int moment) {
    return saturatedDifference(nowSeconds(), moment);
}

// A period still runs during its last second.
inline bool runsUntil(int end) {
    return end != 0 && nowSeconds() <= end;
}

}  // namespace shoalkin
