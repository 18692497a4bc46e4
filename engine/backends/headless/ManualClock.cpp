/*
 * Counts whole nanoseconds, and gets local time by adding a fixed offset and using the UTC
 * calendar functions, so the machine's zone plays no part.
 */
#include "engine/backends/headless/ManualClock.h"

#include <cmath>

namespace engine {

std::tm ManualClock::toLocal(std::int64_t seconds) const {
    const std::time_t shifted = seconds + zone_;
    std::tm local{};
    gmtime_r(&shifted, &local);
    return local;
}

std::int64_t ManualClock::fromLocal(std::tm local) const {
    return timegm(&local) - zone_;
}

void ManualClock::setLocal(int year, int month, int day, int hour, int minute, int second) {
    set(fromLocal({.tm_sec = second,
                   .tm_min = minute,
                   .tm_hour = hour,
                   .tm_mday = day,
                   .tm_mon = month - 1,
                   .tm_year = year - 1900}));
}

void ManualClock::advance(double seconds) {
    // Rounds each step: 1/60 s adds 16,666,667 ns, so sixty steps add 1,000,000,020.
    nanoseconds_ += std::llround(seconds * kNanosecondsPerSecond);
}

}  // namespace engine
