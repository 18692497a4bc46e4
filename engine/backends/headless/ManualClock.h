// A wall clock that moves only when told to, in a time zone of its own, so that no test depends on the machine.
#pragma once

#include "engine/services/WallClock.h"

namespace engine {

class ManualClock final : public WallClock {
public:
    // Wednesday, 12 March 2025, 15:00.
    static constexpr std::int64_t kDefaultStart = 1'741'791'600;

    std::int64_t milliseconds() const override { return nanoseconds_ / 1'000'000; }
    std::tm toLocal(std::int64_t seconds) const override;
    std::int64_t fromLocal(std::tm local) const override;

    void set(std::int64_t seconds) { nanoseconds_ = seconds * kNanosecondsPerSecond; }
    void setLocal(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    // May be negative.
    void advance(double seconds);
    void setZone(int secondsEastOfGreenwich) { zone_ = secondsEastOfGreenwich; }

private:
    static constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

    std::int64_t nanoseconds_ = kDefaultStart * kNanosecondsPerSecond;
    int zone_ = 0;
};

}  // namespace engine
