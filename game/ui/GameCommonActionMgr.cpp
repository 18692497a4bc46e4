/*
 * Plays decorations in two ways. Coin badges, hearts and repeating bubbles run wholly on actions:
 * the first two remove themselves at the end, and the last start over. A fast bubble is split: an
 * action carries it up and removes it, while `fnTick` moves it sideways from an entry in
 * `bubbles_`. Such an entry holds its sprite weakly, so the parent may drop the sprite at any time
 * and the next tick discards the entry.
 */
#include "game/ui/GameCommonActionMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/Layout.h"
#include "game/ui/TextFormat.h"
#include "game/ui/ports/GuidePort.h"
#include "game/ui/ports/TutorialPort.h"

namespace shoalkin {

namespace {

constexpr std::string_view kBubbleImage = "aquarium/theme/bubble.png";
constexpr std::string_view kHeartImage = "aquarium/theme/heart.png";
constexpr int kBubblesPerPicture = 6;
constexpr int kBubbleZ = 10000;
constexpr int kHeartZ = 100000;
constexpr float kAboveGuidesGlobalZ = 10000.f;
constexpr float kLowSpecPollSeconds = 1.f;
// A repeating bubble takes one to three seconds for a picture of this height.
constexpr float kReferenceHeight = 194.f;

// The bounds are in hundredths, because the random source is called with whole numbers: 80 and 95
// give a value between 0.80 and 0.95.
float randomHundredths(int low, int high) {
    return static_cast<float>(GameMath::fnRandom(low, high)) / 100.f;
}

bool isLowSpec() {
    return userData().isLowSpecification();
}

// Gathering starts slowly and speeds up; Even keeps one pace and multiplies the bubble's size by
// the screen scale.
enum class Rise { Gathering, Even };

// Each round draws new random values and ends by calling this function again. The chain stops when
// a round finds the bubble without a parent.
void repeatRise(Node& bubble, Rise rise) {
    if (!bubble.parent()) return;
    const Action again = call([rise](Node& node) { repeatRise(node, rise); });
    // The option is read again in every round, so a resting bubble returns about a second after it
    // is switched off, and a rising one finishes its rise before it hides.
    if (isLowSpec()) {
        bubble.setVisible(false);
        return bubble.run(sequence(delay(kLowSpecPollSeconds), again));
    }

    const Size picture = bubble.parent()->contentSize();
    const float screenScale = GameMath::fnScreenViewSizeScale();
    const float x = picture.width * randomHundredths(1, 99);
    // A picture 400 high at a screen scale of 2 gives 200, of which the bubble climbs 160 to 190.
    const float distance = picture.height / screenScale * randomHundredths(80, 95);
    const float scale = randomHundredths(30, 60) * (rise == Rise::Even ? screenScale : 1.f);
    // The time grows with the height, so that tall pictures do not get faster bubbles: 194 takes 1
    // to 3 seconds, 388 takes 2 to 6.
    const float riseSeconds = randomHundredths(100, 300) * picture.height / kReferenceHeight;
    const float growSeconds = randomHundredths(1, 30);

    // The rise is a relative move, so each round has to put the bubble back at the bottom first.
    bubble.setPosition(x, 0.f);
    bubble.setScale(0.f);
    bubble.setVisible(true);
    const Easing pace = rise == Rise::Even ? ease::kLinear : ease::kSineIn;
    bubble.run(sequence(spawn(eased(ease::rateInOut(0.3f), scaleTo(growSeconds, scale)),
                              eased(pace, moveBy(riseSeconds, {0.f, distance}))),
                        again));
}

// Acts only on a bubble that hangs directly in this owner's layer; elsewhere its global Z stays as
// it is. Since it runs at every tick, the bubble drops back as soon as the character is hidden or
// gone.
template <class Port>
void liftWhileCharacterShows(Node& bubble, float restingGlobalZ, Port& owner) {
    if (bubble.parent() != &owner.layer()) return;
    const Node* character = owner.getTutoFish();
    bubble.setGlobalZ(character && character->isVisible() ? kAboveGuidesGlobalZ : restingGlobalZ);
}

}  // namespace

void GameCommonActionMgr::onSingletonCreated() {
    gameRoot().rootNode().addChild(this);
}

void GameCommonActionMgr::fnCreateRepeatBubbleAction(Node* bubble) {
    if (bubble) repeatRise(*bubble, Rise::Gathering);
}

void GameCommonActionMgr::fnCreateRepeatBubbleActionSound(Node* bubble) {
    if (bubble) repeatRise(*bubble, Rise::Even);
}

void GameCommonActionMgr::addRisingBubbles(Node& picture) {
    // Here the option is read once: a picture dressed while it is on gets no bubbles, even if it
    // is switched off later.
    if (isLowSpec()) return;
    for (int i = 0; i < kBubblesPerPicture; ++i) fnCreateRepeatBubbleAction(addImage(picture, "common/bubble.png", {}));
}

void GameCommonActionMgr::fnGetCoinAction(Node* parent, Vec2 position, int count) {
    if (!parent) return;
    GameSound::getShareGameSound().fnPlaySoundEffect("sound/Coins");
    Node& badge = *place(*parent, make<Node>(), position);
    badge.setAnchor(anchor::kMiddle);
    // The badge lasts one second. Its parts stay solid for half of that and fade over the other
    // half, so they are gone just as it is removed.
    badge.run(sequence(moveBy(1.f, {0.f, 100.f}), removeSelf()));

    Sprite* coin = addImage(badge, "ui/ico_common_01.png", {});
    if (!coin) return;
    coin->setAnchor(anchor::kBottomLeft);
    coin->setScale(0.9f);
    // Measured after the scaling: a coin 80 wide counts as 72, and the text starts at 82.
    const Size icon = coin->boundingBox().size;
    Label& amount = addLabel(badge, formatText("+%d", count), {icon.width + 10.f, icon.height / 2},
                             {.size = 36.f, .anchor = anchor::kLeft});
    // The badge is made as large as coin and text together, so that its middle anchor centres the
    // pair on `position`. The text is anchored at its left, hence x plus width is the right edge.
    badge.setContentSize({amount.position().x + amount.width(), std::max(icon.height, amount.height())});
    for (const Ref<Node>& part : badge.children()) part->run(sequence(delay(0.5f), fadeOut(0.5f)));
}

void GameCommonActionMgr::fnFastUpHeart(Node* parent, Vec2 position, bool mirrored) {
    if (!parent) return;
    // The exchange returns the old flag and sets it in one step, so only the first heart adds a
    // texture keeper.
    if (!std::exchange(heartTextureKept_, true)) GameImageMgr::fnCreateBatchNode(kHeartImage, parent);
    Sprite* heart = addImage(*parent, kHeartImage, position, kHeartZ);
    if (!heart) return;

    const Vec2 swing{mirrored ? -25.f : 25.f, 0.f};
    heart->setScale(0.3f);
    // The four parallel parts all last 0.8 seconds: the climb, the swing out and back, the growth
    // to 0.5 with a hold and a shrink (0.2 + 0.4 + 0.2), and the fade in the second half. A change
    // to one duration has to be matched in the others.
    heart->run(sequence(
        spawn(moveBy(0.8f, {0.f, 100.f}), sequence(moveBy(0.4f, swing), moveBy(0.4f, -swing)),
              sequence(scaleTo(0.2f, 0.5f), delay(0.4f), scaleTo(0.2f, 0.f)), sequence(delay(0.4f), fadeOut(0.4f))),
        removeSelf()));
}

void GameCommonActionMgr::fnFastUpBubble(Node* parent, Vec2 start, const RisingBubble& rise) {
    if (!parent) return;
    if (!std::exchange(bubbleTextureKept_, true)) GameImageMgr::fnCreateBatchNode(kBubbleImage, parent);
    Sprite* bubble = addImage(*parent, kBubbleImage, start, kBubbleZ);
    if (!bubble) return;

    const float height = rise.height != 0.f ? rise.height : view().visibleSize().height + 50.f;
    bubble->setName("Name_Bubble");
    bubble->setScale(randomHundredths(40, 70) * rise.scale);
    bubble->run(sequence(moveBy(rise.seconds, {0.f, parent->toLocal({0.f, height}).y}), removeSelf()));
    // The phase starts at 0, where the sine is 0, so the bubble leaves from `baseX`. A negative
    // step makes the first swing go left. At 6 degrees for each tick, a full sway takes 60 ticks.
    bubbles_.push_back({.sprite = bubble,
                        .baseX = start.x,
                        .restingGlobalZ = bubble->globalZ() - 0.01f,
                        .degreesPerFrame = GameMath::fnRandom(4, 8) * (rise.reversed ? -1 : 1),
                        .amplitude = GameMath::fnRandom(10, 30)});
}

void GameCommonActionMgr::fnTick(float /*dt*/) {
    for (auto bubble = bubbles_.begin(); bubble != bubbles_.end();) {
        // `erase` returns the entry after the removed one, so the loop must not step forward as
        // well.
        bubble = sway(*bubble) ? bubble + 1 : bubbles_.erase(bubble);
    }
}

bool GameCommonActionMgr::sway(tagFASTMOVEBUBBLE& bubble) {
    Node* sprite = bubble.sprite.get();
    if (!sprite || !sprite->parent()) return false;
    // Without an action nothing would lift the sprite or remove it any more, so it is taken off
    // here.
    if (sprite->actionCount() == 0) {
        sprite->removeFromParent();
        return false;
    }
    liftWhileCharacterShows(*sprite, bubble.restingGlobalZ, guides());
    liftWhileCharacterShows(*sprite, bubble.restingGlobalZ, tutorial());
    // Sets x alone and leaves y to the running move. With an amplitude of 20 and a phase of 30
    // degrees, the bubble stands 10 to the right of `baseX`.
    sprite->setPositionX(bubble.baseX +
                         static_cast<float>(bubble.amplitude) * std::sin(toRadians(static_cast<float>(bubble.phase))));
    bubble.phase += bubble.degreesPerFrame;
    return true;
}

void GameCommonActionMgr::fnDestroyImg(Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace shoalkin
