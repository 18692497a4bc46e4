/*
 * Animates a hat that loads a ball, tilts to aim, fires and tips over. The object holds only the
 * sprite, its cell, the cell's centre and a direction; how far the hat has got is kept on the
 * sprite, in action tags and child names, so a step in a sequence can build a new object when it
 * runs. takeAim swaps in the tilted picture at the end of open, and Recover_For_MagicHat swaps it
 * back at the end of fire. Bounces and shots use relative moves and end with an absolute return to
 * rest.
 */
#include "game/board/fx/HatAnimations.h"

#include "engine/core/Log.h"
#include "game/board/fx/BlockSprites.h"

namespace shoalkin {
namespace {

constexpr int kBounceTag = 336;
constexpr int kFiringTag = 337;
constexpr int kOpeningTag = 338;
constexpr int kLoadingTag = 339;
constexpr int kUprightTag = 558;

constexpr std::string_view kBallName = "Name_CannonBall";
constexpr std::string_view kLightNames[] = {"Light_1", "Light_2"};
constexpr const char* kLightFrames[] = {"block_special_magichat_03.png", "block_special_magichat_04.png"};

constexpr float kAimDegrees = 33.f;
constexpr float kTurnSeconds = 0.5f;

Action squash() {
    return sequence(spawn(scaleBy(0.05f, 1.1f, 0.9f), moveBy(0.05f, {0.f, -3.5f})), delay(0.05f));
}

Action leap(float seconds, float height) {
    return spawn(scaleBy(seconds, 0.8f, 1.2f), eased(ease::kSineOut, moveBy(seconds, {0.f, height})));
}

Action comeToRest(float seconds, Vec2 home) {
    return spawn(moveTo(seconds, home), scaleTo(seconds, kBlockScale));
}

void Change_SpriteFrames(Sprite& sprite, std::string_view frame) {
    sprite.setFrame(SpriteFrame::named(frame));
}

}  // namespace

// `direction_` is 1 for a hat that faces left and -1 otherwise. It mirrors the angles and x
// offsets, so open turns to 33 or to -33 degrees.
HatAnimations::HatAnimations(Sprite& hat, Cell cell, Vec2 cellCentre)
    : hat_(hat), cell_(cell), home_(cellCentre), direction_(hatFacesLeft(cell) ? 1.f : -1.f) {}

// Loading runs on the ball, and the turn upright has a tag that is not asked about here, so
// neither makes the hat busy.
bool HatAnimations::isBusy() const {
    return hat_->hasAction(kBounceTag) || hat_->hasAction(kFiringTag) || hat_->hasAction(kOpeningTag);
}

void HatAnimations::bounce() const {
    // The scales and moves below are relative, so they have to start from rest.
    hat_->setPosition(home_);
    hat_->setScale(kBlockScale);
    // The relative moves add up to -3.5 + 15 - 10 - 3.5 = -2, which comeToRest makes good.
    const Action bounce =
        sequence(delay(0.05f), squash(), leap(0.05f, 15.f), scaleTo(0.05f, kBlockScale),
                 eased(ease::kSineIn, moveBy(0.05f, {0.f, -10.f})), squash(), comeToRest(0.05f, home_));
    runWithCompanions(bounce, bounce, kBounceTag);
}

void HatAnimations::loadBall() const {
    Sprite& ball = addSpriteAtCentre(*hat_, plainBlockFrame(BLOCK_TYPE_COLOR_6), 2);
    ball.setName(kBallName);
    ball.setScale(0.f);
    ball.setOpacity(0);
    ball.setFlippedX(direction_ < 0.f);
    ball.run(spawn(fadeIn(0.2f), scaleTo(0.2f, 0.5f), eased(ease::kBackOut, moveBy(0.5f, {-35.f * direction_, 40.f}))),
             kLoadingTag);
}

void HatAnimations::open() const {
    // If the hat is still turning upright after a shot, that turn would work against this one.
    hat_->stopAction(kUprightTag);
    hat_->run(sequence(rotateTo(kTurnSeconds, kAimDegrees * direction_), step(&HatAnimations::takeAim)), kOpeningTag);
}

// `onShot` comes after 0.4 s of wind-up and `onEnd` after another 0.25 s of recoil, just as the
// 0.5 s turn upright begins.
void HatAnimations::fire(Callback onShot, Callback onEnd) const {
    const Action windUp = sequence(spawn(scaleBy(0.1f, 1.2f, 0.8f), moveBy(0.1f, {0.f, -10.f})), delay(0.2f),
                                   comeToRest(0.f, home_), leap(0.1f, 25.f));
    const Action recoil = sequence(spawn(scaleTo(0.1f, kBlockScale), eased(ease::kSineIn, moveBy(0.1f, {0.f, -25.f}))),
                                   squash(), comeToRest(0.05f, home_));
    // Companions get the bare motion. With the steps and callbacks in their copy too, the flash
    // and `onShot` would be repeated for each of them.
    runWithCompanions(sequence(windUp, step(&HatAnimations::flashMuzzle), callIfSet(std::move(onShot)),
                               step(&HatAnimations::Remove_Effect_For_MagicHat), recoil,
                               step(&HatAnimations::Recover_For_MagicHat), callIfSet(std::move(onEnd))),
                      sequence(windUp, recoil), kFiringTag);
}

void HatAnimations::tipOver() const {
    showOpen(false);
    dismiss(kBallName);
    Remove_Effect_For_MagicHat();
    hat_->stopAction(kUprightTag);
    // Otherwise takeAim could still run at the end of the opening, light the hat again and set its
    // rotation to 0.
    hat_->stopAction(kOpeningTag);
    hat_->run(rotateTo(kTurnSeconds, -120.f * direction_));
}

// Captures values instead of `this`, because this object may be gone when the action runs. The
// node is cast to Sprite without a check, so a step belongs only in an action that runs on the
// hat.
Action HatAnimations::step(void (HatAnimations::*operation)() const) const {
    return call([operation, cell = cell_, home = home_](Node& hat) {
        (HatAnimations(static_cast<Sprite&>(hat), cell, home).*operation)();
    });
}

void HatAnimations::runWithCompanions(Action own, const Action& copied, int tag) const {
    hat_->run(std::move(own), tag);
    for (const Ref<Node>& companion : hatCompanions(*hat_->parent(), cell_)) {
        // A companion that already runs this tag is passed over, so that relative moves do not
        // pile up. The hat has no such check; isBusy tells beforehand whether it is free.
        if (!companion->hasAction(tag)) companion->run(copied, tag);
    }
}

void HatAnimations::showOpen(bool open) const {
    Change_SpriteFrames(*hat_, open ? "block_special_magichat_01_up.png" : "block_special_magichat_01.png");
    if (auto* front = hat_->childByName<Sprite>(kHatFrontName)) {
        Change_SpriteFrames(*front, open ? "block_special_magichat_01_b_up.png" : "block_special_magichat_01_b.png");
    }
}

void HatAnimations::dismiss(std::string_view childName) const {
    Node* child = hat_->childByName(childName);
    if (!child) return;
    // Without its name, a child that is still fading cannot be taken for a newer ball or light of
    // the same name.
    child->setName({});
    child->run(sequence(fadeOut(0.1f), removeSelf()));
}

Vec2 HatAnimations::muzzle(float height) const {
    return hat_->contentSize().centre() + Vec2{-5.f * direction_, height};
}

// The open picture is drawn already tilted, so the sprite itself stands upright again.
void HatAnimations::takeAim() const {
    Create_Light_For_MagicHat();
    showOpen(true);
    hat_->setRotation(0.f);
    Change_CannonBallPosition();
}

void HatAnimations::flashMuzzle() const {
    std::vector<SpriteFrame> frames;
    for (int number = 0; number < 3; ++number)
        frames.push_back(SpriteFrame::named(stringf("eff_magichat_%d.png", number)));
    // Three frames of 0.05 s end the flash after 0.15 s, while the recoil is still going on.
    addSprite(*hat_, frames.front(), muzzle(90.f), 2).run(sequence(animate(frames, 0.05f), removeSelf()));
    dismiss(kBallName);
}

void HatAnimations::Create_Light_For_MagicHat() const {
    const Action lit = sequence(show(), delay(0.05f));
    const Action dark = sequence(hide(), delay(0.05f));
    // The lights run in opposite phase, so one shows while the other is hidden, and they swap
    // every 0.05 s. They blink until Remove_Effect_For_MagicHat finds them by name.
    for (int i = 0; i < 2; ++i) {
        Sprite& light = addSprite(*hat_, kLightFrames[i], {direction_ > 0.f ? 150.f : 20.f, 70.f}, 10);
        light.setName(kLightNames[i]);
        light.setScale(2.f);
        light.run(forever(i == 0 ? sequence(lit, dark) : sequence(dark, lit)));
    }
}

void HatAnimations::Change_CannonBallPosition() const {
    Node* ball = hat_->childByName(kBallName);
    // The hat can be opened without a ball.
    if (!ball) return;
    ball->setPosition(muzzle(50.f));
    ball->setRotation(34.f * direction_);
}

void HatAnimations::Remove_Effect_For_MagicHat() const {
    for (std::string_view name : kLightNames) dismiss(name);
}

void HatAnimations::Recover_For_MagicHat() const {
    // The reverse of takeAim: the upright picture comes back already turned to the aiming angle,
    // so the change of picture does not jump, and then it turns to 0.
    hat_->setRotation(kAimDegrees * direction_);
    showOpen(false);
    hat_->run(rotateTo(kTurnSeconds, 0.f), kUprightTag);
}

}  // namespace shoalkin
