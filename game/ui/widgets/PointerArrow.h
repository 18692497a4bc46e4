#pragma once

// The bouncing arrow with which the tutorial, the guides and the creature list point at something. It
// hangs on its target, so it follows the target and goes with it, and it never stops moving.

#include <optional>

#include "engine/scene/Sprite.h"
#include "game/Engine.h"

namespace shoalkin {

// Where the arrow stands. `RowEnd` is on the right too, but made from the upward picture.
enum class ArrowSide { Above, Below, Left, Right, RowEnd };

struct ArrowStyle {
    ArrowSide side = ArrowSide::Above;
    float globalZ = 2.f;
    float blinkGlobalZ = 2.f;
    // Keeps its own size on a target that is scaled.
    bool undoesTargetScale = false;
    // Where its tip rests in the target, if not on the middle of that side.
    std::optional<Vec2> tip{};
    bool hidden = false;
    // Above 0, it shows itself and starts to move only after this many seconds.
    float delay = 0.f;
};

class PointerArrow {
public:
    // Null when the picture is missing.
    static Sprite* hangOn(Node& target, const ArrowStyle& style = {});
};

}  // namespace shoalkin
