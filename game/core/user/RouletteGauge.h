#pragma once

namespace shoalkin {

// How far a number of stage clears has filled the gauge that earns roulette spins. The first spin takes 3 clears, the
// next five take 5 each, and every later one takes 10.
struct RouletteGauge {
    int clears = 0;
    int spinsUsed = 0;
    bool firstRewardTaken = false;

    bool hasEarnedSpin() const;
    int clearsPerSpin() const;
    int clearsTowardSpin() const;
    // Passes 100 while the first spin waits to be taken.
    float percent() const;
};

}  // namespace shoalkin
