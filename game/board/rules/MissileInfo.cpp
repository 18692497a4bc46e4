/*
 * Steers a missile one frame at a time. After any wait, fly takes a heading from nextHeading,
 * moves along it and only then raises the speeds, so a frame uses the speeds that the one before
 * it left. The missile curls left, locks on once its target lies nearly ahead, and after 1.3
 * seconds of flight goes over to hardTurn. An empty heading reaches fly as an arrival.
 */
#include "game/board/rules/MissileInfo.h"

#include <cmath>

namespace shoalkin {
namespace {

constexpr float kMaxSpeed = 1500.f;
constexpr float kMaxTurnSpeed = 480.f;
constexpr float kCarrierSpeed = 300.f;
constexpr float kWindUpSeconds = 0.3f;

// How near the bearing must come to the heading for the missile to take it.
constexpr float kLockOnDegrees = 8.f;
constexpr float kEarliestLockOn = 0.5f;
constexpr float kHardTurnFrom = 1.3f;
constexpr float kLatestLanding = 1.9f;
constexpr float kSnapDistance = 50.f;
constexpr float kLandingDistance = 20.f;

float turnedLeft(float heading, float degrees) {
    const float turned = heading - degrees;
    // -170 less 20 is -190, which becomes 170.
    return turned <= -180.f ? turned + 360.f : turned;
}

}  // namespace

MissileInfo MissileInfo::launched(const MissileLaunch& launch, Vec2 position, float launchTime) {
    MissileInfo missile;
    missile.CrashType = launch.blast;
    missile.Position = position;
    missile.LaunchTime = launchTime;
    if (launch.blast == MissileBlast::None) {
        // Fish that leave one after the other fan out.
        missile.Angle += 450.f * launch.delay;
        // A delay of 0.1 gives a heading of 45 + 45 = 90 degrees and a wait of 0.4 seconds.
        missile.WaitTime = launch.delay + kWindUpSeconds;
    } else {
        missile.Speed = kCarrierSpeed;
    }
    return missile;
}

bool MissileInfo::fly(float seconds) {
    if (WaitTime > 0.f) {
        WaitTime -= seconds;
        return false;
    }
    const auto heading = nextHeading(seconds);
    if (!heading) return true;

    Angle = *heading;
    Position += Vec2{std::sin(toRadians(Angle)), std::cos(toRadians(Angle))} * (Speed * seconds);
    LaunchTime -= seconds;
    FlightTime += seconds;
    accelerate(seconds);
    return IsTargetSet() && Position.distanceTo(TargetPos) <= kLandingDistance;
}

// Nothing for a missile that has missed for too long, and lands where it is.
std::optional<float> MissileInfo::nextHeading(float seconds) const {
    const float curled = turnedLeft(Angle, TurnSpeed * seconds);
    if (!IsTargetSet()) return curled;

    const Vec2 toTarget = TargetPos - Position;
    // Turns the angle from atan2 into a clockwise one from straight up, between -90 and 270: a
    // target to the right gives 90, one to the lower left 90 + 135 = 225, which becomes -135 for
    // hardTurn.
    const float bearing = 90.f - toDegrees(std::atan2(toTarget.y, toTarget.x));
    if (std::abs(bearing - Angle) < kLockOnDegrees && FlightTime > kEarliestLockOn) return bearing;
    if (FlightTime <= kHardTurnFrom) return curled;
    return hardTurn(bearing > 180.f ? bearing - 360.f : bearing, seconds);
}

std::optional<float> MissileInfo::hardTurn(float bearing, float seconds) const {
    // Comes before the time limit, so a missile already on course flies on past it.
    if (std::abs(bearing - Angle) <= 0.5f) return bearing;
    if (FlightTime > kLatestLanding) return std::nullopt;

    const float step = (FlightTime <= 1.5f ? 580.f : FlightTime <= 1.7f ? 680.f : 780.f) * seconds;
    const float turned = turnedLeft(Angle, step);
    // At heading 100 with a step of 10, bearings from 80 up to just under 100 are taken at once,
    // so the turn does not swing past them.
    const bool passesBearing = bearing >= turned - step && bearing < turned + step;
    return passesBearing || Position.distanceTo(TargetPos) <= kSnapDistance ? bearing : turned;
}

// Either limit may be passed for one frame.
void MissileInfo::accelerate(float seconds) {
    Speed = Speed < kMaxSpeed ? Speed + 1000.f * seconds : kMaxSpeed;
    TurnSpeed = TurnSpeed < kMaxTurnSpeed ? TurnSpeed + (isLaunching() ? 180.f : 640.f) * seconds : kMaxTurnSpeed;
}

}  // namespace shoalkin
