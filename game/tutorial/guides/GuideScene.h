#pragma once

// What all guides are played with: the state of the running one, the seagull and its balloon, the arrow, the
// dimmer and the tap catcher, and the few moves from which every entrance and exit is made.

#include "game/tutorial/Targets.h"
#include "game/ui/ports/GuidePort.h"
#include "game/ui/widgets/PointerArrow.h"

namespace shoalkin {

class SpeechBalloon;
class TouchCatcher;
class TutorialFish;

// Gives a node and all below it one global z.
void setGlobalZOrderAll(Node& node, float z);
// The same, but one higher for each level down.
void setGlobalZOrderTree(Node& node, float z);

class GuideScene {
public:
    // A button whose global z is above this shows through the dimming.
    static constexpr float kDimmerGlobalZ = 0.f;
    static constexpr float kArrowGlobalZ = 3.f;

    GuideScene(Node& layer, TouchCatcher& catcher);

    Node& layer() const { return layer_; }
    // Both are made when they are first needed.
    TutorialFish& seagull();
    SpeechBalloon& balloon();
    TutorialFish* seagullIfMade() const { return seagull_.get(); }
    void forgetBalloon();

    // Clears away what the last guide left, and starts the entrance of this one.
    void begin(eGUIDE_KIND kind);
    // Shows the seagull at a design point, from where its flight starts.
    TutorialFish& enterFrom(Vec2 designPoint);
    // A design point on the screen, lowered if need be to leave room for the balloon.
    Vec2 perch(Vec2 designPoint);
    // Pops the balloon after `wait`, and returns the seconds until it is at rest.
    float say(int textId, float wait);
    // The arrow stays hidden until the entrance is over.
    void pointAt(Node& target, ArrowStyle style = {.globalZ = kArrowGlobalZ});
    void catchTaps(float globalZ);
    // Part of the entrance, and dropped with it.
    void later(float seconds, std::function<void()> step);
    // Ends the entrance after `seconds`, and shows the arrow a moment later.
    void arriveAfter(float seconds);

    void dim();
    void undim();
    Sprite* dimmer() const { return dimmer_.get(); }
    // Puts the dimmer back over the whole screen, from wherever a spotlight took it.
    void reclaimDimmer();
    // Raises a button above the dimming, until it is lowered.
    void lift(Node& button);
    void lowerLifted();

    // Ends the guide. No other can start until the seagull has reached `point`.
    void flyOff(Vec2 point);
    // The same, but the next guide may start on the next frame.
    void slipAway(Vec2 point);
    void end();
    // Takes the arrow, the balloon and the catcher away, and leaves the guide running.
    void clearProps();

    void fnTutorialActionEnd();
    void fnArrowShow() const;
    bool isArrowShown() const { return arrow && arrow->isVisible(); }

    eGUIDE_KIND guideIndex = eGUIDE_KIND_NONE;
    // The idle hint, for the one frame after a touch elsewhere has dismissed it.
    eGUIDE_KIND beforeGuideKind = eGUIDE_KIND_NONE;
    // An entrance or an exit is playing: no guide starts, taps do not count and `guideTimer` stands still.
    bool action = false;
    float guideTimer = 0.f;
    Targets<GuideTarget> targets;
    Weak<Node> arrow;

private:
    void releaseAfter(float seconds);

    Node& layer_;
    TouchCatcher& catcher_;
    Ref<Sprite> dimmer_;
    Weak<TutorialFish> seagull_;
    Weak<SpeechBalloon> balloon_;
    Weak<Node> lifted_;
    float liftedFromZ_ = 0.f;
};

}  // namespace shoalkin
