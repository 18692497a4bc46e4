#pragma once

// The HUD of the aquarium screen: the counters along the top and the buttons around the tank. Every
// visit to the aquarium builds a new one. This class sets the order of each frame and answers the
// rest of the game; the counters and buttons are the work of the parts in hud/.

#include <memory>

#include "game/ui/ports/AquariumHud.h"

namespace shoalkin {

class GameAquariumUI final : public AquariumHud {
public:
    GameAquariumUI();
    ~GameAquariumUI() override;

    // Comes before every other operation.
    void fnInit() override;
    // Withdraws all that the tutorial, the guides and the red dots were told of this HUD.
    void fnDestroy() override;
    bool fnTick(float dt) override;

    void fnCoinUpdate() override;
    void fnJewUpdate() override;
    void Update_GameLevel_LB() override;
    void setJewelryText(int jewels) override;
    void fnFeedTimerVisible(bool visible) override;
    void fnFeedVisible(bool visible) override;
    bool getisInAppCurtain() const override { return isInAppCurtain_; }
    void setisInAppCurtain(bool playing) override { isInAppCurtain_ = playing; }

    bool fnTouchTopManuBarCheck(const Touch& touch) const override;
    void pressGameBtn() override;
    void fnFirstPackageTutorial() override;

    Node* fnAquariumBtnPosition() const override;
    Vec2 fnPuzzleGamePosition() const override;
    Vec2 fnCreatureChoiseUIPostion() const override;
    Vec2 fnCoinUpdateActionPosition() const override;
    Vec2 fnHeartUpdateActionPosition() const override;
    Vec2 fnJewelryUpdateActionPosition() const override;
    Vec2 fnEventUpdateActionPosition() const override;
    Vec2 fnItemsUpdateActionPosition() const override { return fnPuzzleGamePosition(); }

    void fnResult_Action() override;
    void fnUpdateCoinAction(bool flag) override;
    void fnUpdateHeartAction(bool flag) override;
    void fnUpdateInfHeartAction(bool flag) override;
    void fnUpdateJewelryAction(bool flag) override;
    void fnUpdateJewlryAction_NotUpdate() override;
    void fnUpdateEventAction(bool flag) override;
    void fnUpdateItemsAction(bool flag) override;
    void fnUpdateStartBtnAction(bool flag) override;

    void Init_PresentUI() override;
    void fnAction_ShowPresent() override;
    void fnAction_HidePresent() override;

private:
    struct Parts;

    void welcomeStageRewards();
    void arrange();
    // Bounces the node, and then lets the play button sink back among the rest of the HUD.
    void bounceAndLowerPlayButton(Node& node, float lastScale);

    std::unique_ptr<Parts> parts_;
    bool isRedDotRefreshed_ = false;
    bool isInAppCurtain_ = false;
};

}  // namespace shoalkin
