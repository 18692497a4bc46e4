/*
 * Builds and runs the motions of a single block sprite. Some functions only return an Action for
 * the caller to run, while others start it on the sprite at once. Blocks rest at kBlockScale, so
 * the motions that swell or squash a block in its cell finish there. Trips and landings run under
 * their own tags, which lets cancelTrip stop them and leave the sprite's other actions running.
 */
#include "game/board/fx/BlockAnimations.h"

#include "game/board/rules/Chance.h"

namespace shoalkin {
namespace {

// `row` decides which axis gets the long number: with true the second step scales to 0.53 wide and
// 0.43 high, with false the two change places. The whole stretch takes 1.3 s, the opening pause
// included.
Action stretchAlong(bool row) {
    const auto stretch = [row](float seconds, float along, float across) {
        return row ? scaleTo(seconds, along, across) : scaleTo(seconds, across, along);
    };
    return sequence(delay(0.3f), stretch(0.1f, 0.53f, 0.43f), eased(ease::kSineOut, stretch(0.4f, 0.61f, 0.41f)),
                    eased(ease::kSineIn, stretch(0.4f, 0.58f, 0.43f)), scaleTo(0.1f, kBlockScale));
}

Action throb() {
    return spawn(eased(ease::kSineOut, scaleTo(0.2f, 0.56f)),
                 sequence(delay(0.2f), repeat(sequence(scaleTo(0.1f, 0.529f), scaleTo(0.1f, 0.5612f)), 5)),
                 sequence(delay(1.f), scaleTo(0.2f, kBlockScale)));
}

// Rocks ten degrees to either side of restAngle and comes back to it, so a picture that rests at
// 45 swings between 55 and 35. The size is back at rest after 1.2 s, just before the rocking ends
// at 1.3 s.
Action swellAndRock(float scale, float restAngle) {
    const float right = restAngle + 10.f;
    const float left = restAngle - 10.f;
    return spawn(eased(ease::kSineOut, scaleTo(0.5f, scale)),
                 sequence(rotateTo(0.2f, right), rotateTo(0.3f, left), rotateTo(0.3f, right), rotateTo(0.3f, left),
                          rotateTo(0.2f, restAngle)),
                 sequence(delay(0.7f), scaleTo(0.5f, kBlockScale)));
}

Sprite& addUnionGlow(Node& sprite) {
    Sprite& glow = addSpriteAtCentre(sprite, "eff_union.png", kOverBoardZ);
    glow.setScale(2.f);
    return glow;
}

Action flicker() {
    return sequence(fadeTo(0.1f, 50), fadeTo(0.1f, 255));
}

}  // namespace

// The sprite stays hidden through its delay, so startScale is not seen early. A larger x * y
// starts sooner: cell (3, 4) waits 0.84 - 0.12 = 0.72 s. The back easing overshoots restScale
// before it settles.
void popIn(Node& sprite, Cell cell, float startScale, float restScale) {
    sprite.setVisible(false);
    sprite.setScale(startScale);
    sprite.run(sequence(delay(popInDelay(cell)), show(), eased(ease::kBackOut, scaleTo(0.5f, restScale))));
}

void dissolve(Node& node, float wait) {
    node.run(sequence(delay(wait), spawn(fadeOut(0.1f), scaleTo(0.2f, 0.f)), removeSelf()));
}

Action shrinkAway() {
    return eased(ease::kBackIn, scaleTo(kShrinkSeconds, 0.f));
}

void startTrip(Node& sprite, Action trip) {
    // Must come before the run, since it stops everything under kSwap and would take the new trip
    // with it.
    cancelTrip(sprite);
    sprite.run(std::move(trip), sprite_tag::kSwap);
}

void cancelTrip(Node& sprite) {
    // Asked before the stop, because afterwards the tag is gone. A passTo cut short leaves the
    // sprite between two sizes; without a trip the scale is left as it is.
    if (sprite.hasAction(sprite_tag::kSwap)) sprite.setScale(kBlockScale);
    sprite.stopActions(sprite_tag::kSwap);
    sprite.stopActions(sprite_tag::kLanding);
}

Action passTo(Vec2 target, float seconds, float midScale) {
    return spawn(moveTo(seconds, target), sequence(scaleTo(seconds / 2, midScale), scaleTo(seconds / 2, kBlockScale)));
}

void drawOver(Node& upper, Node& lower) {
    // When `upper` is already higher both orders stay, so a block at kTallBlock is not pulled down
    // to kPassingBlock. Equal orders do not count as higher.
    if (upper.localZ() > lower.localZ()) return;
    upper.setLocalZ(block_z::kPassingBlock);
    lower.setLocalZ(block_z::kBlock);
}

// The way out is relative and the way back absolute, so the sprite ends exactly on the cell's
// centre even if it began a little beside it.
Action bumpToward(Vec2 direction, Vec2 cellCentre) {
    return sequence(eased(ease::kSineOut, moveBy(0.1f, direction * 10.f)),
                    eased(ease::kSineIn, moveTo(0.1f, cellCentre)));
}

// The far point is worked out from the position at the time of the call, so call this once the
// sprite has arrived.
void bounceOnLanding(Node& sprite, Vec2 flow, Vec2 cellCentre) {
    sprite.run(sequence(eased(ease::kSineOut, moveTo(0.1f, sprite.position() + flow * 5.f)),
                        eased(ease::kSineIn, moveTo(0.1f, cellCentre))),
               sprite_tag::kLanding);
}

// One round lasts 2.2 s: a second of rest, then two pulses of 0.6 s. It never ends by itself, so
// whoever runs it has to stop it.
Action hintPulse() {
    return forever(sequence(delay(1.f), repeat(sequence(scaleTo(0.3f, 0.56f), scaleTo(0.3f, kBlockScale)), 2)));
}

Action idleFlourish(ENUM_SPECIAL_BLOCK_TYPE special) {
    // Drawn anew on each call, which keeps specials that start together from moving in step.
    const Action wait = delay(Range{0.1f, 1.4f}.draw());
    switch (special) {
        case SPECIAL_BLOCK_TYPE_WIDTH: return sequence(wait, stretchAlong(true));
        case SPECIAL_BLOCK_TYPE_HEIGHT: return sequence(wait, stretchAlong(false));
        case SPECIAL_BLOCK_TYPE_BOOM: return sequence(wait, throb());
        case SPECIAL_BLOCK_TYPE_EQUAL: return sequence(wait, swellAndRock(0.552f, 0.f));
        // The rest angle has to match the rotation that addSpecialSprite gives this kind, or the
        // block would end up turned.
        case SPECIAL_BLOCK_TYPE_SQUARE: return sequence(wait, swellAndRock(0.56f, 45.f));
        default: return sequence(wait, swellAndRock(0.56f, 0.f));
    }
}

void bounceMailbox(Node& sprite, Vec2 cellCentre) {
    // The squash and the hop are relative, so a second bounce begun halfway through the first
    // would add to it. Stopping and resetting first gives each bounce the same start.
    sprite.stopAllActions();
    sprite.setPosition(cellCentre);
    sprite.setScale(kBlockScale);
    const Action squash = scaleBy(0.05f, 1.1f, 0.9f);
    const Action recover = scaleTo(0.05f, kBlockScale);
    sprite.run(sequence(spawn(squash, moveBy(0.05f, {0.f, -5.f})), delay(0.05f),
                        spawn(sequence(scaleBy(0.1f, 0.8f, 1.2f), recover, squash, recover),
                              sequence(moveBy(0.1f, {0.f, 15.f}), delay(0.05f), moveTo(0.05f, cellCentre)))));
}

void flashUnion(Node& sprite) {
    Sprite& glow = addUnionGlow(sprite);
    glow.setName("eff_union");
    glow.run(sequence(repeat(flicker(), 5), removeSelf()));
}

void BlockAction_Before_Explore(Node* sprite) {
    if (!sprite) return;
    // The eight jerks add up to zero on both axes, so each round of 0.4 s ends where it began.
    // With any other sum the endless loop would carry the block out of its cell.
    constexpr Vec2 kShiver[] = {{-2, 2}, {2, -2}, {2, -2}, {0, 2}, {0, 2}, {-2, -2}, {-2, -2}, {2, 2}};
    std::vector<Action> jerks;
    for (Vec2 jerk : kShiver) jerks.push_back(moveBy(0.05f, jerk));
    sprite->run(forever(sequence(std::move(jerks))));

    Sprite& glow = addUnionGlow(*sprite);
    glow.setGlobalZ(2.f);
    glow.run(forever(flicker()));
}

}  // namespace shoalkin
