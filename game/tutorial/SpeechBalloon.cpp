/*
 * Draws a stretchable body with a label in it and a tail below, and opens it with a bounce over a
 * speaker. The balloon starts hidden; say sizes the body to the text, and pop shows it. The
 * position on screen is worked out in say and again when the wait of pop ends, as the speaker may
 * have flown elsewhere in between. Only the body, with its label, slides sideways; the tail stays
 * at the node's origin.
 */
#include "game/tutorial/SpeechBalloon.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "game/core/services/GameSound.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {
namespace {

constexpr Rect kBodyArea{{}, {124.f, 124.f}};
constexpr Rect kBodyInsets{{30.f, 36.f}, {67.f, 60.f}};
constexpr int kBodyOpacity = 229;
constexpr float kFontSize = 25.f;
constexpr float kEnglishExtraLineHeight = 10.f;
constexpr float kTailOverlap = 3.f;
constexpr float kTailGlobalZ = 2.f;
constexpr float kScreenMargin = 8.f;
// The tail stays clear of the body's round corners.
constexpr float kTailClearance = 44.f;

struct Fit {
    Vec2 growth;
    float labelLift;
};

// The growth multiplies the label's size to give the body's: in Korean a label of 200 by 50 gets a
// body of 260 by 65.
Fit fitForLanguage() {
    if (GameLabelMgr::fnCheckSameLanguage("en")) return {{1.2f, 1.2f}, -4.f};
    if (GameLabelMgr::fnCheckSameLanguage("ko")) return {{1.3f, 1.3f}, 0.f};
    return {{1.2f, 1.4f}, 0.f};
}

}  // namespace

// The node's own origin is the middle of the body's lower edge, just above the tail: the pop grows from there.
SpeechBalloon& SpeechBalloon::hangOn(Node& speaker, float globalZ) {
    SpeechBalloon& balloon = speaker.add<SpeechBalloon>();
    balloon.build(globalZ);
    balloon.setPosition(speaker.width() / 2, speaker.height() + (balloon.tail_ ? balloon.tail_->height() : 0.f));
    balloon.setVisible(false);
    return balloon;
}

void SpeechBalloon::build(float globalZ) {
    body_ = place(*this, GameImageMgr::fnScale9SpriteCreateImg("tutorial/ballon.png", kBodyArea, kBodyInsets), {});
    // Without a body label_ stays null too, and that is what stops say before it reaches
    // fitToText, which uses both unchecked.
    if (!body_) return;
    body_->setAnchor(anchor::kBottom);
    body_->setOpacity(kBodyOpacity);
    body_->setGlobalZ(globalZ);

    label_ = place(*body_, GameLabelMgr::fnLabelCreate("", kFontSize), {});
    if (GameLabelMgr::fnCheckSameLanguage("en")) label_->setLineHeight(label_->lineHeight() + kEnglishExtraLineHeight);
    label_->setGlobalZ(globalZ);

    tail_ = addImage(*this, "tutorial/ballon_arrow.png", {0.f, kTailOverlap});
    if (!tail_) return;
    tail_->setAnchor(anchor::kTop);
    tail_->setGlobalZ(kTailGlobalZ);
}

void SpeechBalloon::say(int textId) {
    if (!label_) return;
    label_->setText(textOf(textId));
    fitToText();
    keepOnScreen();
}

void SpeechBalloon::fitToText() {
    const Fit fit = fitForLanguage();
    body_->setContentSize({label_->width() * fit.growth.x, label_->height() * fit.growth.y});
    label_->setPosition(body_->contentSize().centre() + Vec2{0.f, fit.labelLift});
}

// On a screen from 0 to 640, a body 300 wide at x = 100 starts at -50, so overLeft is 58 and
// overRight 0. The leeway is 150 - 44 = 106, and the body moves 58 to the right.
void SpeechBalloon::keepOnScreen() {
    if (!body_) return;
    const Rect screen = view().visibleRect();
    const float halfWidth = body_->width() / 2;
    const float x = worldPosition().x;
    const float overLeft = std::max(screen.minX() + kScreenMargin - (x - halfWidth), 0.f);
    const float overRight = std::max(x + halfWidth - (screen.maxX() - kScreenMargin), 0.f);
    const float leeway = std::max(halfWidth - kTailClearance, 0.f);
    body_->setPositionX(std::clamp(overLeft - overRight, -leeway, leeway));
}

float SpeechBalloon::pop(float wait) {
    // Ends an earlier pop first, or two scale sequences would run at once.
    close();
    setScale(0.f);
    // The three scalings must add up to kPopSeconds, which the returned time relies on.
    run(sequence(delay(wait), call([this] { keepOnScreen(); }), show(), call([] { fnBallonOpenSound(); }),
                 scaleTo(0.3f, 1.1f), scaleTo(0.2f, 0.9f), scaleTo(0.1f, 1.f)));
    return wait + kPopSeconds;
}

void SpeechBalloon::close() {
    stopAllActions();
    setVisible(false);
}

void SpeechBalloon::fnBallonOpenSound() {
    GameSound::getShareGameSound().fnPlaySoundEffect("sound/Select");
}

}  // namespace shoalkin
