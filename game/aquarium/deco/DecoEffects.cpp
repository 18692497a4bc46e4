/*
 * Gives a decoration its lights, answers taps and lets the excitement die down again. fnAddEffect
 * looks up the traits, which the later calls branch on, and stores the lights it adds in one
 * shared list. A tap sets a time factor and a countdown through excite; tick runs the countdown,
 * blows bubbles meanwhile and finally puts the factor back to 1. The looping lights read the
 * factor each time they start a new round.
 */
#include "game/aquarium/deco/DecoEffects.h"

#include "engine/actions/Actions.h"
#include "engine/core/View.h"
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/TankEffects.h"
#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr eAQUARIUM_DECO_KIND kLastReactingKind = 60;
constexpr float kBubblingFactor = 5.f;
constexpr float kBubblingSeconds = 2.5f;
constexpr float kQuickenedSeconds = 20.f;
constexpr float kSettleSeconds = 0.4f;
constexpr int kFlickers = 7;
constexpr int kSoftGlowTag = 10;
constexpr int kBrightGlowTag = 11;
constexpr int kDimOpacity = 25;

constexpr Vec2 kTwinklePositions[] = {{20.f, 341.f}, {84.f, 280.f}, {20.f, 228.f}, {84.f, 137.f},
                                      {20.f, 96.f},  {84.f, 61.f},  {20.f, 20.f}};

}  // namespace

// An effect whose kind of body is absent adds no lights, and the loops over lights_ then do
// nothing.
void DecoEffects::fnAddEffect(eAQUARIUM_DECO_KIND kind) {
    traits_ = traitsOf(kind);
    Node* picture = body_.picture();
    if (traits_.effect == DecoEffect::Twinkles) {
        addTwinkles();
    } else if (traits_.effect == DecoEffect::Vent && picture) {
        addLight(*picture, "aquarium/deco/effect/11.png", picture->contentSize().at(0.5f, 0.93f), 1);
    } else if (traits_.effect == DecoEffect::Pulse && picture) {
        addLight(*picture, "aquarium/deco/effect/09_01.png", picture->contentSize().centre(), kSoftGlowTag, true);
        addLight(*picture, "aquarium/deco/effect/09_02.png", picture->contentSize().centre(), kBrightGlowTag, true);
        pulse();
    } else if (traits_.effect == DecoEffect::Beacon && body_.skeleton()) {
        addLight(*body_.skeleton(), "aquarium/deco/effect/12.png", {0.f, 0.6f * deco_.height()}, 1);
        turnBeacon();
    }
}

Node* DecoEffects::addLight(Node& parent, std::string_view picture, Vec2 position, int tag, bool glow) {
    Node* light = place(parent, GameImageMgr::fnCreateImg(picture, {.glow = glow}), position);
    if (!light) return nullptr;
    light->setTag(tag);
    lights_.emplace_back(light);
    return light;
}

void DecoEffects::addTwinkles() {
    int tag = 0;
    for (const Vec2 position : kTwinklePositions) {
        Node* light = addLight(deco_, "aquarium/deco/effect/20.png", position, ++tag);
        // All seven use the same picture, so if one is missing the rest would be too.
        if (!light) return;
        light->setVisible(false);
        // Each light waits for its own random 5.5 to 6 seconds. A tap before then cancels the wait
        // and lights it at once.
        light->run(sequence(delay(randomThousandths(5500, 6000)), show()));
    }
}

// A round lasts 6 seconds at factor 1, and 1.5 at 0.25. Both glows take equally long, and
// whichever ends first restarts the two together, which keeps them in step. A tap does not break
// off the current round, so the faster pace begins with the next one.
void DecoEffects::pulse() {
    for (const Ref<Node>& glow : lights_) {
        const bool soft = glow->tag() == kSoftGlowTag;
        glow->stopAllActions();
        glow->setOpacity(kDimOpacity);
        glow->run(sequence(eased(soft ? ease::kSineIn : ease::kSineOut, fadeTo(2.f * timeFactor_, soft ? 178 : 255)),
                           eased(soft ? ease::kSineOut : ease::kSineIn, fadeTo(4.f * timeFactor_, kDimOpacity)),
                           call([this] { pulse(); })));
    }
}

void DecoEffects::turnBeacon() {
    for (const Ref<Node>& beam : lights_) {
        beam->stopAllActions();
        // One turn takes 3 seconds, or 0.9 after a tap. The rotation is relative, so a restart
        // carries on from the present angle without a jump.
        beam->run(sequence(rotateBy(3.f * timeFactor_, 360.f), call([this] { turnBeacon(); })));
    }
}

void DecoEffects::fnTouchObjectAction() {
    Skeleton* skeleton = body_.skeleton();
    switch (traits_.effect) {
        case DecoEffect::Fizz:
            if (skeleton) skeleton->setTimeScale(kBubblingFactor);
            return excite(kBubblingFactor, kBubblingSeconds);
        case DecoEffect::Pulse: return excite(0.25f, kQuickenedSeconds);
        case DecoEffect::Vent:
            for (const Ref<Node>& glow : lights_) {
                glow->stopAllActions();
                // An earlier tap may have left the glow partly faded, so it is set to full before
                // it goes out.
                glow->setOpacity(255);
                glow->run(sequence(fadeOut(0.5f), delay(3.f), fadeIn(0.3f)));
            }
            return excite(kBubblingFactor, kBubblingSeconds);
        // The factor must be set before turnBeacon, which builds the new turn from it.
        case DecoEffect::Beacon: excite(0.3f, kQuickenedSeconds); return turnBeacon();
        case DecoEffect::OneShot:
            if (skeleton) skeleton->setAnimation(0, kDecoTapAnimation, false);
            return;
        case DecoEffect::Twinkles: return flicker();
        case DecoEffect::None: return playTapAnimation();
    }
}

void DecoEffects::flicker() {
    for (const Ref<Node>& light : lights_) {
        const float lit = randomThousandths(500, 1000);
        light->setVisible(true);
        light->stopAllActions();
        // The two lengths are drawn once per light, so each keeps its own rhythm through all its
        // flickers. The round ends with show, which leaves the light on.
        light->run(repeat(sequence(delay(lit), hide(), delay(randomThousandths(300, 500)), show()), kFlickers));
    }
}

void DecoEffects::playTapAnimation() {
    Skeleton* skeleton = body_.skeleton();
    if (!skeleton || traits_.kind < 1 || traits_.kind > kLastReactingKind) return;
    // The mix blends the end of the tap animation into the resting one, which is queued behind it
    // and loops.
    skeleton->setMix(kDecoTapAnimation, kDecoRestAnimation, kSettleSeconds);
    skeleton->setAnimation(0, kDecoTapAnimation, false);
    skeleton->addAnimation(0, kDecoRestAnimation, true);
}

void DecoEffects::excite(float timeFactor, float seconds) {
    // Both values are overwritten, so tapping again restarts the countdown and does not add to it.
    timeFactor_ = timeFactor;
    excitedSeconds_ = seconds;
}

void DecoEffects::tick(float dt) {
    if (excitedSeconds_ <= 0.f) return;
    excitedSeconds_ -= dt;
    if (excitedSeconds_ <= 0.f) {
        timeFactor_ = 1.f;
        if (body_.skeleton()) body_.skeleton()->setTimeScale(1.f);
    } else if (static_cast<int>(excitedSeconds_ * 1000.f) % 3 == 0) {
        // Reached only on ticks where the remaining milliseconds divide by 3, about a third of
        // them: 2484 left blows bubbles, 2467 does not.
        blowBubbles();
    }
}

void DecoEffects::blowBubbles() {
    const auto drawHeight = [] { return view().visibleSize().height * randomThousandths(500, 1000); };
    if (traits_.effect == DecoEffect::Fizz) {
        const float width = deco_.width() * deco_.scale();
        // The position is the middle of the foot, so the start lies up to half the scaled width to
        // either side. A width of 200 at scale 0.8 gives -80 to 80.
        const Vec2 start = deco_.position() + Vec2{randomWhole(0, static_cast<int>(width)) - width / 2, 0.f};
        releaseBubble(deco_.parent(), start, drawHeight());
    } else if (traits_.effect == DecoEffect::Vent && body_.picture()) {
        // Drawn once for both bubbles, so that the pair rises equally high and differs only in
        // direction.
        const float height = drawHeight();
        for (const bool reversed : {false, true}) {
            commonActions().fnFastUpBubble(deco_.parent(), deco_.position(),
                                           {.seconds = timeFactor_, .reversed = reversed, .height = height});
        }
    }
}

}  // namespace shoalkin
