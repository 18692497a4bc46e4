#pragma once

// Leads a new player through the aquarium, step by step, and is the gate that every input passes meanwhile:
// only the step's own target may be used. The steps themselves are in first_run/TutorialSteps.

#include "engine/scene/Layer.h"
#include "game/tutorial/Targets.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {

class SpeechBalloon;
class TouchCatcher;
class TutorialFish;
struct TutorialStep;

class GameTutorialMgr final : public Layer, public TutorialPort {
public:
    static GameTutorialMgr& getShareGameTutorialMgr() { return singleton<GameTutorialMgr>(); }
    void onSingletonCreated();

    // The first tick of a run resumes from the stored step.
    void fnTutorialTick(float dt);
    // Told of every touch on the aquarium screen. No step reacts to one.
    void fnTouch() {}

    bool fnTutorialTouchCheck(eTUTORIAL_NUM step, bool noAdvance) override;
    eTUTORIAL_NUM getTutorialNum() const override { return tutorialNum_; }
    // Stores nothing: this is for a cloud copy, which brings its own step.
    void setTutorialNum(eTUTORIAL_NUM step);
    void fnNextTutorial(eTUTORIAL_NUM step) override;
    void fnChangeLanguage() override;

    void setTarget(TutorialTarget target, Node* node) override { targets_.set(target, node); }
    void Show_ArrowAgain() override;
    // An arrow that belongs to no step, and lives as long as its node.
    static void fnOtherArrowAction(Node& node, float delay);

    Node& layer() override { return *this; }
    Node* getTutoFish() const override;

private:
    void resume();
    void finish();
    void storeStep() const;
    void buildCast();
    void clearStep();
    void fnTutorialActionStart(const TutorialStep& step);
    void fnTutorialActionEnd() { actionLock_ = false; }
    void speak(int textId, float flightSeconds);
    void makeWayForPopups();
    void fnBtnTouch(TouchPhase phase);

    eTUTORIAL_NUM tutorialNum_ = eTUTORIAL_NUM_NONE;
    Targets<TutorialTarget> targets_;
    Weak<TutorialFish> seagull_;
    Weak<SpeechBalloon> balloon_;
    Weak<TouchCatcher> catcher_;
    Weak<Node> arrow_;
    float stepTimer_ = 0.f;
    // While a step is still being presented, its time does not run and taps do not count.
    bool actionLock_ = false;
};

}  // namespace shoalkin
