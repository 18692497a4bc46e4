#pragma once

// What the screens below the one-time guides may ask of them: whether one owns the screen, the
// request to start one, and the nodes that their arrows point at. `GameGuideMgr` answers.

#include "game/Port.h"

namespace engine {
class Node;
}

namespace shoalkin {

enum eGUIDE_KIND : int {
    eGUIDE_KIND_00,  // theme list
    eGUIDE_KIND_01,  // first decoration
    eGUIDE_KIND_02,  // gauge: introduction
    eGUIDE_KIND_03,  // gauge: unlock
    eGUIDE_KIND_04,  // item 1: introduction
    eGUIDE_KIND_05,  // item 1: press the button
    eGUIDE_KIND_06,  // item 1: choose a cell
    eGUIDE_KIND_07,  // idle hint at the play button
    eGUIDE_KIND_08,  // item 2: introduction
    eGUIDE_KIND_09,  // item 2: press the button
    eGUIDE_KIND_10,  // item 2: choose a cell
    eGUIDE_KIND_11,  // creature list
    eGUIDE_KIND_12,  // item 3: introduction
    eGUIDE_KIND_13,  // item 3: press the button
    eGUIDE_KIND_14,  // item 3: choose a cell
    eGUIDE_KIND_15,  // booster 1 gift
    eGUIDE_KIND_16,  // booster 2 gift
    eGUIDE_KIND_17,  // booster 3 gift
    eGUIDE_KIND_18,  // first roulette
    eGUIDE_KIND_19,  // roulette goal
    eGUIDE_KIND_20,  // win-streak gift
    eGUIDE_KIND_21,  // guided first swap
    eGUIDE_KIND_NONE,
};

inline constexpr eGUIDE_KIND kIdleHintGuide = eGUIDE_KIND_07;
inline constexpr eGUIDE_KIND kCreatureListGuide = eGUIDE_KIND_11;
inline constexpr eGUIDE_KIND kFirstRouletteGuide = eGUIDE_KIND_18;
inline constexpr eGUIDE_KIND kRouletteGoalGuide = eGUIDE_KIND_19;

enum class GuideTarget {
    FeedBtn,
    AquariumBtn,
    GameBtn,
    RouletteBtn,
    PresentBtn,
    AquariumLevel,
    QuestOpenBtn,
    GaugeBtn,
    ItemBtn_1,
    ItemBtn_2,
    ItemBtn_3,
    BoosterBtn_1,
    BoosterBtn_2,
    BoosterBtn_3,
};

class GuidePort {
public:
    // Starts that guide if the tutorial is finished, no guide runs and it has not been seen.
    virtual void fnGuideSetting(eGUIDE_KIND kind) = 0;
    // Reports a touch or a popup outside the running guide, which dismisses an aquarium guide.
    virtual void fnNotGuideTouch() = 0;
    // Does `fnNotGuideTouch`, then tells whether a guide other than the idle hint still runs.
    virtual bool isGuide() = 0;
    // Ends the idle hint, as the play button is pressed.
    virtual void fnMoveingTurn() = 0;
    virtual void fnChangeLanguage() = 0;

    virtual eGUIDE_KIND getGuideIndex() const = 0;
    virtual void setGuideIndex(eGUIDE_KIND kind) = 0;
    // Whether a guide's entrance is playing.
    virtual bool getAction() const = 0;
    virtual void setAction(bool running) = 0;
    // Whether the board's stage guides the first swap.
    virtual bool isFocusTutorial() const = 0;

    // Whether the creature list has yet to show its arrow at the first fish, or the first decoration.
    virtual bool getFirstFishIndecator() const = 0;
    virtual void setFirstFishIndecator(bool due) = 0;
    virtual bool getFirstDecoIndecator() const = 0;
    virtual void setFirstDecoIndecator(bool due) = 0;

    // Names the node that an arrow is to point at; null withdraws it.
    virtual void setTarget(GuideTarget target, Node* node) = 0;
    virtual Node* getArrow() const = 0;
    virtual void setArrow(Node* arrow) = 0;
    void fnArrowinit() { setArrow(nullptr); }
    // Takes the FREE badge off an in-level item button.
    virtual void DeleteFree(Node* button, float delay) = 0;

    virtual Node& layer() = 0;
    // The guide character, while there is one.
    virtual Node* getTutoFish() const = 0;

    // False when the request was refused.
    bool startGuide(eGUIDE_KIND kind) {
        fnGuideSetting(kind);
        return getGuideIndex() == kind;
    }
    // Forgets the entrance of a guide that ended before its entrance did.
    void dropLeftOverEntrance() {
        if (getGuideIndex() != eGUIDE_KIND_NONE || !getAction()) return;
        setAction(false);
        setGuideIndex(eGUIDE_KIND_NONE);
    }

protected:
    ~GuidePort() = default;
};

inline GuidePort& guides() {
    return port<GuidePort>();
}

}  // namespace shoalkin
