#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that can listen to touches and keys while it is in the scene, hidden or not. Listeners are
// asked in drawing order, topmost first.
class InputNode : public Node {
public:
    bool isTouchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    // A touch that a swallowing listener claims is offered to none below it.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowTouches(bool swallow) { swallowsTouches_ = swallow; }
    bool isKeypadEnabled() const { return keypadEnabled_; }
    void setKeypadEnabled(bool enabled) { keypadEnabled_ = enabled; }

    // True claims the touch: only then do its moves and its end arrive.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    virtual void onKeyReleased(Key) {}

private:
    bool touchEnabled_ = false;
    bool swallowsTouches_ = false;
    bool keypadEnabled_ = false;
};

}  // namespace engine
