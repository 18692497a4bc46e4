#pragma once

// The aquarium screen's HUD as the code below that screen sees it. `GameAquariumUI` is the one
// implementation; `GameUIMgr` owns it and forwards to most of these operations.

#include "game/ui/GameUiBase.h"

namespace shoalkin {

class AquariumHud : public GameUiBase {
public:
    // True while the HUD shows a backdrop of its own in place of the popups' curtains.
    virtual bool fnTick(float dt) = 0;

    virtual void fnCoinUpdate() = 0;
    virtual void fnJewUpdate() = 0;
    virtual void Update_GameLevel_LB() = 0;
    virtual void fnFeedTimerVisible(bool visible) = 0;
    virtual void fnFeedVisible(bool visible) = 0;

    virtual bool fnTouchTopManuBarCheck(const Touch& touch) const = 0;
    // Acts as a release on the play button.
    virtual void pressGameBtn() = 0;
    virtual void fnFirstPackageTutorial() = 0;

    // The creature-list button.
    virtual Node* fnAquariumBtnPosition() const = 0;
    // World points of the play button, of a picked creature's options and of the counters.
    virtual Vec2 fnPuzzleGamePosition() const = 0;
    virtual Vec2 fnCreatureChoiseUIPostion() const = 0;
    virtual Vec2 fnCoinUpdateActionPosition() const = 0;
    virtual Vec2 fnHeartUpdateActionPosition() const = 0;
    virtual Vec2 fnJewelryUpdateActionPosition() const = 0;
    virtual Vec2 fnEventUpdateActionPosition() const = 0;
    virtual Vec2 fnItemsUpdateActionPosition() const = 0;

    // A reward has landed: its counter pulses and is refreshed.
    virtual void fnUpdateCoinAction(bool flag) = 0;
    virtual void fnUpdateHeartAction(bool flag) = 0;
    virtual void fnUpdateInfHeartAction(bool flag) = 0;
    virtual void fnUpdateJewelryAction(bool flag) = 0;
    virtual void fnUpdateJewlryAction_NotUpdate() = 0;
    virtual void fnUpdateEventAction(bool flag) = 0;
    virtual void fnUpdateItemsAction(bool flag) = 0;
    virtual void fnUpdateStartBtnAction(bool flag) = 0;
    // For a purchase that changes the jewels behind the HUD's back.
    virtual void setJewelryText(int jewels) = 0;

    // Set while goods are shown on their way to the counters, during which the HUD hides its buttons.
    virtual bool getisInAppCurtain() const = 0;
    virtual void setisInAppCurtain(bool playing) = 0;
    // Flies the prizes that `RunState` marks as won to their counters.
    virtual void fnResult_Action() = 0;

    // The win-streak gift panel, which drops in beside the level start popup.
    virtual void Init_PresentUI() = 0;
    virtual void fnAction_ShowPresent() = 0;
    virtual void fnAction_HidePresent() = 0;
};

}  // namespace shoalkin
