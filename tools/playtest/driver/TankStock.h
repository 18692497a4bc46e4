// Puts fish and decorations into a device's saved tanks, before the launch.
#pragma once

#include "engine/core/Geometry.h"
#include "game/core/data/Kinds.h"

namespace playtest {

class Session;

struct StoredFish {
    shoalkin::eAQUARIUM_FISH_KIND kind = 0;
    shoalkin::eAQUARIUM_FISH_SIZE_KIND size = shoalkin::eAQUARIUM_FISH_SIZE_KIND_M;
    shoalkin::eAQUARIUM_THEME theme = shoalkin::eAQUARIUM_THEME_01;
    shoalkin::eAQUARIUM_COLOR_KIND color = shoalkin::eAQUARIUM_COLOR_KIND_AD;
};

struct StoredDeco {
    shoalkin::eAQUARIUM_DECO_KIND kind = 0;
    // In the floor's space, which is 1560 wide.
    engine::Vec2 position{};
    shoalkin::eAQUARIUM_THEME theme = shoalkin::eAQUARIUM_THEME_01;
    shoalkin::eAQUARIUM_COLOR_KIND color = shoalkin::eAQUARIUM_COLOR_KIND_01;
};

void storeFish(Session& game, const StoredFish& fish);
void storeDeco(Session& game, const StoredDeco& deco);

}  // namespace playtest
