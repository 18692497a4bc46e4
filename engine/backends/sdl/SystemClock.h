// The machine's own time of day and time zone.
#pragma once

#include "engine/services/WallClock.h"

namespace engine {

class SystemClock final : public WallClock {
public:
    std::int64_t milliseconds() const override;
    std::tm toLocal(std::int64_t seconds) const override;
    std::int64_t fromLocal(std::tm local) const override;
};

}  // namespace engine
