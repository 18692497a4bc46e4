/*
 * Turns a number of seconds into clock-like text. All forms share one split into hours, minutes
 * and seconds, in which hours are not capped at a day and negative times count as zero.
 */
#include "game/ui/Countdown.h"

#include <algorithm>

#include "game/ui/TextFormat.h"

namespace shoalkin {

namespace {

constexpr int kHoursPerDay = 24;

struct TimeLeft {
    int hours;
    int minutes;
    int seconds;
};

TimeLeft split(std::int64_t seconds) {
    const std::int64_t total = std::max<std::int64_t>(seconds, 0);
    // 93784 seconds give 26 hours, 3 minutes and 4 seconds.
    return {static_cast<int>(total / 3600), static_cast<int>(total / 60 % 60), static_cast<int>(total % 60)};
}

std::string twoUnits(int larger, int smaller) {
    return formatText("%02d:%02d", larger, smaller);
}

}  // namespace

std::string countdownText(std::int64_t seconds, DayForm dayForm) {
    // A countdown that has run out is empty text, whereas the clocks show zeros.
    if (seconds < 1) return {};
    const TimeLeft left = split(seconds);
    // The 26 hours above read "01:02" as days and hours, and "26:03" in the other form.
    if (left.hours >= kHoursPerDay && dayForm == DayForm::DaysAndHours) {
        return twoUnits(left.hours / kHoursPerDay, left.hours % kHoursPerDay);
    }
    return left.hours > 0 ? twoUnits(left.hours, left.minutes) : twoUnits(left.minutes, left.seconds);
}

std::string clockText(std::int64_t seconds) {
    const TimeLeft left = split(seconds);
    return formatText("%02d:%02d:%02d", left.hours, left.minutes, left.seconds);
}

std::string shortClockText(std::int64_t seconds) {
    const TimeLeft left = split(seconds);
    // 95 seconds give "01:35"; the hours appear from 3600 on.
    return left.hours > 0 ? clockText(seconds) : twoUnits(left.minutes, left.seconds);
}

}  // namespace shoalkin
