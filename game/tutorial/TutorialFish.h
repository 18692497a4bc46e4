#pragma once

// The seagull that the tutorial and the guides fly to whatever they explain. It bobs all the time,
// turns to face the way it flies and leaves a trail of bubbles. Points are in its parent's space. A new
// move replaces the running one, and each returns its seconds, by which the caller times what follows.

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace engine {
class Skeleton;
}

namespace shoalkin {

enum eTUTO_FISH_ANIMATION : int {
    eTUTO_FISH_ANIMATION_NONE,
    eTUTO_FISH_ANIMATION_SWIM,
    eTUTO_FISH_ANIMATION_TURN,
};

class TutorialFish final : public Node {
public:
    static constexpr float kSpeed = 500.f;

    // Makes one, out of sight, on a manager's layer.
    static TutorialFish& parkOn(Node& layer);
    // Without its skeletons it stays an empty node, whose turns take no time.
    bool fnInit();

    // Turns at once if it must, and moves after the turn and the wait.
    float fnMoveto(Vec2 to, float speed = kSpeed, float wait = 0.f);
    // Waits, and only then turns and moves.
    float fnMoveAndTurn(Vec2 to, float speed, float wait);
    // Turns round on arrival.
    float fnMoveAndFlipX(Vec2 to, float speed = kSpeed);
    // Faces `lookAt` on arrival.
    float fnMoveAndLookAt(Vec2 to, Vec2 lookAt, float speed = kSpeed, float wait = 0.f);
    void stopMoving();

    // A turn lasts a fifth of `time`. Both return its seconds; the second does not turn.
    float fnFlipX(float time);
    float fnCalculateTimeFlipX(float time) const;
    void fnChangeAnimation(eTUTO_FISH_ANIMATION animation, float seconds);
    void Show_Heart();

    // Leaves the trail, and keeps the tank's fish from showing moods.
    void fnTick(float dt);
    void leaveTrail(float dt);

    // 1 while it faces right, -1 while it faces left.
    int getFlipValue() const { return flipValue_; }
    eTUTO_FISH_ANIMATION getFishAnimation() const { return animation_; }

private:
    void fnFishTurnCreate(Vec2 origin);
    void fnFloatingAction();
    void fnTurnEndAnimation();

    bool isBehind(Vec2 point, Vec2 from) const;
    // Starts the turn that a move to there needs; 0 when it needs none.
    float turnToward(Vec2 to);
    float secondsTo(Vec2 to, float speed) const;
    Action turnRound();
    void replaceMove(Action move);
    void dropBubble();

    Skeleton* normalSkeleton_ = nullptr;
    Skeleton* turnSkeleton_ = nullptr;
    int flipValue_ = 1;
    eTUTO_FISH_ANIMATION animation_ = eTUTO_FISH_ANIMATION_NONE;
    float moveDelayLeft_ = 0.f;
    float moveTimeLeft_ = 0.f;
    float bubbleTimer_ = 0.f;
};

}  // namespace shoalkin
