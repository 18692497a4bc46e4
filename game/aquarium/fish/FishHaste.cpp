/*
 * Keeps the counters behind a fish's hurried swimming: quick moves, the dash after its arrival,
 * and bursts. The tick lays a trail of bubbles and runs down the time to the next burst, which
 * grants a few burst moves. Swim steps use up the quick moves, and the dash ends with the last of
 * them.
 */
#include "game/aquarium/fish/FishHaste.h"

#include <algorithm>
#include <utility>

#include "game/aquarium/Chance.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/FishBody.h"

namespace shoalkin {
namespace {

constexpr int kDashMoves = 8;
constexpr float kTrailShare = 0.4f;
constexpr float kTrailBubbleSeconds = 0.02f;

}  // namespace

FishHaste::FishHaste(FishBase& fish) : fish_(fish) {
    postponeBursts();
}

void FishHaste::tick(float dt) {
    if (isQuick()) tickTrail(dt);
    if (fish_.getActionState() != eFISH_ACTION_STATE_ARRIVE) tickBurstTimer(dt);
}

void FishHaste::tickTrail(float dt) {
    const bool trailing = trailSeconds_ >= dt;
    trailSeconds_ = std::max(trailSeconds_ - dt, 0.f);
    if (!trailing) return;
    secondsToTrailBubble_ -= dt;
    // Lets out at most one bubble a tick. At 60 ticks a second, 0.02 falls to 0.003 and then below
    // zero, so one comes every second tick.
    if (secondsToTrailBubble_ >= 0.f) return;
    releaseBubble(fish_.parent(), fish_.position() - Vec2{0.25f * fish_.width() * fish_.body().getFlipValue(), 0.f});
    secondsToTrailBubble_ = kTrailBubbleSeconds;
}

void FishHaste::tickBurstTimer(float dt) {
    // The countdown stands still while burst moves are left or a mood is on.
    if (!fish_.isDarting() || burstMoves_ != 0 || fish_.getMotion() != eFISH_MOTION_NONE) return;
    secondsToBurst_ -= dt;
    if (secondsToBurst_ > 0.f) return;
    // Must come before the moves are granted, because it sets them to zero.
    postponeBursts();
    burstMoves_ = GameMath::fnRandom(3, 5);
}

void FishHaste::beginQuickMove(float seconds) {
    quickMoves_ = 1;
    trailBubbles(seconds);
}

void FishHaste::countStep() {
    if (quickMoves_ > 0 && --quickMoves_ == 0) dashing_ = false;
}

void FishHaste::startDash() {
    quickMoves_ = kDashMoves;
    dashing_ = true;
}

void FishHaste::trailBubbles(float moveSeconds) {
    // The trail covers the first part of a move: 0.8 seconds of a move of 2.
    trailSeconds_ = kTrailShare * moveSeconds;
}

void FishHaste::takeBurstMove() {
    // The flag is set as it is read, and only in an excited fish, so the hearts do not repeat with
    // each burst move.
    if (fish_.getMotion() == eFISH_MOTION_EXCITED && !std::exchange(burstHeartShown_, true)) addHeartBurst(fish_);
    --burstMoves_;
}

void FishHaste::postponeBursts() {
    secondsToBurst_ = randomWhole(30, 60);
    burstMoves_ = 0;
}

}  // namespace shoalkin
