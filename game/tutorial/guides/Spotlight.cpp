/*
 * Cuts a hole into the dimming by moving the scene's dimmer under an inverted stencil clip, and
 * lays a frame of the same size over the edge. The dimmer is only borrowed: it has to be reclaimed
 * before the clipper is removed, both when the hole moves and when it is hidden. The hand is a
 * separate node on the same layer and can be replaced without touching the hole.
 */
#include "game/tutorial/guides/Spotlight.h"

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "engine/scene/StencilClip.h"
#include "game/tutorial/guides/GuideScene.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr int kClipperLocalZ = 1;
constexpr int kFrameLocalZ = 3;
constexpr float kHandGlobalZ = 3.f;

Ref<NineSlice> makeOpening(std::string_view image, Size size) {
    const Ref<NineSlice> opening = GameImageMgr::fnScale9SpriteCreateImg(image, {}, {});
    if (!opening) return nullptr;
    opening->setContentSize(size);
    opening->setScale(0.f);
    // Hole and frame both get this action, so they grow together and are fully open after 0.7
    // seconds.
    opening->run(sequence(delay(0.2f), eased(ease::kBackOut, scaleTo(0.5f, 1.f))));
    return opening;
}

}  // namespace

void Spotlight::Setting_Clipper(Vec2 centre, Size size) {
    shown_ = true;
    Node& layer = scene_.layer();
    // After an earlier call the dimmer is a child of the old clipper and would be removed along
    // with it.
    scene_.reclaimDimmer();
    removeAndReset(clipper_);
    removeAndReset(frame_);

    const Ref<NineSlice> hole = makeOpening("ui/ui01/ui_tutorial_01.png", size);
    StencilClip& clipper = *place(layer, make<StencilClip>(hole), view().visibleRect().centre(), kClipperLocalZ);
    clipper.setName("tag_Clipper");
    // Inverted, the clip draws the dimmer everywhere except inside the hole.
    clipper.setInverted(true);
    clipper.setAlphaThreshold(0.05f);
    if (hole) hole->setPosition(clipper.toLocal(centre));
    place(clipper, Ref{scene_.dimmer()}, {});
    clipper_ = clipper;

    frame_ = place(layer, makeOpening("ui/ui01/ui_tutorial_02.png", size), layer.toLocal(centre), kFrameLocalZ);
}

// The fingertip is at the picture's top left corner.
void Spotlight::Tutorial_MoveHand(Vec2 from, Vec2 to) {
    const auto restingAt = [this](Vec2 cell) { return scene_.layer().toLocal(cell) + Vec2{0.f, 5.f}; };
    removeAndReset(hand_);
    hand_ = addFrame(scene_.layer(), "tutorial_icon_hand02.png", restingAt(from));
    if (!hand_) return;
    hand_->setAnchor(anchor::kTopLeft);
    hand_->setGlobalZ(kHandGlobalZ);
    hand_->setOpacity(0);
    // One round takes 1.1 seconds, the last 0.1 of them spent returning unseen. `hide` needs its
    // namespace, since the plain name would find the member function.
    hand_->run(forever(sequence(show(), fadeIn(0.1f), moveTo(0.8f, restingAt(to)), fadeOut(0.1f), engine::hide(),
                                moveTo(0.1f, restingAt(from)))));
}

void Spotlight::hide() {
    shown_ = false;
    scene_.reclaimDimmer();
    scene_.undim();
    removeAndReset(clipper_);
    removeAndReset(frame_);
    removeAndReset(hand_);
}

}  // namespace shoalkin
