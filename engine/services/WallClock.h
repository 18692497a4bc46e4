#pragma once

#include <cstdint>
#include <ctime>

namespace engine {

// The time of day and the local calendar.
class WallClock {
public:
    virtual ~WallClock() = default;

    // Both count from the epoch.
    virtual std::int64_t milliseconds() const = 0;
    std::int64_t seconds() const { return milliseconds() / 1000; }

    virtual std::tm toLocal(std::int64_t seconds) const = 0;
    // Fields out of their range carry over, so day 32 is a day of the next month.
    virtual std::int64_t fromLocal(std::tm local) const = 0;
    std::tm localNow() const { return toLocal(seconds()); }
};

WallClock& wallClock();

}  // namespace engine
