/*
 * Takes a treasure chest from waiting to its removal. Once adopt has supplied the button,
 * fnTreasureBoxEffectRemove makes it sparkle and marks the link as waiting. A touch then opens the
 * popup, and either the opening with its coins or a plain fade leads to fnRemoveTreasureBox.
 * Several steps run later on timers, so they check whether chest_ is still there.
 */
#include "game/aquarium/tank/TreasureChest.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/TankEffects.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {
namespace {

constexpr std::string_view kOpenAnimation = "open";

bool isOnAquariumScreen() {
    return runState().geteGameState() == eGAME_STATE_AQUARIUM;
}

}  // namespace

void TreasureChest::adopt(Button& chest, Skeleton* body) {
    chest_ = chest;
    body_ = body;
}

const Node* TreasureChest::visibleNode() const {
    return chest_ && chest_->isVisible() ? chest_.get() : nullptr;
}

void TreasureChest::fnTreasureBoxCondition() {
    // One of these conditions is enough to leave the chest as it is, so it is hidden only off the
    // aquarium screen, after the tutorial and with the user's flag unset.
    if (!visibleNode() || isOnAquariumScreen() || userData().getTreasureBoxNotOpen() || !tutorial().isFinished())
        return;
    if (particles_) particles_->stop();
    chest_->setVisible(false);
}

void TreasureChest::fnTreasureBoxEffectRemove() {
    if (!chest_) return;
    replaceParticles("Particles/treasurebox_wait_effect.plist");
    if (particles_ && !chest_->isVisible()) particles_->stop();
    showBody("normal", true);
    chest_->setEnabled(true);
    link_ = kWaitsForFish;
}

void TreasureChest::CBTreasureBoxTouch(TouchPhase phase) {
    if (phase == TouchPhase::Ended) {
        if (!tutorial().isFinished() || runState().getBreedAction()) return;
        if (!isOnAquariumScreen() || popups().fnPopupOpenCheck()) return;
        popups().fnGamePopupTreasureBox();
    }
    GameButtonMgr::fnChildrenScale(chest_.get(), phase);
}

void TreasureChest::fnTreasureBoxOpenActionStart() {
    playTankSound("sound/box_open");
    if (!chest_) return;
    chest_->setEnabled(false);
    showBody(kOpenAnimation, false);

    // With an opening of 3 seconds the dust comes at 0.3, the coins at 0.5, the body fades from
    // 3.2 to 3.7 and the chest goes at 3.7, just as the fade ends.
    const float opening = body_ ? body_->animationDuration(kOpenAnimation) : 0.f;
    if (body_) body_->run(sequence(delay(opening + 0.2f), fadeOut(0.5f)));
    tank_.run(after(opening + 0.7f, [this] { fnRemoveTreasureBox(); }));
    tank_.run(after(opening - 2.7f, [this] { fnTreasureBoxDustPaticle(); }));
    replaceParticles("Particles/treasurebox_open_bubble.plist");
    tank_.run(after(0.5f, [this] { fnTreasureBoxOpenActionEnd(); }));
}

// The coins only fly here; the popup has paid them.
void TreasureChest::fnTreasureBoxOpenActionEnd() {
    // Without a chest the coins start from the middle of the screen.
    const Vec2 from = chest_ ? chest_->parent()->toWorld(chest_->position() + chest_->contentSize().at(0.f, 0.5f))
                             : screenPoint(kDesignSize.centre());
    rewardFlights().fnCoinAction(from, uiMgr().fnCoinUpdateActionPosition());
}

void TreasureChest::fnTreasureBoxNotOpenAction() {
    if (!chest_) return;
    fnTreasureBoxDustPaticle();
    chest_->run(sequence(fadeOut(2.f), call([this] { fnRemoveTreasureBox(); })));
}

void TreasureChest::fnTreasureBoxDustPaticle() {
    if (!chest_) return;
    // The dust hangs on the chest's parent, one layer above the chest, so taking the chest away
    // does not take the dust along.
    if (Particles* dust = addPassingParticles(*chest_->parent(), "Particles/treasurebox_dust.plist",
                                              chest_->position() + Vec2{0.f, 50.f}, chest_->localZ() + 1)) {
        dust->setScale(0.7f);
    }
}

void TreasureChest::fnRemoveTreasureBox() {
    removeAndReset(chest_);
    body_.reset();
    particles_.reset();
}

void TreasureChest::replaceParticles(std::string_view file) {
    // Callers make sure of the chest beforehand, since the new particles are placed in it. The old
    // ones go first, so that two effects do not overlap.
    removeAndReset(particles_);
    particles_ = place(*chest_, GameImageMgr::fnParticleCreateImg(file), chest_->contentSize().centre());
}

// The button's own picture gives way to the skeleton.
void TreasureChest::showBody(std::string_view animation, bool loop) {
    // Made transparent rather than invisible: the skeleton sits within the button, and visibleNode
    // still has to find the chest.
    chest_->setOpacity(0);
    if (!body_) return;
    body_->setAnimation(0, animation, loop);
    body_->setVisible(true);
}

}  // namespace shoalkin
