// The motions of a magic hat as it is loaded, opened, fired and at last tipped over. The two
// unseen companions that carry its wheels copy its bounces.
#pragma once

#include "game/board/fx/BoardSprites.h"
#include "game/board/map/Cell.h"

namespace shoalkin {

// A view of one hat's sprite. It is cheap to copy, and its copies keep the sprite alive.
class HatAnimations {
public:
    HatAnimations(Sprite& hat, Cell cell, Vec2 cellCentre);

    // A hat that is in the middle of a motion takes no hit.
    bool isBusy() const;

    void bounce() const;
    void loadBall() const;
    void open() const;
    // Calls `onShot` as the balls leave and `onEnd` when the hat has come to rest.
    void fire(Callback onShot, Callback onEnd) const;
    void tipOver() const;

private:
    // A step of one of the hat's own actions, which must not keep the hat alive.
    Action step(void (HatAnimations::*operation)() const) const;
    void runWithCompanions(Action own, const Action& copied, int tag) const;
    void showOpen(bool open) const;
    void dismiss(std::string_view childName) const;
    Vec2 muzzle(float height) const;

    void takeAim() const;
    void flashMuzzle() const;
    void Create_Light_For_MagicHat() const;
    void Change_CannonBallPosition() const;
    void Remove_Effect_For_MagicHat() const;
    void Recover_For_MagicHat() const;

    Ref<Sprite> hat_;
    Cell cell_;
    Vec2 home_;
    float direction_;  // 1 for a hat that faces left, -1 for its mirror image
};

}  // namespace shoalkin
