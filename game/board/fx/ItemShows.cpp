/*
 * Builds item shows as timed actions on sprites that are all added at once. No callback links the
 * parts, so delays alone keep them in step, and a changed duration must be carried over to the
 * delays that count on it. The sprites end their sequences by removing themselves. The bubbles of
 * chargeUp hang on the moving icon or on the board, depending on whether they should follow its
 * motion.
 */
#include "game/board/fx/ItemShows.h"

#include "engine/core/View.h"

namespace shoalkin {
namespace {

constexpr float kShowGlobalZ = 1000.f;

Sprite& addShowSprite(Node& board, std::string_view frame, Vec2 at, Vec2 pivot = anchor::kMiddle) {
    Sprite& sprite = addSprite(board, frame, at, kOverBoardZ);
    sprite.setGlobalZ(kShowGlobalZ);
    sprite.setAnchor(pivot);
    return sprite;
}

void chargeUp(Node& parent, Vec2 at, float globalZ) {
    Particles& bubbles = addParticles(parent, "Particles/bubble_gun_effect.plist", at, 1000);
    bubbles.setGlobalZ(globalZ);
    bubbles.definition().spin = {};
    bubbles.definition().spread = {40.f, 42.f};
    bubbles.definition().count = 30;
    playSound("sound/Growing Bubbles");
}

Action sineOut(Action action) {
    return eased(ease::kSineOut, std::move(action));
}

Action sineIn(Action action) {
    return eased(ease::kSineIn, std::move(action));
}

// Draws back slowly and strikes fast.
Action swing(float degrees) {
    // The stroke takes 0.8 + 0.2 = 1 second and ends upright, at rotation 0, whatever angle was
    // asked for.
    return sequence(sineOut(rotateTo(0.8f, degrees)), sineIn(rotateTo(0.2f, 0.f)));
}

void puffTwice(Node& board, std::string_view frame, Vec2 from, float wait) {
    Sprite& puff = addShowSprite(board, frame, from, anchor::kLeft);
    puff.setGlobalZ(kShowGlobalZ + 1.f);
    puff.setOpacity(0);
    // One puff drifts 10 and then 70 to the right in 0.2 seconds. The instant move back comes once
    // it has faded out, so the jump is unseen and the second puff starts from the same place.
    const Action blow = sequence(spawn(fadeIn(0.1f), moveBy(0.1f, {10.f, 0.f})),
                                 spawn(fadeOut(0.1f), moveBy(0.1f, {70.f, 0.f})), moveTo(0.f, from));
    puff.run(sequence(delay(wait), repeat(blow, 2), removeSelf()));
}

}  // namespace

void showHammer(Node& board, const BoardFrames& frames, Vec2 cellCentre) {
    Sprite& hammer = addShowSprite(board, "eff_play_item_icon1.png", cellCentre, anchor::kTop);
    // The height is read before the hammer is shrunk. With the pivot on the top edge, the hammer
    // at full size reaches down to the cell's centre.
    hammer.setPositionY(cellCentre.y + hammer.height());
    hammer.setScale(0.5f);
    // Growing takes 0.5 seconds and the swing 1, so the stroke ends at 1.5, just after
    // kHammerBlowSeconds. Whoever changes these times must change that constant too.
    hammer.run(sequence(scaleTo(0.5f, 1.f), swing(60.f), delay(0.1f), removeSelf()));
    chargeUp(hammer, hammer.contentSize().centre(), kShowGlobalZ);

    Sprite& flash = addShowSprite(board, "eff_play_item_icon1_13.png", cellCentre + Vec2{-35.f, 20.f}, anchor::kLeft);
    flash.setVisible(false);
    flash.run(sequence(delay(kHammerBlowSeconds), show(), animate(frames.hammerHit, 0.05f), removeSelf()));

    puffTwice(board, "eff_play_item_icon1_fog01.png", cellCentre + Vec2{-70.f, 20.f}, kHammerBlowSeconds);
    puffTwice(board, "eff_play_item_icon1_fog02.png", cellCentre + Vec2{-80.f, 20.f}, kHammerBlowSeconds + 0.05f);
}

void Item_1_CrashAct(Node& board, Vec2 at) {
    Particles& burst = addParticles(board, "Particles/play_item_icon_1.plist", at, 0);
    burst.definition().picture = SpriteFrame::fromFile("Particles/btn.png");
    burst.setGlobalZ(kShowGlobalZ);
}

void showCrossBlast(Node& board, Vec2 cellCentre) {
    constexpr Vec2 kJitter{3.f, 3.f};
    const Action breathe = sequence(sineOut(scaleTo(0.8f, 2.f)), sineOut(scaleTo(0.55f, 0.75f)));
    const Action rock = sequence(rotateTo(0.3f, 8.f), rotateTo(0.3f, -8.f), rotateTo(0.3f, 8.f), rotateTo(0.3f, -4.f),
                                 rotateTo(0.15f, 0.f));
    // The moves go to fixed places and end off centre, so the icon's sequence needs a further move
    // back to the cell's centre.
    const Action jitter = repeat(sequence(moveTo(0.05f, cellCentre + kJitter), moveTo(0.05f, cellCentre - kJitter)), 5);
    Sprite& icon = addShowSprite(board, "eff_play_item_icon2.png", cellCentre);
    icon.setScale(0.5f);
    icon.run(
        sequence(spawn(breathe, rock), delay(0.2f), jitter, moveTo(0.05f, cellCentre), fadeOut(0.1f), removeSelf()));
    chargeUp(icon, icon.contentSize().centre(), kShowGlobalZ);

    Sprite& burst = addShowSprite(board, "eff_play_item_icon2_01.png", cellCentre);
    burst.setLocalZ(kOverBoardZ + 1);
    burst.setOpacity(0);
    burst.setScale(0.1f);
    // Both breathe and rock last 1.35 seconds, so the burst starts 0.05 seconds before the icon
    // comes to rest.
    burst.run(sequence(delay(1.3f), spawn(sineOut(scaleTo(0.3f, 4.f)), sineOut(fadeIn(0.25f))),
                       spawn(sineIn(scaleTo(0.4f, 10.f)), sineIn(fadeOut(0.35f))), removeSelf()));
}

Vec2 wandPosition(const Node& board) {
    return board.toLocal(view().visibleOrigin() + view().visibleSize().at(0.5f, 1.f / 1.5f));
}

void showWand(Node& board) {
    const Action breathe = sequence(sineOut(scaleTo(1.5f, 2.f)), sineOut(scaleTo(0.35f, 0.8f)), scaleTo(0.1f, 1.f));
    // Six turns of 0.3 seconds and 0.15 to settle make 1.95, the same as 1.5 + 0.35 + 0.1 in
    // breathe. The swing, which also turns the wand, starts after both.
    const Action spin = sequence(repeat(rotateBy(0.3f, 360.f), 6), rotateTo(0.15f, 0.f));
    Sprite& wand = addShowSprite(board, "eff_play_item_icon3_01.png", wandPosition(board));
    wand.setScale(0.5f);
    wand.run(sequence(spawn(breathe, spin), delay(0.3f), swing(30.f), scaleTo(0.5f, 0.f), delay(0.5f), removeSelf()));
    // The bubbles belong to the board, not to the wand, so they neither spin nor scale with it.
    // The doubled order puts them above it.
    chargeUp(board, wand.position(), 2 * kShowGlobalZ);
}

}  // namespace shoalkin
