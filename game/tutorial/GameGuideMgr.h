#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

// Shows the one-time guides and the guided first swaps. It does not listen for touches itself: on the puzzle screen
// `GameBase` hands them on.
class GameGuideMgr final : public Layer, public GuidePort {
public:
    static GameGuideMgr& getShareGameGuideMgr() { return singleton<GameGuideMgr>(); }
    void onSingletonCreated();

    void fnGuideTick(float) {}  // PENDING
    bool hasSeen(eGUIDE_KIND kind) const;
    eGUIDE_KIND getBeforeGuideKind() const { return eGUIDE_KIND_NONE; }  // PENDING
    // What a touch on the full-screen catcher does.
    void fnTouch(TouchPhase) {}  // PENDING
    void fnGuildFinishNow() {}  // PENDING
    void Skip_Guide_Number_5() {}  // PENDING
    void setOnceView(bool) {}  // PENDING
    void setAquariumOnceView(bool) {}  // PENDING

    bool onTouchBegan(const Touch&) override { return true; }  // PENDING
    void onTouchMoved(const Touch&) override {}  // PENDING
    void onTouchEnded(const Touch&) override {}  // PENDING

    void fnGuideSetting(eGUIDE_KIND) override {}  // PENDING
    void fnNotGuideTouch() override {}  // PENDING
    bool isGuide() override { return false; }  // PENDING
    void fnMoveingTurn() override {}  // PENDING
    void fnChangeLanguage() override {}  // PENDING
    eGUIDE_KIND getGuideIndex() const override { return eGUIDE_KIND_NONE; }  // PENDING
    void setGuideIndex(eGUIDE_KIND) override {}  // PENDING
    bool getAction() const override { return false; }  // PENDING
    void setAction(bool) override {}  // PENDING
    bool isFocusTutorial() const override { return false; }  // PENDING
    bool getFirstFishIndecator() const override { return false; }  // PENDING
    void setFirstFishIndecator(bool) override {}  // PENDING
    bool getFirstDecoIndecator() const override { return false; }  // PENDING
    void setFirstDecoIndecator(bool) override {}  // PENDING
    void setTarget(GuideTarget, Node*) override {}  // PENDING
    Node* getArrow() const override { return nullptr; }  // PENDING
    void setArrow(Node*) override {}  // PENDING
    void DeleteFree(Node*, float) override {}  // PENDING
    Node& layer() override { return *this; }
    Node* getTutoFish() const override { return nullptr; }  // PENDING
};

} // namespace shoalkin
