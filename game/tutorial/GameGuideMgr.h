#pragma once

// Shows the one-time guides and the guided first swaps, one at a time and only after the first-run tutorial. It
// is the front over the classes in guides/, which hold the guides themselves. It does not listen for touches:
// on the puzzle screen `GameBase` hands them on.

#include <memory>

#include "engine/scene/Layer.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

class GameGuideMgr final : public Layer, public GuidePort {
public:
    static GameGuideMgr& getShareGameGuideMgr() { return singleton<GameGuideMgr>(); }
    GameGuideMgr();
    ~GameGuideMgr() override;
    void onSingletonCreated();

    void fnGuideSetting(eGUIDE_KIND kind) override;
    void fnGuideTick(float dt);
    bool hasSeen(eGUIDE_KIND kind) const;
    bool isFocusTutorial() const override;

    // What a touch on the full-screen catcher does.
    void fnTouch(TouchPhase phase);
    void fnNotGuideTouch() override;
    bool isGuide() override;
    void fnMoveingTurn() override;
    // Sends the idle hint away as a level is entered.
    void Skip_Guide_Number_5();
    // Ends any guide, without a flight.
    void fnGuildFinishNow();
    void fnChangeLanguage() override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

    eGUIDE_KIND getGuideIndex() const override;
    void setGuideIndex(eGUIDE_KIND kind) override;
    eGUIDE_KIND getBeforeGuideKind() const;
    bool getAction() const override;
    void setAction(bool running) override;
    bool getFirstFishIndecator() const override;
    void setFirstFishIndecator(bool due) override;
    bool getFirstDecoIndecator() const override { return firstDecoIndecator_; }
    void setFirstDecoIndecator(bool due) override { firstDecoIndecator_ = due; }

    void setTarget(GuideTarget target, Node* node) override;
    Node* getArrow() const override;
    void setArrow(Node* arrow) override;
    void DeleteFree(Node* button, float delay) override;
    Node& layer() override { return *this; }
    Node* getTutoFish() const override;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
    bool firstDecoIndecator_ = false;
};

}  // namespace shoalkin
