/*
 * Times the flight of a creature into the HUD button by chaining delays on three kinds of node:
 * the creature, its visible pieces and the button. The jump is built once in the constructor, and
 * its length is the base for the other delays. The caller asks for the target first, shapes its
 * own travel action from it, and then calls start.
 */
#include "game/aquarium/InventoryFlight.h"

#include "engine/actions/Actions.h"
#include "game/aquarium/TankEffects.h"
#include "game/core/services/GameMath.h"
#include "game/ui/GameUIMgr.h"

namespace shoalkin {
namespace {

constexpr float kBreathSeconds = 0.3f;

Action gulp() {
    const float rest = GameMath::fnScreenViewSizeScale();
    return sequence(scaleTo(0.1f, 1.15f * rest), scaleTo(0.1f, 0.9f * rest), scaleTo(0.1f, rest));
}

void fnSplashFirstSound() {
    playTankSound("sound/Splash_First");
}

void fnSplashSecondSound() {
    playTankSound("sound/Splash_Out");
}

void fnGoToInvenActionComplete(Node& creature) {
    creature.removeFromParent();
}

void fnBtnPaticle(Node& button) {
    addPassingParticles(button, "Particles/GoInvenPaticle.plist", button.contentSize().centre());
}

}  // namespace

// The target is worked out from button_, which must therefore stay declared before target_.
InventoryFlight::InventoryFlight(Node& creature, float restScale, Vec2 fallback)
    : creature_(creature),
      button_(uiMgr().fnAquariumBtnPosition()),
      target_(button_ && creature.parent() ? creature.parent()->toLocal(button_->worldPosition()) : fallback),
      jump_(sequence(call(fnSplashFirstSound), scaleTo(0.2f, 1.5f * restScale),
                     eased(ease::elasticOut(0.3f), scaleTo(0.5f, restScale)))) {}

float InventoryFlight::takeOffSeconds() const {
    return jump_.duration() + kBreathSeconds;
}

float InventoryFlight::gulpSeconds() {
    return gulp().duration();
}

// With a travel of 1 second and a linger of 0.3, the flight begins at 1.3 seconds, ends at 2.3,
// and the creature is removed at 2.6. The button's delay leaves out the first breath, so its
// particles and gulp start at 2.0.
void InventoryFlight::start(const Action& travel, float linger) {
    creature_.stopAllActions();
    creature_.run(sequence(delay(kBreathSeconds), jump_, delay(kBreathSeconds), call(fnSplashSecondSound), travel,
                           delay(linger), call(fnGoToInvenActionComplete)));
    if (button_) button_->run(sequence(delay(takeOffSeconds() + travel.duration()), call(fnBtnPaticle), gulp()));
}

void InventoryFlight::shrinkAway(Node& piece, float wait, Vec2 endScale) const {
    piece.setGlobalZ(kGlobalZ);
    piece.run(sequence(delay(jump_.duration() + wait), scaleTo(0.4f, endScale.x, endScale.y)));
    fadeAway(piece, wait);
}

// The extra 0.2 seconds make the fade end together with the 0.4 second shrink.
void InventoryFlight::fadeAway(Node& piece, float wait) const {
    piece.run(sequence(delay(jump_.duration() + wait + 0.2f), fadeOut(0.2f)));
}

}  // namespace shoalkin
