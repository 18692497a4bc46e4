#pragma once

// A coin and a number side by side, anchored at their common middle: what a creature costs or sells for.

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

struct PriceTagStyle {
    float iconWidth = 40.f;
    float fontSize = 32.f;
    Color color{254, 145, 67};
    bool eventCoin = false;  // which has a width of its own
};

class PriceTag : public Node {
public:
    explicit PriceTag(int price, const PriceTagStyle& style = {});
};

}  // namespace shoalkin
