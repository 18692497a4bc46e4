#pragma once

// The show for goods that are already stored: the screen dims, and an icon for each kind rises to
// the middle, rests, and flies on to its counter. It runs on the HUD and the root layer, since the
// popup that gave the goods closes meanwhile.

#include "engine/core/Geometry.h"
#include "game/Engine.h"
#include "game/meta/goods/Goods.h"

namespace shoalkin {

class GoodsRewardEffect {
public:
    // The whole show outside a level, which also closes every popup.
    static void playOverAquarium(const GoodsBundle& bundle);

    // Dims the HUD that is on screen. The aquarium's hides its buttons until an icon leaves or the dimming ends.
    static void dimHud();
    // Flies one icon, at its full size times `scale`.
    static void Action_ForInApp(const GoodsFlight& flight, float scale);

    // The design point at which one of `count` icons rests.
    static Vec2 restingPoint(int index, int count);
};

}  // namespace shoalkin
