#pragma once

// Touches on the in-level item buttons while the HUD has them disabled: a locked button says when it will
// open, and an item's lesson takes the press on its button and the tap on its target.

#include "engine/input/Touch.h"
#include "game/Engine.h"

namespace shoalkin {

class GuideScene;
class InLevelGuides;
struct ItemLesson;

class ItemButtonTouch {
public:
    ItemButtonTouch(GuideScene& scene, InLevelGuides& lessons) : scene_(scene), lessons_(lessons) {}

    void answer(TouchPhase phase, const Touch& touch);

private:
    void pressGuidedButton(const ItemLesson& lesson, TouchPhase phase, Vec2 point);
    void tapGuidedTarget(const Touch& touch);
    void tapLockedButton(TouchPhase phase, Vec2 point);
    void slideOverButtons(Vec2 point);
    bool isOnButton(const ItemLesson& lesson, Vec2 point) const;

    GuideScene& scene_;
    InLevelGuides& lessons_;
};

}  // namespace shoalkin
