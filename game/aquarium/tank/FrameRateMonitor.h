#pragma once

namespace shoalkin {

// Counts the frames of the first ten seconds and then judges, once, whether the device is too slow
// for the tank's optional effects.
class FrameRateMonitor {
public:
    // True for one frame only: the one on which the device is found too slow.
    bool countFrame(float dt) {
        if (samples_ == kSampleCount) return false;
        clock_ += dt;
        if (clock_ <= 1.f) {
            ++frames_;
            return false;
        }
        clock_ = 0.f;
        return ++samples_ == kSampleCount && frames_ / kSampleCount <= kTooFewFramesASecond;
    }

private:
    static constexpr int kSampleCount = 10;
    static constexpr int kTooFewFramesASecond = 24;

    float clock_ = 0.f;
    int frames_ = 0;
    int samples_ = 0;
};

}  // namespace shoalkin
