#pragma once

namespace shoalkin {

class FishBase;

// Why and for how long a fish is in a hurry: the dash of a new fish, the bursts of an excited or a
// darting one, and a flight. A quick move trails bubbles, and moods wait until it is over.
class FishHaste {
public:
    // How much faster the swim loop runs on a quick move.
    static constexpr float kQuickPace = 6.f;

    explicit FishHaste(FishBase& fish);

    void tick(float dt);

    bool isQuick() const { return quickMoves_ > 0; }
    // Makes the move that is starting a quick one.
    void beginQuickMove(float seconds);
    // Called as each swim step begins.
    void countStep();
    void endQuickMoves() { quickMoves_ = 0; }

    // The dash is the first few moves of a fish that has burst its bubble.
    void startDash();
    bool isDashingIn() const { return dashing_ && isQuick(); }
    void trailBubbles(float moveSeconds);

    // The burst moves that are still to come.
    int getContinuousArrival() const { return burstMoves_; }
    void setContinuousArrival(int moves) { burstMoves_ = moves; }
    void takeBurstMove();
    void postponeBursts();

private:
    void tickTrail(float dt);
    void tickBurstTimer(float dt);

    FishBase& fish_;
    int quickMoves_ = 0;
    bool dashing_ = false;
    int burstMoves_ = 0;
    float secondsToBurst_ = 0.f;
    bool burstHeartShown_ = false;
    float trailSeconds_ = 0.f;
    float secondsToTrailBubble_ = 0.f;
};

}  // namespace shoalkin
