/*
 * Leads a fish through a chest visit as a chain of stages. A call sets the first stage, and each
 * step then runs the handler of the current one. Some handlers set the next stage themselves,
 * while after a mark a timer moves the visit on. The chest is looked up afresh at each step, so a
 * visit ends by itself when the chest is gone or hidden.
 */
#include "game/aquarium/fish/ChestVisit.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/aquarium/tank/TreasureChest.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"

namespace shoalkin {
namespace {

constexpr float kCallDistance = 500.f;
constexpr float kCloseMargin = 50.f;
constexpr float kPauseSeconds = 2.f;
constexpr std::size_t kPassCount = 5;

const Node* visibleChest() {
    const Aquarium* tank = runState().getAquarium();
    return tank ? tank->chest().visibleNode() : nullptr;
}

}  // namespace

void ChestVisit::beginIfCalled() {
    const Node* chest = visibleChest();
    // A visible chest implies a tank, so the tank needs no null check of its own here.
    if (!chest || !runState().getAquarium()->chest().waitsForFish() || moodsAreHeldBack()) return;
    if (fish_.isLarge() || fish_.haste().getContinuousArrival() != 0) return;
    if (GameMath::fnDistanceOfPointInPoint(chest->position(), fish_.position()) >= kCallDistance) return;
    // The fish must look towards the chest. With the chest at x 300 and the fish at 500, sideOf
    // gives 1, so the picture has to face -1, which is left.
    if (fish_.body().pictureFacing() != -sideOf(*chest)) return;

    tankAccess().fnTreasureBoxConnectFishInit();
    fish_.setMotion(eFISH_MOTION_TREASURE_BOX);
    stage_ = Stage::Notice;
}

bool ChestVisit::step() {
    const Node* chest = visibleChest();
    // Without a chest any stage is treated as Over, which clears the motion and resets the stage.
    // This also keeps the handlers from getting a null chest.
    switch (chest ? stage_ : Stage::Over) {
        case Stage::Notice: notice(*chest); break;
        case Stage::Approach: approach(*chest); break;
        case Stage::Pause:
            fish_.run(fish_.swim().nextStepAfter(kPauseSeconds));
            stage_ = Stage::PlanPasses;
            break;
        case Stage::PlanPasses: planPasses(*chest); break;
        // Nothing to do here: the timer of the startled mark moves the stage on to Pass.
        case Stage::Wonder: break;
        case Stage::Pass: pass(*chest); break;
        default:
            fish_.setMotion(eFISH_MOTION_NONE);
            stage_ = Stage::None;
            return false;
    }
    return true;
}

void ChestVisit::notice(const Node& chest) {
    // Straight above or below the chest there is no side to turn to, so the fish keeps the way it
    // faces.
    const float facing = chest.position().x == fish_.position().x ? fish_.body().getFlipValue() : -sideOf(chest);
    fish_.setActionState(eFISH_ACTION_STATE_REST);
    fish_.run(sequence(rotateTo(fish_.swim().glideSeconds(), runAngle(fish_.position(), chest.position(), facing)),
                       fish_.swim().nextStepAfter(0.f)));
    showMarkThenAdvance(Mark::Curious, 0.f, AfterMark::Step);
}

void ChestVisit::approach(const Node& chest) {
    if (fish_.getActionState() != eFISH_ACTION_STATE_REST) return;
    // With a chest 100 wide at scale 1, a fish less than 150 away swims to the chest itself. From
    // 200 to the right it stops at 100, one chest width short on its own side.
    const bool close = std::abs(chest.position().x - fish_.position().x) < chest.width() * chest.scale() + kCloseMargin;
    fish_.runs().fnRunning(chest.position() + Vec2{close ? 0.f : sideOf(chest) * chest.width(), 0.f});
    fish_.setLocalZ(chest.localZ() + 1);
    stage_ = Stage::Pause;
}

void ChestVisit::planPasses(const Node& chest) {
    showMarkThenAdvance(Mark::Startled, 1.f, AfterMark::Wait);
    const bool above = std::abs(chest.position().x - fish_.position().x) < chest.width();
    float side = above ? fish_.body().getFlipValue() : sideOf(chest);
    passes_.clear();
    while (passes_.size() < kPassCount) {
        // The side flips before each point is added, so the first pass leads across the chest. A
        // fish on the right gets -1, 1, -1, 1, -1.
        side = -side;
        passes_.push_back(chest.position() + chest.contentSize().at(side, 0.5f));
    }
    stage_ = Stage::Wonder;
}

// In front of the chest the first time, then behind and in front by turns.
void ChestVisit::pass(const Node& chest) {
    if (!passes_.empty()) {
        // A full list means the first pass, which keeps the depth set by the approach. With the
        // chest at 10, the five passes run at 11, 9, 11, 9, 11.
        if (passes_.size() < kPassCount) fish_.setLocalZ(chest.localZ() + (chest.localZ() >= fish_.localZ() ? 1 : -1));
        fish_.runs().fnRunning(passes_.front());
        passes_.erase(passes_.begin());
    }
    // Set along with the last run, so the step after it ends the visit.
    if (passes_.empty()) stage_ = Stage::Over;
}

void ChestVisit::showMarkThenAdvance(Mark mark, float wait, AfterMark then) {
    // The mark stands at the front end of the fish: facing 1 gives a share of 1 across its width,
    // and -1 gives 0.
    const float seconds =
        showMark(fish_, mark, fish_.contentSize().at(0.5f + 0.5f * fish_.body().getFlipValue(), 1.f), wait);
    const auto advance = [this, then] {
        fnTreasureBoxConnectStepUpdate();
        if (then == AfterMark::Step) fish_.fnMove();
    };
    // Timed on a child, since every swim step stops the fish's own actions.
    fish_.add<Node>().run(sequence(after(seconds, advance), removeSelf()));
}

// A mark may outlast a visit that was called off.
void ChestVisit::fnTreasureBoxConnectStepUpdate() {
    // Counts up through the enum, so the order of Stage matters: Notice must be followed by
    // Approach, and Wonder by Pass.
    if (stage_ != Stage::None) stage_ = static_cast<Stage>(static_cast<int>(stage_) + 1);
}

float ChestVisit::sideOf(const Node& chest) const {
    return chest.position().x < fish_.position().x ? 1.f : -1.f;
}

}  // namespace shoalkin
