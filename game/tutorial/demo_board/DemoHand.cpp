/*
 * Moves one hand sprite, made on first use and then shown and hidden again, through drags and
 * presses. Its parent is chosen at that first use, so `showOn` must come earlier to have an
 * effect.
 */
#include "game/tutorial/demo_board/DemoHand.h"

namespace shoalkin {
namespace {

constexpr int kHandZ = 1500;
constexpr float kFingertipInset = 10.f;
constexpr float kPressSeconds = 0.25f;

}  // namespace

void DemoHand::drag(Cell from, Cell to) {
    Sprite& hand = appearAt(from);
    hand.run(sequence(moveTo(0.5f, placeFor(to)), fadeOut(0.1f), hide()));
}

void DemoHand::press(Cell cell) {
    Sprite& hand = appearAt(cell);
    // Shrinking to 0.8 about the centre pulls the fingertip's corner in by a tenth of the size;
    // this shift up and left keeps it on the cell.
    const Vec2 inward{-0.1f * hand.width(), 0.1f * hand.height()};
    hand.run(sequence(spawn(moveTo(kPressSeconds, hand.position() + inward), scaleTo(kPressSeconds, 0.8f)),
                      spawn(moveTo(kPressSeconds, hand.position() - inward), scaleTo(kPressSeconds, 1.f)), hide()));
}

Sprite& DemoHand::appearAt(Cell cell) {
    if (!HandSprite) {
        HandSprite =
            addSprite(layer_ ? *layer_ : board_, SpriteFrame::fromFile("play/tutorial_icon_hand.png"), {}, kHandZ);
        HandSprite->setOpacity(0);
    }
    HandSprite->setVisible(true);
    HandSprite->setPosition(placeFor(cell));
    HandSprite->run(fadeIn(0.05f));
    return *HandSprite;
}

Vec2 DemoHand::placeFor(Cell cell) const {
    // Needs the sprite, so `appearAt` must have run. An 80 by 100 hand stands 30 right of and 40
    // below the cell.
    const Vec2 half = HandSprite->contentSize().centre();
    return state_.CellPos[cell] + Vec2{half.x - kFingertipInset, kFingertipInset - half.y};
}

}  // namespace shoalkin
