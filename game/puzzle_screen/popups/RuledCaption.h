#pragma once

// Thin lines on a popup's panel, alone or to either side of a caption.

#include <string_view>

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

struct RuledCaptionLook {
    float size;
    Color color;
    Color ruleColor;
    float ruleWidth;
    float ruleDistance;  // from the caption's end to the middle of its rule
};

void addRule(Node& panel, Vec2 position, Size size, Color color, int localZ = 0);
// In the middle of the panel, `up` of the way to its top.
void addRuledCaption(Node& panel, std::string_view text, float up, const RuledCaptionLook& look);

}  // namespace shoalkin
