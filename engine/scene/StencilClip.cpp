/*
 * Draws the stencil into a mask first, then the children through it. The stencil sits in an
 * invisible holder, so the ordinary pass over the children skips it.
 */
#include "engine/scene/StencilClip.h"

#include "engine/render/DrawList.h"

namespace engine {

StencilClip::StencilClip(const Ref<Node>& stencil) {
    hiddenHolder_->setVisible(false);
    setStencil(stencil);
}

void StencilClip::setStencil(const Ref<Node>& stencil) {
    removeAndReset(stencil_);
    stencil_ = stencil;
    hiddenHolder_->addChild(stencil_);
    addChild(hiddenHolder_);
}

void StencilClip::drawWithChildren(DrawList& list, const Affine& toWorld, Color tint) {
    list.beginStencil(alphaThreshold_, inverted_);
    // White is passed instead of `tint`, so the clip's own tint does not carry into the mask.
    if (stencil_) stencil_->visit(list, toWorld, kWhite);
    list.pushStencil();
    Node::drawWithChildren(list, toWorld, tint);
    list.popClip();
}

}  // namespace engine
