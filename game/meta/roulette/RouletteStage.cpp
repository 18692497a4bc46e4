/*
 * Builds the wheel and its surroundings as children of the popup and runs the moves they share.
 * pointOnScreen turns design points into screen positions, and scaled applies the screen's scale
 * to sizes. build must come first, as it sets the node pointers that the moves use. Then dropIn
 * lets the parts fall into place, Action_Make_Big enlarges them for the spin, flickArrow answers a
 * border that passes, and showPrize puts stars and a banner on the black plate.
 */
#include "game/meta/roulette/RouletteStage.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/roulette/RoulettePrize.h"
#include "game/meta/roulette/RouletteSpin.h"

namespace shoalkin {
namespace {

constexpr Vec2 kWheelCentre{640.f, 430.f};
constexpr Vec2 kDrop{0.f, 720.f};
constexpr float kRimScale = 1.5f;
constexpr float kPlateScale = 1.55f;
constexpr float kFittingScale = 0.5f * kPlateScale;
constexpr float kLightScale = 2.f;
// About the middle of the first sector, 0 to 45 degrees, so that the arrow does not rest on a
// border.
constexpr float kRestingRotation = 22.f;
// In points of the arrow's picture. Init_Roulette turns it into an anchor, the point about which
// flickArrow swings.
constexpr Vec2 kArrowPivot{24.f, 65.f};
constexpr float kZoom = 1.2f;
constexpr float kZoomDrop = 50.f;

// In the wheel's own units.
constexpr float kRimRadius = 140.f;
constexpr Size kRimSize{300.f, 300.f};
constexpr Size kPlateSize{250.f, 250.f};
constexpr float kDividerRadius = 115.f;
constexpr float kPictureRadius = 95.f;
constexpr float kAmountRadius = 60.f;

float screenScale() {
    return GameMath::fnScreenViewSizeScale();
}

// Passes null through, so that the result for a missing picture can go straight from addFrame into
// a member.
template <class Part>
Part* scaled(Part* part, float scale) {
    if (part) part->setScale(scale * screenScale());
    return part;
}

// Stands a part of the plate on the ray at `degrees`, with its top to the outside.
void mount(Node& plate, const Ref<Node>& part, float degrees, float radius, float scale) {
    if (!place(plate, part, GameMath::fnGetCoordinates(plate.contentSize().centre(), degrees, radius))) return;
    // The top of the plate is at 90 degrees, where this gives 360, upright; at 135 it gives 315, a
    // lean of 45 to the left.
    part->setRotation(450.f - degrees);
    // The plate's own scale is divided out, so callers give the size that a part has on the wheel
    // before the zoom.
    part->setScale(scale / kPlateScale);
}

Ref<Label> makeAmount(const tagROULETTE_DATA& prize, float size, Vec2 shadowOffset) {
    const Ref<Label> amount = makeLabel(prizeAmountText(prize), {.size = size});
    GameLabelMgr::fnCreateOutLine(amount.get(), {205, 139, 241}, 2, kBlack.withAlpha(85), shadowOffset);
    return amount;
}

// Falls for 0.5 s, then sways 10, 5 and 2 points to the right and back, 0.84 s in all. The two
// moves of a sway cancel out, so the part ends at home.
Action dropAndWobble(Vec2 home) {
    struct Wobble {
        float reach;
        float seconds;
    };
    std::vector<Action> steps = actionList(eased(ease::kQuarticIn, moveTo(0.5f, home)));
    for (const auto [reach, seconds] : {Wobble{10.f, 0.1f}, {5.f, 0.05f}, {2.f, 0.02f}}) {
        for (const float side : {1.f, -1.f}) {
            steps.push_back(eased(ease::kQuarticIn, moveBy(seconds, {side * reach, 0.f})));
        }
    }
    return sequence(std::move(steps));
}

void zoom(Node& part, float y) {
    part.run(eased(ease::kSineIn, spawn(scaleTo(1.f, kZoom * part.scale()), moveTo(1.f, {part.position().x, y}))));
}

}  // namespace

// A point 100 below the hub in the design lies 100 times the screen's scale below it, whatever the
// window's height.
Vec2 RouletteStage::pointOnScreen(Vec2 designPoint) {
    return {screenPoint(designPoint).x, screenPoint(kWheelCentre).y + (designPoint.y - kWheelCentre.y) * screenScale()};
}

void RouletteStage::build(Node& popup) {
    Init_MainDeco(popup);
    Init_Light(popup);
    Init_Roulette(popup);
    Init_SideDeco(popup);
}

void RouletteStage::Init_MainDeco(Node& popup) {
    stand_ = scaled(addFrame(popup, "roulette_back.png", pointOnScreen({640.f, 220.f}), -1), 1.f);
}

void RouletteStage::Init_Light(Node& popup) {
    const Vec2 top = GameMath::fnFixPosForUI(view().visibleSize().at(0.5f, 1.f), {});
    Sprite* light = scaled(addFrame(popup, "eff_roulette_light.png", top), kLightScale);
    if (!light) return;
    // Hung by its top, so that dropIn, which starts it at height 0, lets the light grow downwards.
    light->setAnchor(anchor::kTop);
    light->setBlend(kLightBlend);
    light_ = light;
}

void RouletteStage::Init_Roulette(Node& popup) {
    const Vec2 centre = pointOnScreen(kWheelCentre);
    rim_ = scaled(addFineFrame(popup, "rotation_bg.png", kRimSize, centre), kRimScale);
    // The rays are a child of the rim and so grow, move and vanish with it; showPrize brings them
    // out.
    if (Sprite* rays = rim_ ? addFrame(*rim_, "roulette_effect.png", kRimSize.centre(), -1) : nullptr) {
        rays->setBlend(kLightBlend);
        rays->setVisible(false);
        rays_ = rays;
    }

    plate_ = scaled(addFineFrame(popup, "rotating_plate.png", kPlateSize, centre), kPlateScale);
    if (plate_) {
        plate_->setRotation(kRestingRotation);
        for (int sector = 0; sector < RouletteSpin::kSectorCount; ++sector) addSector(sector);
    }
    hub_ = scaled(addFrame(popup, "rotating_center.png", centre), kFittingScale);

    blackPlate_ = scaled(addFrame(popup, "rotating_plate_black.png", screenPoint(kDesignSize.centre())), kPlateScale);
    if (blackPlate_) {
        // Opacity 0 keeps the picture unseen even after the popup has made the node visible for
        // the prize.
        blackPlate_->setOpacity(0);
        blackPlate_->setVisible(false);
    }

    arrow_ = scaled(addFrame(popup, "rotating_arrow.png", pointOnScreen({640.f, 640.f})), kFittingScale);
    if (arrow_) arrow_->setAnchor({kArrowPivot.x / arrow_->width(), kArrowPivot.y / arrow_->height()});
}

// Sectors run anticlockwise from the top, so that a clockwise turn brings them under the arrow in
// order. Sector 2 has its border at 180 degrees and its middle at 202.5, and shows the row of
// index 3.
void RouletteStage::addSector(int sector) {
    const float border = 90.f + RouletteSpin::kSectorDegrees * static_cast<float>(sector);
    mount(*plate_, GameImageMgr::fnCreateImgAtCash("rotation_collider.png"), border, kDividerRadius, 0.6f);

    const tagROULETTE_DATA* prize = gameData().fnGetRouletteRewardImgFileName(sector + 1);
    // A sector without a row keeps its divider and stays blank.
    if (!prize) return;
    const float middle = border + RouletteSpin::kSectorDegrees / 2;
    mount(*plate_, GameImageMgr::fnCreateImgAtCash(prize->rewardImage), middle, kPictureRadius, 0.5f * prize->scale);
    mount(*plate_, makeAmount(*prize, 20.f, {}), middle, kAmountRadius, 1.f);
}

void RouletteStage::Init_SideDeco(Node& popup) {
    const Ref<Skeleton> deco = GameImageMgr::fnCreateSpine("aquarium/deco/15_deco/deco_02/deco_02.json",
                                                           "aquarium/deco/15_deco/deco_02/deco_02.atlas");
    // Behind the wheel, whose prizes it would hide once that has grown.
    sideDeco_ = scaled(place(popup, deco, pointOnScreen({926.f, 120.f}), -1), 1.2f);
    if (deco) deco->setAnimation(0, "normal", true);
}

void RouletteStage::dropIn() {
    for (Node* part : {rim_, plate_, hub_, arrow_, stand_}) {
        if (!part) continue;
        // The home position must be read before the next line lifts the part by kDrop.
        part->run(dropAndWobble(part->position()));
        part->setPosition(part->position() + kDrop);
    }
    // Jumps at 0.5 s, just as the wheel lands.
    if (sideDeco_) sideDeco_->run(sequence(delay(0.5f), jumpBy(0.6f, {}, 200.f)));
    if (!light_) return;
    light_->setScaleY(0.f);
    light_->run(sequence(delay(0.7f), eased(ease::kQuarticIn, scaleTo(0.3f, kLightScale * screenScale()))));
}

void RouletteStage::Action_Make_Big() {
    // Keeps the arrow on the growing rim: at screen scale 1 it rests at 430 + 140 * 1.5 = 640 and
    // goes to 430 + 252 - 50 = 632.
    if (arrow_ && rim_) zoom(*arrow_, rim_->position().y + kRimRadius * rim_->scale() * kZoom - kZoomDrop);
    for (Node* part : {rim_, plate_, hub_, stand_, sideDeco_}) {
        if (part) zoom(*part, part->position().y - kZoomDrop);
    }
}

// The two swings cancel out after 0.18 s. The caller must check isArrowAtRest first, since the
// arrow is used unchecked here and overlapping swings would mix.
void RouletteStage::flickArrow() {
    arrow_->run(sequence(eased(ease::kSineOut, rotateBy(0.09f, -55.f)), eased(ease::kSineIn, rotateBy(0.09f, 55.f))));
}

void RouletteStage::showPrize(const tagROULETTE_DATA& prize) {
    if (blackPlate_) {
        const Ref<Particles> stars = GameImageMgr::fnParticleCreateImg("Particles/roulette_star.plist", true);
        if (place(*blackPlate_, stars, blackPlate_->contentSize().centre()))
            stars->setScale(1.f / blackPlate_->scale());
        addPrizeBanner(prize);
    }
    if (!rays_) return;
    // Ends an earlier endless turn, to which the new one would otherwise be added.
    rays_->stopAllActions();
    rays_->setRotation(0.f);
    rays_->setScale(0.f);
    rays_->setVisible(true);
    rays_->run(scaleTo(0.5f, 1.5f));
    rays_->run(forever(rotateBy(0.5f, 15.f)));
}

// Lays the picture and the amount side by side from x 0 and centres the pair at the end. Without a
// picture the amount is left out too.
void RouletteStage::addPrizeBanner(const tagROULETTE_DATA& prize) {
    constexpr float kPictureWidth = 100.f;
    constexpr float kGap = 20.f;
    Node& banner = *place(*blackPlate_, make<Node>(), blackPlate_->contentSize().centre());
    Sprite* picture = addFrame(banner, prize.rewardImage, {});
    if (!picture) return;
    picture->setAnchor(anchor::kBottomLeft);
    scaleToWidth(*picture, kPictureWidth * prize.scale);
    // Measured after the scaling, as the amount is placed by the width shown.
    const Size shown = picture->boundingBox().size;

    Label& amount = *place(banner, makeAmount(prize, 60.f, {2.f, -2.f}), {shown.width + kGap, shown.height / 2});
    amount.setAnchor(anchor::kLeft);
    for (const Ref<Node>& part : banner.children()) {
        part->setOpacity(0);
        part->run(fadeIn(0.6f));
    }
    // With a picture 100 wide and an amount 80 wide, the amount starts at 120 and the banner is
    // 220 wide, including a gap at its end.
    banner.setContentSize({shown.width + amount.width() + 2 * kGap, std::max(shown.height, amount.height())});
    banner.setAnchor(anchor::kMiddle);
    banner.setScale(0.f);
    banner.run(sequence(delay(0.2f), scaleTo(0.6f, 1.f / blackPlate_->scale())));
}

}  // namespace shoalkin
