#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Shows its children only where a stencil is opaque or, inverted, only where it is not. The stencil is
// a hidden child: it is placed and runs actions like any other, but is never seen.
class StencilClip : public Node {
public:
    explicit StencilClip(const Ref<Node>& stencil = nullptr);

    Node* stencil() const { return stencil_.get(); }
    void setStencil(const Ref<Node>& stencil);
    void setInverted(bool inverted) { inverted_ = inverted; }
    // From 0 to 1.
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }

protected:
    void drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) override;

private:
    Ref<Node> hiddenHolder_ = make<Node>();
    Ref<Node> stencil_;
    bool inverted_ = false;
    float alphaThreshold_ = 0.f;
};

}  // namespace engine
