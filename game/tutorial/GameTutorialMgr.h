#pragma once

#include "engine/scene/Layer.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {

// Leads a new player through the aquarium, step by step, and is the gate that every input passes meanwhile.
class GameTutorialMgr final : public Layer, public TutorialPort {
public:
    static GameTutorialMgr& getShareGameTutorialMgr() { return singleton<GameTutorialMgr>(); }
    void onSingletonCreated();

    void fnTutorialTick(float /*dt*/) {
        if (isFinished()) tutorialNum_ = eTUTORIAL_NUM_FINISH;
    }  // PENDING
    // Told of every touch on the aquarium screen. No step reacts to one.
    void fnTouch() {}

    bool fnTutorialTouchCheck(eTUTORIAL_NUM step, bool noAdvance) override;
    eTUTORIAL_NUM getTutorialNum() const override { return tutorialNum_; }
    void setTutorialNum(eTUTORIAL_NUM step) { tutorialNum_ = step; }
    void fnNextTutorial(eTUTORIAL_NUM) override {}     // PENDING
    void fnChangeLanguage() override {}                // PENDING
    void setTarget(TutorialTarget, Node*) override {}  // PENDING
    void Show_ArrowAgain() override {}                 // PENDING
    Node& layer() override { return *this; }
    Node* getTutoFish() const override { return nullptr; }  // PENDING

private:
    eTUTORIAL_NUM tutorialNum_ = eTUTORIAL_NUM_NONE;
};

}  // namespace shoalkin
