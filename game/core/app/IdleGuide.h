#pragma once

namespace shoalkin {

// Points an idle player at the play button: after 20 s without a touch on a quiet aquarium screen,
// or 3 s after the creature-list guide has closed. It also takes the hint away when a popup opens.
class IdleGuide {
public:
    // Once a frame on the aquarium screen.
    void tick(float dt);

private:
    void countDown(float dt);

    // The reading of the idle timer at which the hint starts.
    float guideIdleThreshold_ = 0.f;
};

}  // namespace shoalkin
