/*
 * Keeps a fixed set of ray sprites and plays a random show on each, over and over. The sprites are
 * made once, transparent and idle; a call per frame then looks for those with no action running
 * and gives them a new place, width, colour and timing. No timer is kept, since a ray's own
 * actions tell whether it is still busy. Removing the rays empties the list, after which the call
 * per frame does nothing.
 */
#include "game/aquarium/tank/LightRays.h"

#include "engine/actions/Actions.h"
#include "game/aquarium/Chance.h"
#include "game/ui/Layout.h"

namespace shoalkin {

struct LightRays::Family {
    std::string_view frame;
    int count;
    int spacing;
    // The rays from this one on may drift to the left.
    int firstReversible;
    // Whether a ray takes a pale colour at once, rather than turning from white to any colour.
    bool pale;
};

namespace {

// Durations are divided by the tempo, so a lazy ray takes three times as long as a brisk one.
constexpr float kBriskTempo = 1.5f;
constexpr float kLazyTempo = 0.5f;

constexpr Color kPaleColors[] = {{238, 254, 162}, {136, 212, 253}, {199, 241, 95}, {229, 252, 248},
                                 {238, 254, 162}, {180, 255, 244}, {253, 197, 198}};

Color anyColor() {
    const auto channel = [] { return static_cast<std::uint8_t>(GameMath::fnRandom(0, 255)); };
    return {channel(), channel(), channel()};
}

}  // namespace

void LightRays::addTo(Node& tank) {
    // Static because each ray keeps a pointer to its family, which must outlive this call.
    static constexpr Family kFamilies[] = {{"light_2.png", 4, 150, 2, false}, {"light_1.png", 3, 200, 0, true}};
    for (const Family& family : kFamilies) {
        for (int index = 0; index < family.count; ++index) {
            Node* sprite = place(tank, GameImageMgr::fnCreateImgAtCash(family.frame, {.glow = true}), {}, kZ);
            if (!sprite) continue;
            sprite->setAnchor(anchor::kTop);
            sprite->setRotation(kSlant);
            sprite->setOpacity(0);
            rays_.push_back({sprite, &family, index});
        }
    }
}

void LightRays::remove() {
    for (const Ray& ray : rays_) ray.sprite->removeFromParent();
    rays_.clear();
}

void LightRays::fnBackGroundLightEffectAction() {
    // A ray that drifts to the left is slow, and so are those that start after it in the same frame.
    float tempo = kBriskTempo;
    for (const Ray& ray : rays_) {
        if (ray.sprite->actionCount() > 0) continue;
        const bool reversed = ray.index >= ray.family->firstReversible && tossCoin();
        if (reversed) tempo = kLazyTempo;
        shine(ray, (reversed ? -1.f : 1.f) * randomWhole(20, 50), tempo);
    }
}

void LightRays::shine(const Ray& ray, float sway, float tempo) {
    // Each index has its own strip: with a spacing of 150, index 2 starts between 1300 and 1450.
    const int firstX = 1000 + ray.family->spacing * ray.index;
    const Vec2 start = screenPoint({randomWhole(firstX, firstX + ray.family->spacing), randomWhole(900, 1050)});
    const float width = 1.8f + randomHundredths(0, 40);
    // Swell, hold and fade share out 1, 2 and 3 in random order. Before the random extras they add
    // up to 6, which is 4 seconds at the brisk tempo and 12 at the lazy one.
    const std::vector<float> lengths = shuffled<float>({1.f, 2.f, 3.f});
    const float swell = (lengths[2] + randomHundredths(0, 50)) / tempo;
    const float hold = (lengths[1] + randomHundredths(100, 200)) / tempo;
    const float fade = (lengths[0] + randomHundredths(0, 100)) / tempo;
    const int peak = static_cast<int>((0.6f + randomHundredths(0, 20)) * 255.f);

    Node& sprite = *ray.sprite;
    sprite.setPosition(start);
    // The last run shrank the height to 0, so it has to be restored here.
    sprite.setScale(width, 1.f);
    sprite.setOpacity(0);
    sprite.setColor(ray.family->pale ? pickOne(kPaleColors) : kWhite);
    const Action tint = ray.family->pale ? Action() : tintTo(swell, anyColor());
    // Rays of one family start half a second apart. The drift lasts as long as swell, hold and
    // fade together, so the ray counts as idle only when all of it is over.
    sprite.run(
        sequence(delay(0.5f * static_cast<float>(ray.index)),
                 spawn(sequence(fadeTo(swell, peak), delay(hold), spawn(fadeOut(fade), scaleTo(fade, width, 0.f))),
                       tint, eased(ease::kSineInOut, moveBy(swell + hold + fade, {sway, 0.f})),
                       sequence(delay(fade / 2), scaleTo((fade + hold) / 2, width)))));
}

}  // namespace shoalkin
