#pragma once

// The base of the panels that slide over a level. While one is visible the board ignores input.

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

class UIBase : public Node {
public:
    virtual bool UITouchBegan(const Touch&) { return true; }
    virtual void UITouchEnded(const Touch&) {}
    virtual void UIShow() { setVisible(true); }
    virtual void initPosition() {}
};

}  // namespace shoalkin
