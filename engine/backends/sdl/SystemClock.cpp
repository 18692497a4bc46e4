#include "engine/backends/sdl/SystemClock.h"

#include <chrono>

namespace engine {

std::int64_t SystemClock::milliseconds() const {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

std::tm SystemClock::toLocal(std::int64_t seconds) const {
    const std::time_t time = seconds;
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

std::int64_t SystemClock::fromLocal(std::tm local) const {
    // The caller may have moved the date across a change of summer time, so the library must work that out anew.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

}  // namespace engine
