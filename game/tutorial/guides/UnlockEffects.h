#pragma once

// The show with which the seagull hands over the gauge or an in-level item: the lock shakes off in a glow,
// stars or the item's icon fly to the HUD, and a badge marks the item's first use as free.

#include "engine/widgets/Widget.h"
#include "game/Engine.h"

namespace shoalkin {

class GuideScene;
struct ItemLesson;

class UnlockEffects {
public:
    // The seconds that `UnLockAction` takes.
    static constexpr float kUnlockSeconds = 1.4f;

    explicit UnlockEffects(GuideScene& scene) : scene_(scene) {}

    // The fanfare and the glows; a button that has a lock also loses it.
    void UnLockAction(Node& button, float glowScale);
    // One star, thrown after `wait`. Both tosses return the seconds until they have landed.
    float EmitterTossToGaugeFromTutoFish(Node& gauge, float wait);
    float EmitterTossToItemFromTutoFish(Widget& button, const ItemLesson& lesson);

    static void CreateFree(Node& button, float wait);
    static void DeleteFree(Node& button, float wait);

private:
    static void UnLockGauge(Node& gauge, float readyIn);
    void UnLockItem(Widget& button, float readyIn);
    // In the world, that share of the seagull's width to its right.
    Vec2 tossPoint(float across);

    GuideScene& scene_;
};

}  // namespace shoalkin
