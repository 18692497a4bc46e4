#pragma once

// What the screens below the first-run tutorial may ask of it: the gate that every input passes,
// the current step, and the nodes that its arrows point at. `GameTutorialMgr` answers.

#include "game/Port.h"

namespace engine {
class Node;
}

namespace shoalkin {

// Stored under "Tutorial". The steps are entered in the order 1, 2, 3, 5, 6, 7, 8, 10, 9.
enum eTUTORIAL_NUM : int {
    eTUTORIAL_NUM_NONE = 0,  // not yet resumed in this run
    eTUTORIAL_NUM_STEP_01,
    eTUTORIAL_NUM_STEP_02,
    eTUTORIAL_NUM_STEP_03,
    eTUTORIAL_NUM_STEP_04,
    eTUTORIAL_NUM_STEP_05,
    eTUTORIAL_NUM_STEP_06,
    eTUTORIAL_NUM_STEP_07,
    eTUTORIAL_NUM_STEP_08,
    eTUTORIAL_NUM_STEP_09,
    eTUTORIAL_NUM_STEP_10,
    eTUTORIAL_NUM_STEP_11,
    eTUTORIAL_NUM_FINISH = 10000,
};

inline constexpr const char* kTutorialStepKey = "Tutorial";

enum class TutorialTarget { AquariumBtn, GameBtn, CoinUIBG, AquariumFishSlotBtn, FishSelected, FishBuyBtn, FatherFish };

class TutorialPort {
public:
    // With no step: whether the tutorial is finished. With a step: whether that step's input is
    // allowed now, which also moves the tutorial on from some steps unless `noAdvance` is set.
    virtual bool fnTutorialTouchCheck(eTUTORIAL_NUM step, bool noAdvance) = 0;
    bool isFinished() { return fnTutorialTouchCheck(eTUTORIAL_NUM_NONE, false); }

    virtual eTUTORIAL_NUM getTutorialNum() const = 0;
    virtual void fnNextTutorial(eTUTORIAL_NUM step) = 0;
    virtual void fnChangeLanguage() = 0;

    // Names the node that an arrow is to point at; null withdraws it.
    virtual void setTarget(TutorialTarget target, Node* node) = 0;
    virtual void Show_ArrowAgain() = 0;

    // The layer on which the tutorial runs its actions.
    virtual Node& layer() = 0;
    // The guide character, while there is one.
    virtual Node* getTutoFish() const = 0;

    // Of the actions that a step runs on that layer and on its arrow until it is ready for the player.
    static constexpr int kStepActionTag = -540457444;
    // Of the action on that layer that brings the arrow back after the skip question. A new step drops it.
    static constexpr int kArrowAgainTag = 12345555;

protected:
    ~TutorialPort() = default;
};

inline TutorialPort& tutorial() {
    return port<TutorialPort>();
}

}  // namespace shoalkin
