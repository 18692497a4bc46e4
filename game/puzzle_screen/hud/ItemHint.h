#pragma once

// While an item is being aimed, this takes the stage panel's place: the item's picture, how to use it
// and how to put it away. Add it to the HUD at the origin.

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/Engine.h"

namespace shoalkin {

class ItemHint : public Node {
public:
    ItemHint();

    // Items are numbered from 1.
    void explain(int item);

private:
    void stand(Node& part, float aboveMiddle);

    Label* howToCancel_ = nullptr;
    Label* howToAim_ = nullptr;
    Sprite* picture_ = nullptr;
};

}  // namespace shoalkin
