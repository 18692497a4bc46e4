#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class DrawList;

// Draws a line with round ends; with both ends in one place, a dot.
void drawPill(DrawList& list, const Affine& toWorld, Vec2 from, Vec2 to, float radius, Color color);

}  // namespace engine
