/*
 * Draws short effects as sprites, particles and skeletons on one shared layer, with their timing
 * laid down up front in actions. Public methods turn world points into the layer's space, because
 * the private helpers and the debris functions expect local ones. Balloon bursts and letters also
 * raise EffectActionCount and lower it again from an action on the layer itself; each raise needs
 * its matching drop, or the count would never return to zero. Letters share letterStagger_, which
 * a scheduled tick resets.
 */
#include "game/board/fx/EffectLayer.h"

#include "engine/skeleton/Skeleton.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/SpineManager.h"

namespace shoalkin {
namespace {

constexpr int kGatherZ = 100;
constexpr int kParticleZ = 1000;
constexpr int kFlashZ = 2000;
constexpr int kFlightZ = 2100;
constexpr float kBurstGlobalZ = 20000.f;
constexpr float kParticleGlobalZ = 20002.f;

constexpr float kGatherSeconds = 0.2f;
constexpr float kBurstSeconds = 0.8f;
constexpr float kPaperDelay = 0.9f;
constexpr float kLetterSpacing = 0.05f;

// Counts other than 5 and 6 get the first icon, 0 included.
const char* pinwheelIcon(int colourCount) {
    if (colourCount == 6) return "icon_block_special_pinwheel03.png";
    return colourCount == 5 ? "icon_block_special_pinwheel02.png" : "icon_block_special_pinwheel01.png";
}

// The rays are a child of the icon, so they turn with its spin. Two pulses of 0.5 s make them last
// 1 s after the wait.
void addPinwheelRays(Sprite& icon, float wait, float rotation, float globalZ) {
    Sprite& rays = addSpriteAtCentre(icon, "eff_daily.png", 1);
    rays.setVisible(false);
    rays.setOpacity(0);
    rays.setBlend({BlendFactor::One, BlendFactor::One});
    rays.setRotation(rotation);
    rays.setGlobalZ(globalZ);
    rays.run(sequence(delay(wait), show(), repeat(sequence(fadeTo(0.2f, 155), fadeTo(0.1f, 0), delay(0.2f)), 2),
                      removeSelf()));
}

struct LobStyle {
    float startScale;
    Vec2 firstControl;  // from the launch's x and the top of the flight
    float overshoot;    // how far the second control point stays short of the target
    Easing easing;
};
constexpr LobStyle kBallStyle{0.2f, {-20.f, 200.f}, 50.f, ease::kSineInOut};
constexpr LobStyle kBirdStyle{0.f, {0.f, 300.f}, 25.f, ease::kSineIn};

// `landing` plays once the object is down. The lob's places are in the layer's space.
void throwAlong(Node& layer, const Lob& lob, const LobStyle& style, Action landing) {
    // Height, side and distance are measured from this point, 25 below the launch; the sprite
    // itself sets out from `lob.from`.
    const Vec2 muzzle = lob.from - Vec2{0.f, 25.f};
    const float top = std::max(muzzle.y, lob.to.y);
    // The second control point stays on the side that the object comes from: with a ball's 50 and
    // a target at x 300, it lies at 250 when flying right, 350 when flying left and 300 when going
    // straight up or down.
    const float shortOf = lob.to.x == muzzle.x ? 0.f : lob.to.x > muzzle.x ? -style.overshoot : style.overshoot;
    const Bezier curve{Vec2{lob.from.x, top} + style.firstControl, {lob.to.x + shortOf, top + 150.f}, lob.to};
    const float distance = muzzle.distanceTo(lob.to);
    // A distance of 450 takes 0.8 s. Even the shortest flight, 0.6 s, leaves 0.3 s for the second
    // scale step below.
    const float seconds = distance < 400.f ? 0.6f : distance < 600.f ? 0.8f : 1.f;

    Sprite& object = addSprite(layer, lob.frame, lob.from, kFlightZ);
    object.setScale(style.startScale);
    object.setOpacity(0);
    const Action flight = spawn(fadeIn(0.2f), scaleTo(0.25f, lob.scale), eased(style.easing, bezierTo(seconds, curve)),
                                sequence(scaleTo(0.3f, 1.3f * lob.scale), scaleTo(seconds - 0.3f, lob.scale)),
                                sequence(delay(seconds - 0.05f), callIfSet(lob.onArrive)));
    // `onArrive` belongs to the flight and comes 0.05 s before its end, while `onEnd` waits until
    // `landing` has played too.
    object.run(sequence(delay(lob.delay), flight, std::move(landing), callIfSet(lob.onEnd), removeSelf()));
}

Lob inSpaceOf(const Node& layer, Lob lob) {
    lob.from = layer.toLocal(lob.from);
    lob.to = layer.toLocal(lob.to);
    return lob;
}

}  // namespace

void EffectLayer::initEffectLayer() {
    // Clears the stagger between ticks, so that only letters made close together are spread out.
    schedule("tick_for_Effect_Time", [this](float) { tick_for_Effect_Time(); });
}

void EffectLayer::Effect_for_BalloonAdds(const BalloonBurst& burst) {
    GameSound::getShareGameSound().PlaySound_Effect_Sound_For_Balloon();
    const Vec2 at = toLocal(burst.at);
    for (Vec2 from : burst.gathered) {
        Sprite& balloon = addSprite(*this, "block_special_balloon.png", toLocal(from), kGatherZ);
        balloon.setScale(kBlockScale);
        balloon.setVisible(false);
        balloon.run(sequence(delay(burst.delay), show(), moveTo(kGatherSeconds, at), removeSelf()));
    }
    // Raised before any timer starts, so the burst counts as under way from this call on.
    ++EffectActionCount;
    Effect_for_BalloonExplore(at);

    // Copies the callback, because `burst` may be gone when the action runs.
    const Action end = call([this, onEnd = burst.onEnd] { Effect_BalloonActionEnd(onEnd); });
    // With `onBurst` set, the count is held for the delay plus 1 s: 0.8 s up to the callback and
    // 0.2 s after it. Without it, the count is held for 0.8 s. The timer runs on the layer, so the
    // removal of the balloons does not stop it.
    run(burst.onBurst ? sequence(after(burst.delay + kBurstSeconds, burst.onBurst), delay(0.2f), end)
                      : sequence(delay(kBurstSeconds), end));
}

// Takes a point that is already in the layer's space. The skeleton starts after 0.2 s, the time
// that balloons need to gather, the glows after 0.8 and 0.9 s, and the scraps after 0.9 s.
void EffectLayer::Effect_for_BalloonExplore(Vec2 at) {
    SpineManager::getShareSpineManager()
        .MakeSpine_Delay("spine/effect/", "balloon", *this,
                         {.z = kGatherZ + 1, .position = at, .endScale = 1.2f, .delay = kGatherSeconds})
        .setGlobalZ(kBurstGlobalZ);

    for (float wait : {0.5f, 0.6f}) {
        Sprite& glow = addSprite(*this, "eff_light_circle0009.png", at, kGatherZ + 1);
        glow.setGlobalZ(kBurstGlobalZ);
        glow.setScale(0.f);
        glow.setOpacity(0);
        glow.setBlend(kGlowBlend);
        glow.run(sequence(delay(kGatherSeconds + 0.1f + wait),
                          spawn(fadeTo(0.3f, 185), scaleTo(0.3f, 2.2f), sequence(delay(0.2f), fadeOut(0.1f))),
                          removeSelf()));
    }
    Make_fragment_Effect_NoGravity(*this, "eff_special_balloon_", 4, 8, kPaperDelay, at);
    run(after(kPaperDelay, [this, at] { Particle_Paper(at); }));
}

// The confetti stays hidden; the scraps of the balloon are what shows.
void EffectLayer::Particle_Paper(Vec2 at) {
    Particles& paper = addParticles(*this, "Particles/Paper.plist", at, kParticleZ);
    paper.setGlobalZ(kParticleGlobalZ);
    paper.setVisible(false);
}

void EffectLayer::Effect_BalloonActionEnd(const Callback& onEnd) {
    // Lowered first, so a callback that reads the count no longer finds this burst in it.
    --EffectActionCount;
    if (onEnd) onEnd();
}

void EffectLayer::Effect_for_GetPinWheel(const PinwheelFlight& flight) {
    const bool inPlace = !flight.onArrive;
    // Returns without calling `onArrive`, so a caller must not count on that call when there is no
    // target.
    if (!inPlace && !flight.to) return;

    const Vec2 target = toLocal(inPlace ? flight.from : *flight.to);
    Sprite& icon = addSprite(*this, pinwheelIcon(flight.colourCount), toLocal(flight.from), kGatherZ);
    icon.setScale(0.f);
    icon.setOpacity(0);
    // In place, the icon lies one order above its rays; in flight they share order 0.
    icon.setGlobalZ(inPlace ? 2.f : 0.f);
    // Runs beside the sequence below and ends when the icon is removed.
    icon.run(forever(rotateBy(1.f, 360.f)));
    // The delay inside the first spawn stretches it to 1.2 s, and the move takes another 1.2 s, so
    // `onArrive` comes 2.4 s after the flight's delay. It receives the icon while that is still on
    // the layer; the removal follows at once.
    icon.run(sequence(delay(flight.delay), spawn(scaleTo(0.8f, 2.2f), fadeIn(0.3f), delay(1.2f)),
                      spawn(eased(ease::kSineInOut, moveTo(1.2f, target)), sequence(delay(0.5f), scaleTo(0.6f, 1.f))),
                      inPlace ? Action() : call(flight.onArrive), removeSelf()));
    addPinwheelRays(icon, flight.delay + 0.6f, 0.f, inPlace ? 1.f : 0.f);
    addPinwheelRays(icon, flight.delay + 0.8f, 180.f, inPlace ? 1.f : 0.f);
}

void EffectLayer::MakeGetItem_Effect_Mail(const IconFlight& letter) {
    const Vec2 from = toLocal(letter.from);
    Sprite& sprite = addSprite(*this, letter.frame, from, kFlightZ);
    sprite.setGlobalZ(10.f);
    sprite.setScale(0.2f);
    sprite.setVisible(false);
    const Action hop =
        sequence(eased(ease::kSineOut, moveBy(0.2f, {0.f, 120.f})), eased(ease::kSineIn, moveBy(0.1f, {0.f, -20.f})),
                 eased(ease::kSineOut, moveBy(0.1f, {0.f, 10.f})));
    // The hop ends 110 above `from`, and the curve sets out from there. Without a target,
    // destinationOf gives the layer's origin.
    const Bezier curve{from + Vec2{50.f, -50.f}, from + Vec2{100.f, -100.f}, destinationOf(letter)};
    // Each letter made before the next tick flies 0.05 s less than the one before, so the third
    // takes 0.7 s and lands ahead of the first. The time stays above zero for up to 16 letters.
    sprite.run(sequence(delay(letter.delay), show(), spawn(hop, scaleTo(0.2f, letter.scale)), delay(0.1f),
                        eased(ease::kSineInOut, bezierTo(0.8f - letterStagger_, curve)), removeSelf()));

    ++EffectActionCount;
    // The letter spends 0.5 s on its hop and pause, so an unstaggered one lands 1.3 s after its
    // delay. The count drops at 1.15 s, and `onArrive` follows directly.
    run(sequence(after(1.15f - letterStagger_ + letter.delay, [this] { Effect_MailBoxActionEnd(); }),
                 callIfSet(letter.onArrive)));
    letterStagger_ += kLetterSpacing;
}

// A coin is not counted in EffectActionCount. Its flight takes a random 0.8 to 1.1 s, so coins
// that leave together arrive apart.
void EffectLayer::MakeBlock_Effect_Coin(const IconFlight& coin) {
    const Vec2 from = toLocal(coin.from);
    const float seconds = 0.8f + rng().real(0.f, 0.3f);
    Sprite& sprite = addSprite(*this, coin.frame, from, kFlightZ);
    sprite.setScale(coin.scale);
    sprite.setVisible(false);
    const Bezier curve{from + Vec2{-100.f, -50.f}, from + Vec2{-200.f, 50.f}, destinationOf(coin)};
    sprite.run(sequence(delay(coin.delay), show(), delay(0.1f), eased(ease::kSineInOut, bezierTo(seconds, curve)),
                        callIfSet(coin.onArrive), removeSelf()));
}

void EffectLayer::MakeBlock_Effect_MagicHat(const Lob& ball) {
    Lob lob = inSpaceOf(*this, ball);
    // Wraps the caller's callback to add particles after it. `at` is taken from the converted lob,
    // so it must not go through toLocal again.
    lob.onArrive = [this, at = lob.to, onArrive = ball.onArrive] {
        if (onArrive) onArrive();
        addParticles(*this, "Particles/MagicHat_Arrived.plist", at, kFlashZ).setScale(0.8f);
    };
    throwAlong(*this, lob, kBallStyle,
               sequence(scaleTo(0.05f, 0.9f * lob.scale), delay(0.05f), scaleTo(0.05f, lob.scale), delay(0.05f)));
}

void EffectLayer::MakeBlock_Effect_BirdHouse(const Lob& bird) {
    const Lob lob = inSpaceOf(*this, bird);
    // The relative squash presses the bird down by 10; the absolute scaleTo and moveTo then bring
    // it back to its exact scale and place.
    throwAlong(*this, lob, kBirdStyle,
               sequence(spawn(scaleBy(0.05f, 1.1f, 0.9f), moveBy(0.05f, {0.f, -10.f})), delay(0.05f),
                        spawn(scaleTo(0.05f, lob.scale), moveTo(0.05f, lob.to)), delay(0.05f)));
}

void EffectLayer::Make_Break_Effect(Debris debris, float spread) {
    // `debris` is a copy, so its point can be converted in place before throwDebris reads it as
    // local to this layer.
    debris.at = toLocal(debris.at);
    throwDebris(*this, debris, DebrisWeight::Light, spread);
}

void EffectLayer::Make_Break_Effect_Big(Debris debris, float spread) {
    debris.at = toLocal(debris.at);
    throwDebris(*this, debris, DebrisWeight::Heavy, spread);
}

void EffectLayer::Make_Break_Effect_Big_New(Debris debris, const DebrisSpec& shape) {
    debris.at = toLocal(debris.at);
    throwDebris(*this, debris, shape);
}

void EffectLayer::MakeEffect(Vec2 at, std::string_view frame, float scale) {
    // Two copies turn a full circle in opposite directions within 0.11 s and are removed after
    // 0.15 s.
    for (float turn : {360.f, -360.f}) {
        Sprite& flash = addSprite(*this, frame, toLocal(at), kFlashZ);
        flash.setScale(scale);
        flash.setOpacity(200);
        flash.run(spawn(rotateBy(0.11f, turn), sequence(delay(0.1f), fadeOut(0.05f), removeSelf())));
    }
}

void EffectLayer::MakeEffect_Particle(Vec2 at, std::string_view file, float scale) {
    addParticles(*this, file, toLocal(at), kFlashZ).setScale(scale);
}

void EffectLayer::Particle_Pinwheel_small(Vec2 at) {
    addParticles(*this, "Particles/pinwheel_small.plist", toLocal(at), kParticleZ).setGlobalZ(kParticleGlobalZ);
}

}  // namespace shoalkin
