// Holds the frame loop to 60 frames a second whatever the monitor's rate, and measures the frames.
#pragma once

#include <chrono>

namespace engine {

class FramePacer {
public:
    static constexpr int kFramesPerSecond = 60;
    // A longer stall slows the game down instead of making it jump.
    static constexpr float kLongestFrame = 0.1f;

    FramePacer() { restart(); }

    // Sleeps until the next frame is due, and gives the seconds since the last one, capped.
    float awaitFrame();
    // Forgets the time since the last frame.
    void restart();

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPeriod = Clock::duration(std::chrono::seconds(1)) / kFramesPerSecond;

    Clock::time_point lastFrame_;
    Clock::time_point due_;
};

}  // namespace engine
