#pragma once

// One row of the news list: an icon, a headline, and a button that leads to what it is about.

#include "engine/widgets/Widget.h"
#include "game/Engine.h"
#include "game/core/data/Records.h"

namespace shoalkin {

class GamePopupNewsScrollItem final : public Widget {
public:
    // False for news that this player is not to see yet.
    bool fnInit(const tagNEWSDATA& news);

private:
    void addIcon(const tagNEWSDATA& news);
    void addGoButton(NewsType type);
    static void CBRewardBtn(NewsType type);
};

}  // namespace shoalkin
