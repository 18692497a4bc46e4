// Turns the items chosen for a stage into specials before play begins. It picks their cells, has
// the start-item layer show them arriving, and makes each special when the layer says so.
#pragma once

#include <vector>

#include "game/board/play/PlayContext.h"

namespace shoalkin {

class StartItems : public PlayPart {
public:
    using PlayPart::PlayPart;

    void setting_StartItem_Action();

    // The landings of the first, second and third booster, of the ad's item and of a present.
    // Each takes the last of the cells that are left.
    void StartItem_Action_1(MakeCode lineDirection) { land(makeCodeOf(choice_.booster(0), lineDirection)); }
    void StartItem_Action_2() { land(makeCodeOf(choice_.booster(1), MakeCode::None)); }
    void StartItem_Action_3() { land(MakeCode::Rainbow); }
    void StartItem_Action_4(MakeCode lineDirection) { land(makeCodeOf(choice_.fromAd, lineDirection)); }
    void StartItem_Action_5(MakeCode code) { land(code); }

    // Lets the player play.
    void StartItem_Action_End();
    // Lets blocks be picked and fall again, once the last item has had time to land.
    void releaseBoard();

    const StartItemChoice& choice() const { return choice_; }

private:
    void land(MakeCode code);
    void Make_StartItemMakingEffect(Cell centre);

    StartItemChoice choice_;
    std::vector<Cell> StartItemTargets;
};

}  // namespace shoalkin
