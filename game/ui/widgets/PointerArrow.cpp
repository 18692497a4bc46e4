/*
 * Hangs an arrow picture on a node, with its tip on one side of it, and keeps it moving. `hangOn`
 * reads all that differs between the sides from one row of `kPoses`, so placing and moving need no
 * case for each side. The arrow is a child of its target, and its loop moves away, returns and
 * squashes.
 */
#include "game/ui/widgets/PointerArrow.h"

#include "engine/actions/Actions.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr std::string_view kDownArrow = "tutorial/arrow.png";
constexpr std::string_view kUpArrow = "tutorial/arrow2.png";
constexpr float kStroke = 70.f;

// The tip serves as the arrow's anchor, so turning and squashing leave it in place. For `Left`,
// the downward picture turned clockwise by 270 degrees points right, at the target.
struct Pose {
    std::string_view image;
    Vec2 tipInImage;
    float rotation;
    Vec2 tipInTarget;
    Vec2 awayFromTarget;
};

// By `ArrowSide`.
constexpr Pose kPoses[] = {
    {kDownArrow, anchor::kBottom, 0.f, anchor::kTop, {0.f, 1.f}},
    {kUpArrow, anchor::kTop, 0.f, anchor::kBottom, {0.f, -1.f}},
    {kDownArrow, anchor::kBottom, 270.f, anchor::kLeft, {-1.f, 0.f}},
    {kDownArrow, anchor::kBottom, 90.f, anchor::kRight, {1.f, 0.f}},
    {kUpArrow, anchor::kTop, -90.f, anchor::kRight, {1.f, 0.f}},
};

// A jump has height only along y, so sideways strokes are built from a move and its reverse. Both
// forms take 0.8 seconds and end where they began.
Action awayAndBack(Vec2 direction) {
    if (direction.x == 0.f) return jumpBy(0.8f, {}, kStroke * direction.y);
    const Action away = eased(ease::kSineOut, moveBy(0.4f, direction * kStroke));
    return sequence(away, away.reversed());
}

// The scales are absolute, so the arrow's own scale must be multiplied in: at 0.5 the first squash
// is 0.65 by 0.35.
Action squash(float scale) {
    return sequence(scaleTo(0.2f, 1.3f * scale, 0.7f * scale), scaleTo(0.1f, 1.1f * scale, 0.9f * scale));
}

// A second copy, whose halo adds to the arrow's own.
void addBlink(Sprite& arrow, float globalZ) {
    Sprite& blink = arrow.add<Sprite>(arrow.frame());
    blink.setAnchor(anchor::kBottomLeft);
    blink.setOpacity(0);
    blink.setGlobalZ(globalZ);
    blink.run(forever(sequence(fadeIn(0.8f), fadeOut(0.3f))));
}

}  // namespace

Sprite* PointerArrow::hangOn(Node& target, const ArrowStyle& style) {
    const Pose& pose = kPoses[static_cast<int>(style.side)];
    const Vec2 tip = style.tip.value_or(target.contentSize().at(pose.tipInTarget.x, pose.tipInTarget.y));
    Sprite* arrow = addImage(target, pose.image, tip);
    if (!arrow) return nullptr;

    // A target at scale 0.5 gives its arrow scale 2. A target at scale 0 has no inverse, so the
    // arrow keeps 1.
    const float scale = style.undoesTargetScale && target.scale() != 0.f ? 1.f / target.scale() : 1.f;
    arrow->setName("PointerArrow");
    arrow->setAnchor(pose.tipInImage);
    arrow->setRotation(pose.rotation);
    arrow->setScale(scale);
    arrow->setGlobalZ(style.globalZ);
    // With `hidden` and no delay, the arrow moves unseen until its owner shows it. With a delay,
    // it appears after that time in either case.
    arrow->setVisible(!style.hidden && style.delay <= 0.f);
    addBlink(*arrow, style.blinkGlobalZ);

    const Action motion = forever(sequence(awayAndBack(pose.awayFromTarget), squash(scale)));
    if (style.delay <= 0.f) {
        arrow->run(motion);
    } else {
        arrow->run(sequence(delay(style.delay), show(), call([motion](Node& self) { self.run(motion); })));
    }
    return arrow;
}

}  // namespace shoalkin
