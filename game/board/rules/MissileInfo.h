// One fish missile and the way it steers. It waits on its cell, curls away anticlockwise while it
// gathers speed, and then keeps turning until its target lies ahead. Headings are in degrees,
// clockwise from straight up.
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "game/board/map/Cell.h"
#include "game/board/rules/BlockType.h"

namespace shoalkin {

// What a missile sets off where it lands, besides its own hit.
enum class MissileBlast { None, Row, Column, Bomb };

struct MissileLaunch {
    Cell fish;  // the block that it is made from
    Cell from;
    MissileBlast blast = MissileBlast::None;
    float delay = 0.f;
};

struct MissileInfo {
    static MissileInfo launched(const MissileLaunch& launch, Vec2 position, float launchTime);

    bool IsTargetSet() const { return Target.has_value(); }
    // True once the launch is over, until it is given a target.
    bool needsTarget() const { return WaitTime <= 0.f && !isLaunching() && !IsTargetSet(); }
    // Flies on for one frame; true when it has arrived.
    bool fly(float seconds);

    Ref<Sprite> MissileSprite;
    MissileBlast CrashType = MissileBlast::None;
    std::optional<Cell> Target;
    Vec2 TargetPos;
    Vec2 Position;
    float Angle = 45.f;
    float Speed = 0.f;
    float TurnSpeed = 0.f;
    float LaunchTime = 1.f;  // left of the launch; it goes on falling afterwards
    float WaitTime = 0.f;
    float FlightTime = 0.f;

private:
    bool isLaunching() const { return LaunchTime + WaitTime > 0.f; }
    std::optional<float> nextHeading(float seconds) const;
    std::optional<float> hardTurn(float bearing, float seconds) const;
    void accelerate(float seconds);
};

}  // namespace shoalkin
