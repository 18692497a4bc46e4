#pragma once

// The lessons that hold a stage back until they are over: the gauge's two guides, which run by themselves,
// and each item's three, whose touches are `ItemButtonTouch`'s.

#include "game/tutorial/guides/UnlockEffects.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

class Spotlight;

class InLevelGuides {
public:
    InLevelGuides(GuideScene& scene, Spotlight& spotlight) : scene_(scene), spotlight_(spotlight), effects_(scene) {}

    // Both do nothing for a guide that is not one of these.
    void start(eGUIDE_KIND kind);
    void tick(float dt);

    // Ends one guide of a lesson and asks for the next.
    void goOnTo(eGUIDE_KIND next);
    // Clears the screen for the item's use. The board ends the guide when the item lands.
    void leaveTargetPrompt();

private:
    void introduceGauge();
    void unlockGauge();
    void finishGaugeLesson();
    void introduceItem(const ItemLesson& lesson);
    void promptForButton(const ItemLesson& lesson);
    void promptForTarget();
    Widget* button(GuideTarget target) const;
    // Counts `dt`, and tells whether the guide has now stood for that long.
    bool hasStood(float seconds, float dt);

    GuideScene& scene_;
    Spotlight& spotlight_;
    UnlockEffects effects_;
};

}  // namespace shoalkin
