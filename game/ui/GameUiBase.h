#pragma once

// The base of the full-screen HUDs: a node as large as the visible area, which `GameUIMgr` builds,
// tears down and offers touches to.

#include "engine/core/View.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

class GameUiBase : public Node {
public:
    GameUiBase() { setContentSize(view().visibleSize()); }

    virtual void fnInit() {}
    virtual void fnDestroy() {}
    // True keeps the touch from the HUDs after this one.
    virtual bool fnTouchBegan(const Touch&) { return true; }
    virtual void fnTouchEnded(const Touch&) {}
};

}  // namespace shoalkin
