#pragma once

// What the parts of the aquarium HUD share in how they stand and move. An element is placed by a
// design offset from a corner of the visible area, and takes the screen's scale.

#include <string_view>

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/Engine.h"

namespace shoalkin::hud {

// The scale of the small icons down the right edge.
inline constexpr float kSmallIconScale = 0.710512f;
// The global z of the two big buttons at the bottom.
inline constexpr float kBigButtonZ = 2.f;

// `corner` is one of the `anchor::` constants.
Vec2 fromCorner(Vec2 corner, Vec2 offset);

// At the screen's scale, for the caller to place.
Button& addButton(Node& hud, std::string_view frameName);
// In the column down the right edge, with its middle this far below the top.
Button& addSmallIcon(Node& hud, std::string_view frameName, float belowTop);
// Where a small icon bears its gauge or its countdown.
Vec2 captionPointOf(const Button& smallIcon);
// Never null: without its picture it only is not drawn.
Sprite& addPicture(Node& parent, std::string_view frameName, Vec2 position);
// White, with a shadow and an edge that keep it readable over any tank.
Label& addCaptionLabel(Node& parent, std::string_view text, float size, Vec2 position);

// Two beats about `scale` and a pause, for ever.
Action pulse(float scale);
// A counter's answer to a reward landing on it: through three scales, a tenth of a second each.
Action bounce(float first, float second, float last);

// Gives the node this global z, and each level below it one more.
void raise(Node& node, float globalZ);

}  // namespace shoalkin::hud
