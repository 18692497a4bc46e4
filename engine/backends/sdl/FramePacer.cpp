#include "engine/backends/sdl/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

float FramePacer::awaitFrame() {
    std::this_thread::sleep_until(due_);
    const Clock::time_point now = Clock::now();
    // Counting from the due time keeps the rate exact; frames that were missed are not made up.
    due_ = std::max(due_ + kPeriod, now);
    const std::chrono::duration<float> passed = now - std::exchange(lastFrame_, now);
    return std::min(passed.count(), kLongestFrame);
}

void FramePacer::restart() {
    lastFrame_ = Clock::now();
    due_ = lastFrame_ + kPeriod;
}

}  // namespace engine
