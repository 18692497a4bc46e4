#pragma once

// The guides that stand over the level's start popup: a first gift of each booster, and the win-streak gift.
// They dim the screen and end on a tap anywhere. The popup itself keeps them from repeating.

#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

class GuideScene;

class StartPopupGuides {
public:
    explicit StartPopupGuides(GuideScene& scene) : scene_(scene) {}

    // Both do nothing for a guide that is not one of these.
    void start(eGUIDE_KIND kind);
    void answerTap();

private:
    void showStreakGift();

    GuideScene& scene_;
};

}  // namespace shoalkin
