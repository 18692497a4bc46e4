#pragma once

#include "game/ui/ports/AquariumHud.h"

namespace shoalkin {

// The HUD of the aquarium screen: the counters along the top and the buttons around the tank.
class GameAquariumUI final : public AquariumHud {
public:
    // PENDING: every body below.
    bool fnTick(float) override { return false; }
    void fnCoinUpdate() override {}
    void fnJewUpdate() override {}
    void Update_GameLevel_LB() override {}
    void fnFeedTimerVisible(bool) override {}
    void fnFeedVisible(bool) override {}
    bool fnTouchTopManuBarCheck(const Touch&) const override { return false; }
    void pressGameBtn() override {}
    void fnFirstPackageTutorial() override {}
    Node* fnAquariumBtnPosition() const override { return nullptr; }
    Vec2 fnPuzzleGamePosition() const override { return {}; }
    Vec2 fnCreatureChoiseUIPostion() const override { return {}; }
    Vec2 fnCoinUpdateActionPosition() const override { return {}; }
    Vec2 fnHeartUpdateActionPosition() const override { return {}; }
    Vec2 fnJewelryUpdateActionPosition() const override { return {}; }
    Vec2 fnEventUpdateActionPosition() const override { return {}; }
    Vec2 fnItemsUpdateActionPosition() const override { return {}; }
    void fnUpdateCoinAction(bool) override {}
    void fnUpdateHeartAction(bool) override {}
    void fnUpdateInfHeartAction(bool) override {}
    void fnUpdateJewelryAction(bool) override {}
    void fnUpdateJewlryAction_NotUpdate() override {}
    void fnUpdateEventAction(bool) override {}
    void fnUpdateItemsAction(bool) override {}
    void fnUpdateStartBtnAction(bool) override {}
    void setJewelryText(int) override {}
    void Init_PresentUI() override {}
    void fnAction_ShowPresent() override {}
    void fnAction_HidePresent() override {}
    void fnResult_Action() override {}
    bool getisInAppCurtain() const override { return isInAppCurtain_; }
    void setisInAppCurtain(bool playing) override { isInAppCurtain_ = playing; }

private:
    bool isInAppCurtain_ = false;
};

}  // namespace shoalkin
