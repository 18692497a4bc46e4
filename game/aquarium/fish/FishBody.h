#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"
#include "game/core/data/Kinds.h"

namespace engine {
class Skeleton;
}

namespace shoalkin {

class FishBase;

// What is seen of a fish: one skeleton that swims, with the blinking eye on it, and another that takes
// its place for the length of a turn. Both are drawn facing right and mirrored to face left.
class FishBody {
public:
    explicit FishBody(FishBase& fish) : fish_(fish) {}

    // False when the fish's variant has no swimming skeleton, or its record no animation.
    bool load();
    // Puts the loaded skeletons on the fish and starts them swimming.
    void attach();

    Size size() const { return box_.size; }
    // The swimming skeleton; null until loaded.
    Skeleton* skeleton() const { return swimming_.get(); }
    Node* eye() const { return eye_.get(); }
    eFISH_ANIMATION getFishAnimation() const { return animation_; }

    // 1 for right and -1 for left. It changes as a turn begins, and the picture as the turn ends.
    float getFlipValue() const { return facing_; }
    float pictureFacing() const;
    bool needsTurnTo(Vec2 target) const;
    // How many turns the fish has made in a row.
    int flipCount() const { return flipCount_; }
    void setFlipCount(int count) { flipCount_ = count; }

    // Turns round, taking the first part of a move that lasts `moveSeconds`.
    void fnFlipX(float moveSeconds);
    void flipAtOnce();
    // Ends a turn that is under way.
    void finishTurn();

    // `pace` is the speed of the swim loop, which takes it up when it next starts.
    void setPace(float pace) { pace_ = pace; }
    void restartSwimLoop() { fnChangeAnimation(eFISH_ANIMATION_NORMAL); }
    // Brings a hurried swim loop a step closer to its own pace.
    void calmDown();

    void closeEye();
    void startBlinking();

private:
    void fnFishTurnCreate();
    void fnFishEyeCreate();
    void fnChangeAnimation(eFISH_ANIMATION animation, float seconds = 1.f);
    void playSwim();
    void playLeadIn(float seconds);
    void fnLargeFishChangeAnimation(float seconds) { playTurn(seconds); }
    void playTurn(float seconds);
    void fnTurnEndAnimation();

    FishBase& fish_;
    Ref<Skeleton> swimming_;
    Ref<Skeleton> turning_;
    Ref<Node> eye_;
    Rect box_;
    eFISH_ANIMATION animation_ = eFISH_ANIMATION_NONE;
    float facing_ = 1.f;
    int flipCount_ = 0;
    float pace_ = 1.f;
};

}  // namespace shoalkin
