/*
 * Sends icons, statues, butterflies and gifts across a layer by giving each node a chain of timed
 * actions. Each flight puts its node on the layer through `launch`, and icons, statues and gifts
 * usually follow the curve from `swing`, which the layer's look may replace. The chain ends by
 * calling the target's `arrive`, or a gift's `land`. Skeletons are loaded once, on construction,
 * and only `collectTurn_` carries over from one flight to the next.
 */
#include "game/puzzle_screen/hud/HudFlights.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/ui/Layout.h"

namespace shoalkin {

namespace {

constexpr float kCollectSeconds[] = {1.f, 1.1f, 1.2f, 1.3f};

struct StatueKind {
    std::string_view image;
    std::string_view skeleton;
    float scale;
};
// A row's place here is also its place in `statues_`, so a new row needs a larger array there, and
// a new order changes what `statueFigure` answers.
constexpr StatueKind kStatues[] = {
    {"hidden_object_1x2.png", "hidden_object_1x2", 1.4f},
    {"hidden_object_2x2.png", "hidden_object_2x2", 1.4f},
    {"hidden_object_2x3.png", "hidden_object_2x3", 1.3f},
};

HudFlights::Figure loadFigure(std::string_view name) {
    const std::string stem = std::string("spine/object/").append(name);
    return loadSkeletonData(stem + ".json", stem + ".atlas");
}

Ref<Skeleton> playOnce(const HudFlights::Figure& figure) {
    const Ref<Skeleton> node = make<Skeleton>(figure);
    node->setAnimation(0, "normal", false);
    return node;
}

float randomUnits(int low, int high) {
    return static_cast<float>(GameMath::fnRandom(low, high));
}

// `side` is 1 to set out to the right and -1 to the left.
Action swingOut(float seconds, Vec2 from, Vec2 to, float side, int leastRise) {
    // Both bend points lie on the chosen side, the second further out and raised. From (300, 500)
    // with a side of 1, draws of 40, 70 and 80 bend the path at (340, 500) and (410, 580) before
    // it ends at `to`.
    const float near = randomUnits(30, 50);
    const float far = near + randomUnits(50, 100);
    const float rise = randomUnits(leastRise, leastRise + 100);
    return eased(ease::kSineOut, bezierTo(seconds, {from + Vec2{side * near, 0.f}, from + Vec2{side * far, rise}, to}));
}

void playFoundSoundAfter(float wait) {
    // Run on the root node and not on the flyer, so the sound does not depend on the flyer still
    // being there.
    gameRoot().rootNode().run(
        after(wait, [] { GameSound::getShareGameSound().PlaySound_Effect_Sound_For_GethiddenObj(); }));
}

void addGlitter(Node& flyer) {
    Particles* glitter =
        place(flyer, Particles::fromFile("Particles/gem_ticle.plist"), flyer.contentSize().centre(), 1);
    if (glitter) glitter->setGlobalZ(flyer.globalZ() + 1.f);
}

// `from` must be a world point, as its x is compared with 360: 100 hops right and 500 hops left.
// The squashing takes 0.9 seconds, and the closing delay brings the whole to 1.75.
Action hopOut(Vec2 from, float scale) {
    const Vec2 hop{from.x < 360.f ? 50.f : -50.f, 0.f};
    return sequence(spawn(scaleTo(0.3f, scale - 0.2f, scale + 0.2f), eased(ease::kSineOut, moveBy(0.3f, hop))),
                    scaleTo(0.2f, scale - 0.1f, scale + 0.4f), scaleTo(0.2f, scale + 0.2f, scale - 0.2f),
                    scaleTo(0.1f, scale - 0.1f, scale + 0.1f), scaleTo(0.1f, scale), delay(0.85f));
}

void addStatueRays(Node& statue, float wait, float scale) {
    Sprite* rays = addFrame(statue, "eff_hidden_explo_0001.png", {});
    if (!rays) return;
    rays->setScale(0.f);
    rays->run(sequence(delay(wait),
                       spawn(scaleTo(0.4f, scale), rotateBy(1.5f, 150.f), sequence(delay(1.3f), scaleTo(0.2f, 0.f)))));
}

}  // namespace

HudFlights::HudFlights(Node& layer)
    : HudFlights(layer, {.scale = GameMath::fnScreenViewSizeScale(), .middle = screenPoint(kDesignSize.centre())}) {}

HudFlights::HudFlights(Node& layer, FlightLook look)
    : layer_(layer), look_(std::move(look)), butterfly_(loadFigure("object_special")) {
    std::ranges::transform(kStatues, statues_.begin(), loadFigure, &StatueKind::skeleton);
}

// The usual curve sets out away from the target, and comes round to it.
Action HudFlights::swing(float seconds, Vec2 from, Vec2 to) const {
    return look_.swing ? look_.swing(seconds, from, to) : swingOut(seconds, from, to, to.x < from.x ? 1.f : -1.f, 50);
}

Node& HudFlights::launch(const Ref<Node>& flyer, Vec2 from, float scale) {
    flyer->setScale(scale);
    flyer->setGlobalZ(look_.globalZ);
    return *place(layer_, flyer, from);
}

float HudFlights::toss(Toss style, std::string_view image, Vec2 from, const FlightTarget& target, int count) {
    from = startOf(from);
    const bool seen = style != Toss::Unseen;
    float seconds = 0.f;
    for (int i = 0; i < count; ++i) {
        // An unseen toss still launches a node, without a picture, so that `arrive` is called
        // after the usual time.
        const SpriteFrame picture = seen ? SpriteFrame::named(image.empty() ? "goods_01.png" : image) : SpriteFrame{};
        Node& flyer = launch(make<Sprite>(picture), from, 0.5f * look_.scale);
        if (seen) addGlitter(flyer);

        const float flying = rng().real(1.5f, 1.8f) / 2;
        const float swelling = style == Toss::Dropped ? flying / 2 : flying;
        // Stays empty for a target in place, so the node only shrinks where it is. A dropped toss
        // calls `swingOut` itself and so passes over the look's own curve.
        Action path;
        if (!target.inPlace) {
            path = style == Toss::Dropped ? swingOut(flying, from, target.point, -1.f, 100)
                                          : swing(flying, from, target.point);
        }
        flyer.run(sequence(scaleTo(swelling, (style == Toss::Small ? 1.5f : 2.f) * look_.scale),
                           spawn(scaleTo(flying, 0.8f * look_.scale), path), call(target.arrive)));
        seconds = swelling + flying;
    }
    return seconds;
}

// `collectTurn_` runs on between calls, so the four times, 1.2, 1.3, 1.4 and 1.5 seconds, come
// round in turn however the launches are split into calls. The answer is the last copy's time and
// leaves out `wait`.
float HudFlights::collect(std::string_view image, Vec2 from, const FlightTarget& target, int count, float wait,
                          float size) {
    from = startOf(from);
    float seconds = 0.f;
    for (int i = 0; i < count; ++i) {
        const float swelling = kCollectSeconds[collectTurn_] / 2;
        const float flying = swelling + 0.2f;
        collectTurn_ = (collectTurn_ + 1) % static_cast<int>(std::size(kCollectSeconds));

        Node& flyer = launch(make<Sprite>(SpriteFrame::named(image)), from, 0.5f * look_.scale);
        flyer.setVisible(false);
        flyer.run(sequence(delay(wait), show(), scaleTo(swelling, 1.2f * size),
                           spawn(scaleTo(flying, 0.8f * size), swing(flying, from, target.point)),
                           call(target.arrive)));
        seconds = swelling + flying;
    }
    return seconds;
}

float HudFlights::statue(std::string_view image, Vec2 from, const FlightTarget& target, int count, float wait) {
    const StatueKind* kind = std::ranges::find(kStatues, image, &StatueKind::image);
    const bool known = kind != std::end(kStatues);
    // An image without a row falls back on the first statue's figure, with a factor of 1.
    const Figure& figure = statues_[known ? kind - kStatues : 0];
    const float scale = (known ? kind->scale : 1.f) * look_.scale;

    float total = 0.f;
    for (int i = 0; i < count; ++i) {
        const Ref<Skeleton> statue = playOnce(figure);
        // Measured before `launch` rescales the statue, so the sparkles are spread over the size
        // it had until then.
        addStatueSparkles(from, statue->boundingBox().size);
        addStatueRays(*statue, wait, 1.1f * look_.scale);
        launch(statue, from, 1.3f * look_.scale).setScaleY(0.1f * look_.scale);
        statue->setVisible(false);

        const float pace = rng().real(1.5f, 2.1f);
        // The hop stops moving and scaling after 0.9 seconds and this delay lasts at least 1.05,
        // so the two never pull at the statue together. A pace of 1.8 gives a delay of 1.2 and a
        // flight of 0.6. The pair ends with its longer part, so `arrive` comes no sooner than the
        // hop's 1.75 seconds after `wait`.
        const Action flight = sequence(
            delay(pace / 2 + 0.3f), spawn(scaleTo(pace / 3, 0.4f * look_.scale), swing(pace / 3, from, target.point)));
        statue->run(
            sequence(delay(wait), show(), spawn(hopOut(layer_.toWorld(from), scale), flight), call(target.arrive)));
        playFoundSoundAfter(wait);
        total += wait + flight.duration();
    }
    return total;
}

void HudFlights::addStatueSparkles(Vec2 middle, Size statueSize) {
    struct Sparkle {
        Vec2 offset;
        float peak;
        float settled;
        float fadeSeconds;
    };
    // These are half the statue's size, so the first three stars sit near its corners and the last
    // below its middle.
    const auto [w, h] = statueSize.centre();
    const Sparkle sparkles[] = {
        {{w - 20.f, h - 10.f}, 1.5f, 1.3f, 0.6f},
        {{10.f - w, 40.f - h}, 1.7f, 1.5f, 0.4f},
        {{w - 10.f, 20.f - h}, 1.5f, 1.3f, 0.5f},
        {{0.f, -30.f}, 1.8f, 1.5f, 0.3f},
    };
    float wait = 0.f;
    for (const Sparkle& sparkle : sparkles) {
        wait += 0.1f;
        Sprite* star = addFrame(layer_, "eff_hidden_explo_0003.png", middle + sparkle.offset, 10);
        if (!star) return;
        star->setScale(0.f);
        star->setGlobalZ(look_.globalZ + 1.f);
        star->run(sequence(delay(wait), scaleTo(0.2f, sparkle.peak * look_.scale),
                           scaleTo(0.1f, sparkle.settled * look_.scale), delay(0.2f), scaleTo(sparkle.fadeSeconds, 0.f),
                           removeSelf()));
    }
}

// Here and in `statue` an origin as `from` is taken as it is, since `startOf` is not asked. Two
// legs of 0.8 seconds make the answer of 1.6, without `wait`. `arrive` keeps to that time only
// while `butterflyShrinkSeconds` is no longer than a leg, as a spawned pair ends with its longer
// part.
float HudFlights::butterfly(Vec2 from, const FlightTarget& target, float wait) {
    constexpr float kLegSeconds = 0.8f;
    Node& flyer = launch(playOnce(butterfly_), from, 0.3f);
    flyer.setLocalZ(3000);
    place(flyer, Particles::fromFile("Particles/Butterfly.plist"), {}, 10000);

    const Vec2 turningPoint = look_.middle + Vec2{randomUnits(-80, 80), randomUnits(-80, 80)};
    flyer.run(sequence(delay(wait),
                       spawn(eased(ease::rateIn(0.5f), moveTo(kLegSeconds, turningPoint)), scaleTo(0.5f, look_.scale)),
                       spawn(eased(ease::rateOut(0.5f), moveTo(kLegSeconds, target.point)),
                             scaleTo(look_.butterflyShrinkSeconds, 0.3f * look_.scale)),
                       call(target.arrive)));
    playFoundSoundAfter(wait);
    return 2 * kLegSeconds;
}

float HudFlights::gift(Sprite& sprite, Vec2 from, Vec2 to, std::function<void()> land) {
    constexpr float kHalf = 0.35f;
    from = startOf(from);
    // The sprite turns transparent before `land` is called and is removed only after it, so it is
    // unseen but still on the layer while `land` runs.
    launch(sprite, from, sprite.scale())
        .run(sequence(delay(kHalf), spawn(scaleTo(kHalf, 0.46f), swing(kHalf, from, to)), fadeOut(0.f),
                      call(std::move(land)), removeSelf()));
    return 2 * kHalf;
}

}  // namespace shoalkin
