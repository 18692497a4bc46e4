// Stand-ins for what lies above the UI layer. Each does nothing but note, in words, the calls that tests ask about.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/TankAccess.h"
#include "game/ui/ports/AquariumHud.h"
#include "game/ui/ports/GuidePort.h"
#include "game/ui/ports/OptionPanel.h"
#include "game/ui/ports/PuzzleHud.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {

// A type of its own, so that singleton<CallLog>() cannot be mixed up with another list of strings.
// Calls stand in the order they were made.
struct CallLog : std::vector<std::string> {};

// The fakes below all write to this one list, so the order of calls holds across different fakes
// too. A changed wording must be changed in the tests that expect it.
inline void noteCall(std::string call) {
    singleton<CallLog>().push_back(std::move(call));
}

// Ignores every request to change state or view, so code under test stays where the test put it.
// The questions about blocking, terms and play are answered with false, and the game is always the
// puzzle.
struct FakeRoot final : GameRoot {
    // Looked up afresh on each call. An engine with a running scene must exist by then, as the
    // scene is dereferenced.
    Node& rootNode() override { return *Engine::current().scene(); }
    void fnChangeState(eGAME_STATE) override {}
    void fnViewChangeCreate(eGAME_STATE, eCHANGE_SCREEN) override {}
    void fnViewChangeStateChange() override {}
    void fnViewChangeDestroy() override {}
    void fnCloudLoadGameReload(bool) override {}
    eGAME_NAME fnGetGameNameAtGameState() const override { return eGAME_NAME_PUZZLE; }
    bool isTermsShow() override { return false; }
    void fnNotificationSetting() override {}
    void fnNotificationCancel() override {}
    bool getIsGame_PlayAction() const override { return false; }
    bool isTutoBlock() const override { return false; }
    bool isTutoGuide() const override { return false; }
    void StartItem_Maker() override {}
    void startCameraShake() override {}
};

// A tank with nothing in it: loading is refused, searches give null and the count is 0. Callers
// therefore take their path for a failed load, unlike with DataNeighbours, which accepts each fish
// and decoration.
struct FakeTank final : TankAccess {
    // The answer of fnTreasureBoxOpenActionStart(). Set it to false to test what callers do when
    // the opening cannot start.
    bool exists = true;
    // Handed out by isZoomingIn(), and changed only by the test.
    bool zooming = false;

    bool fnFishLoading(tagAQUARIUMFISHDATA*, eAQUARIUM_COLOR_KIND, eAQUARIUM_FISH_SIZE_KIND,
                       eWHERE_ADD_CREATURE) override {
        return false;
    }
    bool fnDecoLoading(tagAQUARIUMDECODATA*, eAQUARIUM_COLOR_KIND, Vec2, eWHERE_ADD_CREATURE) override { return false; }
    void fnFishFeeding(Button*) override {}
    FishBase* fnFindFish(const tagAQUARIUMFISHDATA*, eAQUARIUM_COLOR_KIND, eAQUARIUM_FISH_SIZE_KIND) override {
        return nullptr;
    }
    // Notes the enum's number, so a mood with the value 2 reads "mood 2".
    void fnEMotionListSetting(eMOTION_LIST mood) override { noteCall("mood " + std::to_string(mood)); }
    int fnFishCount() override { return 0; }
    DecoBase* fnGuideDeco() override { return nullptr; }
    void fnFishGotoInven(FishBase*) override {}
    void fnDecoGotoInven(DecoBase*) override {}
    void Sell_Fish(FishBase*, eWHERE_SELL_CREATURE) override {}
    void Sell_Deco(DecoBase*, eWHERE_SELL_CREATURE) override {}
    void fnCreatureNameChange() override {}
    void fnLowSpecificationOnOff() override {}
    void hideCreatures() override {}
    bool isZoomingIn() override { return zooming; }
    void fnZoomInCameraNextStep() override {}
    void fnTreasureBoxConnectFishInit() override {}
    bool fnTreasureBoxOpenActionStart() override { return exists; }
    void fnTreasureBoxNotOpenActionStart() override {}
};

// The layer and the guide character that the tutorial and the guides each have.
struct FakeStage {
    // Added to the root node while the fake is being built, so the game root must be connected and
    // a scene running before a FakeTutorial or FakeGuides is made. Each of the two gets a node of
    // its own.
    Ref<Node> node = gameRoot().rootNode().add<Node>();
    // Empty until a test puts a node here; getTutoFish() gives null until then.
    Ref<Node> character;
};

// Keeps just the current step. It starts as finished, which lets every touch through; a test that
// wants a tutorial under way sets the step itself.
struct FakeTutorial final : TutorialPort {
    eTUTORIAL_NUM step = eTUTORIAL_NUM_FINISH;
    FakeStage stage;

    // During a tutorial only the touch that belongs to the current step passes. The second
    // argument plays no part.
    bool fnTutorialTouchCheck(eTUTORIAL_NUM asked, bool) override {
        return step == eTUTORIAL_NUM_FINISH || step == asked;
    }
    eTUTORIAL_NUM getTutorialNum() const override { return step; }
    void fnNextTutorial(eTUTORIAL_NUM next) override {
        // A finished tutorial stays finished: moving to a next step cannot start it again.
        if (step != eTUTORIAL_NUM_FINISH) step = next;
    }
    void fnChangeLanguage() override {}
    void setTarget(TutorialTarget, Node*) override {}
    void Show_ArrowAgain() override { noteCall("arrow again"); }
    Node& layer() override { return *stage.node; }
    Node* getTutoFish() const override { return stage.character.get(); }
};

// Holds the running guide as plain state. Nothing is drawn and no guide ends by itself, so a guide
// runs until the test or the code under test sets another kind.
struct FakeGuides final : GuidePort {
    eGUIDE_KIND running = eGUIDE_KIND_NONE;
    // Read and written through getAction() and setAction(); no timer clears it.
    bool entering = false;
    // The last node handed in for each target, which may be null. The map doesn't own the nodes,
    // so a test may follow a pointer only while its node is alive.
    std::map<GuideTarget, Node*> targets;
    FakeStage stage;

    // Writes the same field as setGuideIndex(), so either call is seen by isGuide() and
    // getGuideIndex().
    void fnGuideSetting(eGUIDE_KIND kind) override { running = kind; }
    void fnNotGuideTouch() override {}
    // The idle hint does not count as a guide here, though getGuideIndex() still reports it.
    bool isGuide() override { return running != eGUIDE_KIND_NONE && running != kIdleHintGuide; }
    void fnMoveingTurn() override {}
    void fnChangeLanguage() override {}
    eGUIDE_KIND getGuideIndex() const override { return running; }
    void setGuideIndex(eGUIDE_KIND kind) override { running = kind; }
    bool getAction() const override { return entering; }
    void setAction(bool value) override { entering = value; }
    bool isFocusTutorial() const override { return false; }
    bool getFirstFishIndecator() const override { return false; }
    void setFirstFishIndecator(bool) override {}
    bool getFirstDecoIndecator() const override { return false; }
    void setFirstDecoIndecator(bool) override {}
    void setTarget(GuideTarget target, Node* node) override { targets[target] = node; }
    Node* getArrow() const override { return nullptr; }
    void setArrow(Node*) override {}
    void DeleteFree(Node*, float) override {}
    Node& layer() override { return *stage.node; }
    Node* getTutoFish() const override { return stage.character.get(); }
};

// Notes which counter is told to update, without its bool argument, and keeps no amounts. Coin and
// jewel refreshes that come without an action leave no note.
struct FakeAquariumHud final : AquariumHud {
    // One point for all the counters, so a position cannot tell them apart; the noted words do.
    static constexpr Vec2 kCounter{300.f, 690.f};

    bool fnTouchBegan(const Touch&) override {
        noteCall("HUD touched");
        // Claims the touch, and the note shows that it got as far as the HUD.
        return true;
    }
    bool fnTick(float) override { return false; }
    void fnCoinUpdate() override {}
    void fnJewUpdate() override {}
    void Update_GameLevel_LB() override {}
    // Showing and hiding have different words, so a test can check the order of both as well as
    // the last state.
    void fnFeedTimerVisible(bool visible) override { noteCall(visible ? "show feed timer" : "hide feed timer"); }
    void fnFeedVisible(bool visible) override { noteCall(visible ? "show feed" : "hide feed"); }
    bool fnTouchTopManuBarCheck(const Touch&) const override { return false; }
    void pressGameBtn() override {}
    void fnFirstPackageTutorial() override {}
    Node* fnAquariumBtnPosition() const override { return nullptr; }
    Vec2 fnPuzzleGamePosition() const override { return kCounter; }
    Vec2 fnCreatureChoiseUIPostion() const override { return kCounter; }
    Vec2 fnCoinUpdateActionPosition() const override { return kCounter; }
    Vec2 fnHeartUpdateActionPosition() const override { return kCounter; }
    Vec2 fnJewelryUpdateActionPosition() const override { return kCounter; }
    Vec2 fnEventUpdateActionPosition() const override { return kCounter; }
    Vec2 fnItemsUpdateActionPosition() const override { return kCounter; }
    void fnUpdateCoinAction(bool) override { noteCall("coins"); }
    void fnUpdateHeartAction(bool) override { noteCall("hearts"); }
    void fnUpdateInfHeartAction(bool) override { noteCall("infinite hearts"); }
    void fnUpdateJewelryAction(bool) override { noteCall("jewels"); }
    // Worded differently from fnUpdateJewelryAction(), so a test can tell which of the two calls
    // an icon made on landing.
    void fnUpdateJewlryAction_NotUpdate() override { noteCall("jewel pulse"); }
    void fnUpdateEventAction(bool) override { noteCall("event coins"); }
    void fnUpdateItemsAction(bool) override { noteCall("items"); }
    void fnUpdateStartBtnAction(bool) override { noteCall("play button"); }
    void setJewelryText(int) override {}
    void Init_PresentUI() override {}
    void fnAction_ShowPresent() override {}
    void fnAction_HidePresent() override {}
    void fnResult_Action() override {}
    bool getisInAppCurtain() const override { return false; }
    void setisInAppCurtain(bool) override {}
};

// Starts no flights and counts no missions. Of all the calls, only a change of mode is noted.
struct FakePuzzleHud final : PuzzleHud {
    // Differs from the aquarium's counter, so a coin's target shows which HUD was asked.
    static constexpr Vec2 kCounter{100.f, 50.f};

    void fnTIck(float) override {}
    void setting_Mode(ePLAY_UI_MODE mode) override { noteCall("mode " + std::to_string(mode)); }
    void setNewProgressAction(bool) override {}
    Vec2 getUIPosition(ePLAY_UI_POSITION) const override { return {}; }
    void setting_ItemUse(int) override {}
    bool getbIsUseItem() const override { return false; }
    Node* missionIcon(int) const override { return nullptr; }
    Node* itemButton(int) const override { return nullptr; }
    void setting_MissionInfo(const MapDataLight&) override {}
    void Update_MissionCount() override {}
    void Update_MissionCount2(int) override {}
    bool getChecked_All_Mission() const override { return false; }
    void Effect_ActionImage2(Node*, Node*) override {}
    void Five_Move_Action(bool) override {}
    void Init_Gage_Info(bool) override {}
    float bubbleGunPercentage() const override { return 0.f; }
    void Play_BubbleGun_Toss_Effect() override {}
    void setisRenderBoat(bool) override {}
    void fnCoinUpdate() override {}
    Vec2 fnCoinUpdateActionPosition() const override { return kCounter; }
    // No icon is made. This call and its relatives return a fixed 1, whatever the distance or
    // delay, except for Make_GetAction_Icon(), which returns 0.
    float Make_GetAction(std::string_view, Vec2, Vec2) override { return 1.f; }
    float Make_GetAction(std::string_view, Vec2, ePLAY_UI_FLY_TARGET, int) override { return 1.f; }
    float Make_GetAction(std::string_view, Color, Vec2, ePLAY_UI_FLY_TARGET, int, float) override { return 1.f; }
    float Make_Get_Action_Drop(std::string_view, Vec2, ePLAY_UI_FLY_TARGET, int) override { return 1.f; }
    float Make_GetStatue_Action(std::string_view, Vec2, ePLAY_UI_FLY_TARGET, int, float) override { return 1.f; }
    float Make_GetButterfly_Action(Vec2, ePLAY_UI_FLY_TARGET, float) override { return 1.f; }
    float Make_GetAction_Icon(std::string_view, Vec2, Vec2, int) override { return 0.f; }
    float Action_Present(Sprite&, Vec2, Vec2, int, int) override { return 1.f; }
};

struct FakeOptionPanel final : OptionPanel {
    // Takes effect at once and leaves no note; a test reads the result from the panel's
    // visibility.
    void setShow_InGameOptionUI(bool show) override { setVisible(show); }
    bool getActionPlay() const override { return false; }
};

}  // namespace shoalkin
