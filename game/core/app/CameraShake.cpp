/*
 * Throws a node to random offsets on each tick for about a fifth of a second, then puts it back
 * and ends its own schedule.
 */
#include "game/core/app/CameraShake.h"

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {
namespace {

constexpr const char* kTickName = "Camera_Shaking";
constexpr float kSeconds = 0.2f;
constexpr float kReach = 50.f;

}  // namespace

void CameraShake::start() {
    shaken_.schedule(kTickName, [this](float dt) { Camera_Shaking(dt); });
}

void CameraShake::Camera_Shaking(float dt) {
    shaken_.setPosition(Vec2{cosmeticRng().real(-kReach, kReach), cosmeticRng().real(-kReach, kReach)});
    elapsed_ += dt;
    if (elapsed_ < kSeconds) return;

    // Cleared at the end and not in `start`, so a second start keeps the time already spent.
    elapsed_ = 0.f;
    shaken_.setPosition(0.f, 0.f);
    shaken_.unschedule(kTickName);
}

}  // namespace shoalkin
