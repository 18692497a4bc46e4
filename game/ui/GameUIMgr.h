#pragma once

// The owner of the HUDs and the in-level panels: a layer above the screens and below the popups. It
// builds and destroys them, hides the aquarium HUD when the player has been idle for long, and stands
// in for a HUD that is not there, so that its callers need not ask first.

#include <string_view>

#include "engine/scene/Layer.h"
#include "game/core/services/GameStates.h"
#include "game/ui/ports/AquariumHud.h"
#include "game/ui/ports/OptionPanel.h"
#include "game/ui/ports/PuzzleHud.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {

// The stage-clear banner and the in-level ad offer. Nothing in play shows either, so both are empty.
class GamePlayCongratsUI : public GameUiBase {
public:
    void fnShow(bool show, eGAME_STATE /*previous*/) { setVisible(show); }
};
class UIPopup : public UIBase {};

class GameUIMgr : public Layer {
public:
    static constexpr float kHudIdleSeconds = 120.f;
    // Where rewards fly when no counter is on screen: out of sight.
    static constexpr Vec2 kNoCounterPosition{360.f, 1280.f};

    static GameUIMgr& getShareGameUIMgr() { return singleton<GameUIMgr>(); }
    void onSingletonCreated();

    // Each is null while there is none.
    AquariumHud* getGameAquariumUI() const { return aquariumHud_.get(); }
    PuzzleHud* getGamePlayUI() const { return puzzleHud_.get(); }
    OptionPanel* getUIOptions() const { return optionPanel_.get(); }
    UIPopup* getUIPopup() const { return offerPanel_.get(); }

    void fnGameAquariumUIVIew(bool show);
    void fnGameAquariumUIDestroy();
    bool CreateForPuzzlePlayUI();
    bool DeleteForPuzzlePlayUI() { return true; }
    void fnGamePlayUiView(bool show, bool newProgress);
    void fnGamePlayUIDestroy() { removeAndReset(puzzleHud_); }
    void fnGamePlayCongratsUIView(bool show, eGAME_STATE previous);
    void fnGamePlayCongratsUIDesyroy() { removeAndReset(banner_); }
    // Rebuilds the visible HUDs in a new language and drops the hidden ones.
    void fnReOpenUI();

    // Whether an in-level panel is open.
    bool getPossible_ChildUIOpen() const;
    void AllVisibleControll_PopupUIs(const Node* except);

    // Runs the idle timer.
    void fnTick(float dt);
    // True while the aquarium HUD shows a backdrop in place of the popups' curtains.
    bool fnAquariumUITick(float dt);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    // These reach a HUD only while it is visible.
    void fnCoinUpdate();
    void fnJewUpdate();
    void Update_GameLevel_LB();
    bool fnTouchTopManuBarCheck(const Touch& touch) const;
    Node* fnAquariumBtnPosition() const;
    Vec2 fnGameBtnPosition() const;
    void fnAquariumGameTapOpen();

    // These reach the aquarium HUD even while it is hidden.
    Vec2 fnCreatureChoiseUIPostion() const;
    void fnFeedTimerVisible(bool visible) { tell(&AquariumHud::fnFeedTimerVisible, visible); }
    void fnFeedVisible(bool visible) { tell(&AquariumHud::fnFeedVisible, visible); }
    void fnUpdateCointAction(bool flag) { tell(&AquariumHud::fnUpdateCoinAction, flag); }
    void fnUpdateHeartAction(bool flag) { tell(&AquariumHud::fnUpdateHeartAction, flag); }
    void fnUpdateInfHeartAction(bool flag) { tell(&AquariumHud::fnUpdateInfHeartAction, flag); }
    void fnUpdateJewelryAction(bool flag) { tell(&AquariumHud::fnUpdateJewelryAction, flag); }
    void fnUpdateEventAction(bool flag) { tell(&AquariumHud::fnUpdateEventAction, flag); }
    void fnUpdateItemsAction(bool flag) { tell(&AquariumHud::fnUpdateItemsAction, flag); }
    void fnUpdateStartBtnAction(bool flag) { tell(&AquariumHud::fnUpdateStartBtnAction, flag); }
    void fnUpdateJewlryAction_NotUpdate();

    // The world points to which rewards fly.
    Vec2 fnCoinUpdateActionPosition() const;
    Vec2 fnHeartUpdateActionPosition() const { return counter(&AquariumHud::fnHeartUpdateActionPosition); }
    Vec2 fnJewerlyUpdateActionPosition() const { return counter(&AquariumHud::fnJewelryUpdateActionPosition); }
    Vec2 fnEventUpdateActionPosition() const { return counter(&AquariumHud::fnEventUpdateActionPosition); }
    Vec2 fnItemsUpdateActionPosition() const { return counter(&AquariumHud::fnItemsUpdateActionPosition); }

    // The board's flights to the puzzle HUD. Without one, nothing flies and the time is 0.
    float Make_Get_Action(std::string_view image, Vec2 from, Vec2 to);
    float Make_Get_Action(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count);
    float Make_Get_Action(std::string_view image, Color tint, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                          float delay);
    float Make_Get_Action_Drop(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count);
    float Make_Get_Statue_Action(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count, float delay);
    float Make_Get_Butterfly_Action(Vec2 from, ePLAY_UI_FLY_TARGET target, float delay);
    float Make_GetAction_Icon(std::string_view icon, Vec2 from, Vec2 to, int gaugeGain);
    float Action_Present(Sprite& gift, Vec2 from, Vec2 to, int itemKind, int lineDirection);
    void Five_Move_Action(bool blinking);
    void Init_Gage_Info_setting(bool grow);

    // While set, a touch only asks for the result's coin flight to be cut short.
    bool getResultAction() const { return resultMode_; }
    void setResultAction(bool result) { resultMode_ = result; }

    // Kept for the screens; the manager acts on none of these.
    int getComeBackAquarium() const { return comeBackAquarium_; }
    void setComeBackAquarium(int value) { comeBackAquarium_ = value; }
    bool getGetFishGuideView() const { return fishGuideView_; }
    void setGetFishGuideView(bool value) { fishGuideView_ = value; }
    bool getUITouch_Lock() const { return touchLock_; }
    void setUITouch_Lock(bool value) { touchLock_ = value; }
    float getMapChangeDelay() const { return mapChangeDelay_; }
    void setMapChangeDelay(float value) { mapChangeDelay_ = value; }
    void fnTutorialUISetting(eTUTORIAL_NUM /*step*/) {}
    void fnRePosition() {}
    void fnGamePlayHintActionInit() {}

private:
    AquariumHud* visibleAquariumHud() const;
    PuzzleHud* visiblePuzzleHud() const;
    bool aquariumCountersOnScreen() const;
    void tell(void (AquariumHud::*operation)(bool), bool flag);
    Vec2 counter(Vec2 (AquariumHud::*position)() const) const;
    // The HUDs that a touch may reach now. In result mode there are none, and the touch skips the coins.
    std::vector<Ref<GameUiBase>> routeTouch();

    Ref<AquariumHud> aquariumHud_;
    Ref<PuzzleHud> puzzleHud_;
    Ref<OptionPanel> optionPanel_;
    Ref<UIPopup> offerPanel_;
    Ref<GamePlayCongratsUI> banner_;
    float hudIdleTime_ = kHudIdleSeconds;
    bool resultMode_ = false;

    int comeBackAquarium_ = 0;
    bool fishGuideView_ = false;
    bool touchLock_ = false;
    float mapChangeDelay_ = 0.f;
};

inline GameUIMgr& uiMgr() {
    return GameUIMgr::getShareGameUIMgr();
}

}  // namespace shoalkin
