#pragma once

// The guides of the aquarium screen: the themes, the first decoration, the second fish and the roulette,
// each shown once, and the hint at the play button for a player who has done nothing for a while. A tap
// ends any of them. Those that point at a button of the HUD also give way to whatever else is touched.

#include "engine/core/Geometry.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

class GuideScene;
class SeenGuides;

class AquariumGuides {
public:
    AquariumGuides(GuideScene& scene, SeenGuides& seen);

    // Each of these does nothing for a guide that is not one of the aquarium's.
    void start(eGUIDE_KIND kind);
    void tick(float dt);
    void answerTap();
    void giveWay();

    // The idle hint's other exits: the play button was pressed, and the level is being entered.
    void fnMoveingTurn();
    void Skip_Guide_Number_5();

    // Whether the creature list has yet to point at the fish that the guide announced.
    bool firstFishIndecator = false;

private:
    void showThemes();
    void showDecoration();
    void showIdleHint();
    void showCreatureList();
    void showRoulette(eGUIDE_KIND kind, int textId);
    void leave(Vec2 designPoint);

    GuideScene& scene_;
    SeenGuides& seen_;
};

}  // namespace shoalkin
