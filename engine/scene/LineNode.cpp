/*
 * Draws a line as an untextured quad, half the thickness to either side: from (0, 0) to (10, 0)
 * with thickness 2, it spans y from -1 to 1.
 */
#include "engine/scene/LineNode.h"

#include "engine/render/DrawList.h"

namespace engine {

void LineNode::draw(DrawList& list, const Affine& toWorld, Color tint) {
    const Vec2 along = (to_ - from_).normalized();
    const Vec2 side = Vec2{-along.y, along.x} * (thickness_ / 2.f);
    const auto corner = [&](Vec2 point) { return Vertex{toWorld.apply(point), {}, tint.premultiplied()}; };
    list.addQuad(nullptr, kNormalBlend,
                 {corner(from_ - side), corner(to_ - side), corner(to_ + side), corner(from_ + side)});
}

}  // namespace engine
