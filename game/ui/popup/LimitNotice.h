#pragma once

// The short line that floats in at the top of the screen when the player touches something that
// cannot be used yet, or not there. It shows one notice at a time.

#include <string>

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

enum eLIMIT_TAG : int {
    eLIMIT_TAG_BOOSTER_1,
    eLIMIT_TAG_BOOSTER_2,
    eLIMIT_TAG_BOOSTER_3,
    eLIMIT_TAG_INGAME_ITEM_1,
    eLIMIT_TAG_INGAME_ITEM_2,
    eLIMIT_TAG_INGAME_ITEM_3,
    eLIMIT_TAG_ADS_BOOSTER,
    eLIMIT_TAG_ITEM_NOT_USABLE,
};

class LimitNotice {
public:
    // A notice with other words is replaced at once; one with the same words is left to run out.
    void show(eLIMIT_TAG tag, Node& parent);

private:
    Weak<Node> banner_;
    std::string text_;
};

}  // namespace shoalkin
