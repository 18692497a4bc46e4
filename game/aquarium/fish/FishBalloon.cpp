/*
 * Builds the thought balloon from a table of three pieces, pops it up, lets the pieces bob and
 * fades it out after its life. The pop-up and the life timer both run on the balloon node, while
 * the bobbing runs on the pieces. The tick-time correction relies on this split to tell when the
 * balloon is at rest. Removing the balloon also clears the fish's motion. The short-lived marks
 * are separate and only report how long they last.
 */
#include "game/aquarium/fish/FishBalloon.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/aquarium/FishBase.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr Size kBalloonSize{166.f, 157.f};
constexpr Vec2 kBalloonFoot{0.16f, 0.f};
constexpr Vec2 kIconPosition{84.f, 68.f};
constexpr Size kIconRoom{86.f, 79.f};
constexpr float kLifeSeconds = 5.f;
constexpr float kFadeSeconds = 0.5f;
constexpr int kCloudTag = 1;

struct Piece {
    int tag;
    std::string_view picture;
    Vec2 anchor;
    Vec2 position;
    float bobHeight;
    // Of a bob that lasts one second.
    float riseSeconds;
};

// Loading, building and bobbing all go by this table. The tags must differ, as the pieces are
// found again by them, and the icon hangs on the one tagged as the cloud.
constexpr Piece kPieces[] = {
    {kCloudTag, "aquarium/ballon/b3.png", anchor::kTopRight, {166.f, 157.f}, 8.f, 0.6f},
    {2, "aquarium/ballon/b2.png", anchor::kBottomLeft, {31.f, 8.f}, 6.f, 0.55f},
    {3, "aquarium/ballon/b1.png", anchor::kBottomLeft, {26.f, 0.f}, 5.f, 0.5f},
};

}  // namespace

void FishBalloon::preload(Node& tank) {
    for (const Piece& piece : kPieces) GameImageMgr::fnCreateBatchNode(piece.picture, &tank);
}

void FishBalloon::fnCreateBallon(std::string_view icon) {
    removeAndReset(balloon_);
    balloon_ = place(fish_, make<Node>(), fish_.contentSize().at(0.5f, 1.f));
    balloon_->setAnchor(kBalloonFoot);
    balloon_->setContentSize(kBalloonSize);
    balloon_->setScale(0.f);
    addPieces(icon);

    // The balloon inherits the fish's scale, so it rests at the inverse: on a fish at 0.5 it takes
    // 2 and appears at its own size.
    const float rest = 1.f / fish_.scale();
    balloon_->run(sequence(scaleTo(0.3f, 1.2f * rest), scaleTo(0.1f, 0.85f * rest), scaleTo(0.1f, 1.1f * rest),
                           scaleTo(0.1f, 0.95f * rest), scaleTo(0.1f, rest), call([this] { fnBallonUpDownAction(); })));
    // Runs beside the pop-up as a second action. Once the pop-up is over this one alone is left,
    // which is the count holdSteady looks for.
    balloon_->run(after(kLifeSeconds, [this] { fnBallonDestroyAction(); }));
}

void FishBalloon::addPieces(std::string_view icon) {
    for (const Piece& piece : kPieces) {
        if (Sprite* sprite = addImage(*balloon_, piece.picture, piece.position)) {
            sprite->setAnchor(piece.anchor);
            sprite->setTag(piece.tag);
        }
    }
    Node* cloud = balloon_->childByTag(kCloudTag);
    if (!cloud) return;
    Sprite* picture = addImage(*cloud, icon, kIconPosition);
    // Without its icon the balloon is only hidden. It still exists, so its timer runs out and ends
    // the mood as usual.
    if (!picture) return balloon_->setVisible(false);
    // Shrinks the icon to fit but never enlarges it. One of 172 by 79 gets min(1, 0.5, 1) = 0.5.
    picture->setScale(std::min({1.f, kIconRoom.width / picture->width(), kIconRoom.height / picture->height()}));
}

void FishBalloon::fnBallonUpDownAction() {
    for (const Piece& piece : kPieces) {
        if (Node* sprite = balloon_->childByTag(piece.tag)) {
            // Rise and fall add up to one second for each piece, the cloud taking 0.6 and 0.4, so
            // the pieces stay in step despite their different rhythms.
            sprite->run(forever(sequence(moveTo(piece.riseSeconds, piece.position + Vec2{0.f, piece.bobHeight}),
                                         moveTo(1.f - piece.riseSeconds, piece.position))));
        }
    }
}

void FishBalloon::holdSteady() {
    if (!balloon_) return;
    // The balloon turns with the fish as its child, so the opposite angle keeps it upright.
    balloon_->setRotation(-fish_.rotation());
    // The one action that always remains counts down its life.
    if (balloon_->actionCount() <= 1) balloon_->setScale(1.f / fish_.scale());
}

void FishBalloon::fnBallonDestroyAction() {
    if (!balloon_) {
        if (fish_.getMotion() != eFISH_MOTION_TREASURE_BOX) fish_.setMotion(eFISH_MOTION_NONE);
        return;
    }
    balloon_->forEachInTree([](Node& node) { node.run(fadeOut(kFadeSeconds)); });
    // Waits just as long as the fade, so the balloon is removed when it can no longer be seen.
    balloon_->run(after(kFadeSeconds, [this] { fnBollonDestroy(); }));
}

void FishBalloon::fnBollonDestroy() {
    removeAndReset(balloon_);
    fish_.setMotion(eFISH_MOTION_NONE);
}

float showMark(Node& fish, Mark mark, Vec2 foot, float wait) {
    // Built before the picture is loaded, so that its length is known either way. It comes to 1.2
    // seconds plus the wait, and a chest visit times its next stage by it.
    const Action life =
        sequence(delay(wait), scaleTo(0.3f, 0.9f, 1.2f), scaleTo(0.1f, 1.1f, 0.85f), scaleTo(0.1f, 0.95f, 1.1f),
                 scaleTo(0.1f, 1.f, 0.93f), scaleTo(0.1f, 1.f), delay(0.5f), removeSelf());
    if (Sprite* sprite =
            addImage(fish, mark == Mark::Curious ? "aquarium/ballon/2.png" : "aquarium/ballon/3.png", foot)) {
        sprite->setAnchor(anchor::kBottom);
        sprite->setScale(0.f);
        sprite->run(life);
    }
    return life.duration();
}

}  // namespace shoalkin
