/*
 * Runs the title from black to the aquarium. The picture and the curtain are animated side by
 * side, and a timer of the same length ends the screen untouched. The phase guards the way out:
 * touches do nothing until the picture has faded in, and once leaving has begun, further calls are
 * ignored.
 */
#include "game/core/app/GameTitle.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/ui/GameImageMgr.h"

namespace shoalkin {
namespace {

constexpr int kPictureTag = 1;
constexpr float kCurtainGlobalZ = 10.f;
constexpr float kPictureDelay = 2.f;
constexpr float kPictureFadeSeconds = 1.f;
// 2 s of delay and 1 s of fading make 3 s, shared by the curtain's fade and the timer that leaves.
constexpr float kTitleSeconds = kPictureDelay + kPictureFadeSeconds;

void fnAquariumChange() {
    gameRoot().fnChangeState(eGAME_STATE_AQUARIUM);
}

Action bounceAway(float scale) {
    return spawn(sequence(scaleTo(0.3f, 1.2f * scale), scaleTo(0.1f, 0.9f * scale), scaleTo(0.1f, 1.05f * scale),
                          scaleTo(0.1f, scale)),
                 sequence(delay(0.4f), eased(ease::kSineOut, fadeOut(kPictureFadeSeconds))));
}

}  // namespace

void GameTitle::fnInit() {
    addPicture();
    addCurtain();
    run(after(kTitleSeconds, [this] { fnAutoAquariumChange(); }));
}

void GameTitle::addPicture() {
    const Ref<Sprite> picture = GameImageMgr::fnCreateImg("title/title2.png");
    // Without the picture the phase does not reach `Shown`, so touches stay without effect and the
    // timer alone leaves the title.
    if (!picture) return;
    picture->setPosition(GameMath::fnDisPlaySizeToPos(contentSize(), kDesignSize.centre()));
    picture->setScale(GameMath::fnScreenViewSizeScale());
    picture->setOpacity(0);
    picture->run(sequence(delay(kPictureDelay), eased(ease::kSineIn, fadeIn(kPictureFadeSeconds)),
                          call([this] { fnTopDownAction(); })));
    addChild(picture, 0, kPictureTag);
}

void GameTitle::addCurtain() {
    const Ref<Sprite> curtain = GameImageMgr::fnCreateImg("common/bg_color.png");
    if (!curtain) return;
    curtain->setAnchor(anchor::kBottomLeft);
    curtain->setPosition(GameMath::fnDisPlaySizeToPos(contentSize(), {}));
    curtain->setContentSize(contentSize());
    curtain->setColor(kBlack);
    curtain->setGlobalZ(kCurtainGlobalZ);
    curtain->run(fadeOut(kTitleSeconds));
    addChild(curtain);
}

void GameTitle::onTouchEnded(const Touch&) {
    if (phase_ == Phase::Shown) leave();
}

void GameTitle::leave() {
    // A touch and the timer can both come here; the second to come must not enter the aquarium
    // again.
    if (phase_ == Phase::Leaving) return;
    phase_ = Phase::Leaving;

    Node* picture = childByTag(kPictureTag);
    if (!picture) return fnAquariumChange();
    // The timer may strike before the fade-in has finished. Its last step would set the phase back
    // to `Shown` and let a touch leave a second time.
    picture->stopAllActions();
    picture->run(sequence(bounceAway(GameMath::fnScreenViewSizeScale()), call(fnAquariumChange)));
}

}  // namespace shoalkin
