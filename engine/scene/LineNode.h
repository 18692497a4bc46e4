#pragma once

#include "engine/scene/Node.h"

namespace engine {

// A straight line in the node's colour and opacity.
class LineNode : public Node {
public:
    LineNode(Vec2 from, Vec2 to, float thickness) : from_(from), to_(to), thickness_(thickness) {}

protected:
    void draw(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    Vec2 from_;
    Vec2 to_;
    float thickness_;
};

}  // namespace engine
