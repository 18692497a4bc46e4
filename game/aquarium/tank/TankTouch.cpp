/*
 * Answers a finger in the tank in three steps that share one pick. The start of a touch looks for
 * a fish, then for a decoration, and failing both turns to bubbles; the move drags the decoration
 * or carries the bubble source along; the end saves decoration positions, answers a tap or knocks
 * on the glass. What the start leaves in fish_, deco_ and releasedFish_ decides what the end does,
 * so the steps have to come in that order. The two tick methods let go of picks and stop bubbles
 * when a popup covers the tank.
 */
#include "game/aquarium/tank/TankTouch.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/aquarium/Aquarium.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/FishBody.h"
#include "game/aquarium/fish/FishMoods.h"
#include "game/aquarium/fish/FishRuns.h"
#include "game/aquarium/fish/SwimPlanner.h"
#include "game/aquarium/tank/TankFloor.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

// fishNear tests for strictly less than this, so a fish 129 away is startled and one 130 away is
// not. The same radius keeps a bubble stream from starting beside a fish.
constexpr float kStartleDistance = 130.f;
// A drag counts from exactly this distance on. Shorter moves still shift the decoration and are
// saved, but end as a tap.
constexpr float kDragDistance = 30.f;

// Every touch dismisses a guide, also one that is meant for the HUD's top bar.
bool reachesTank(const Touch& touch) {
    guides().fnNotGuideTouch();
    return !uiMgr().fnTouchTopManuBarCheck(touch);
}

// Of several with the same height the one listed first wins, as max_element keeps the first of
// equals. An empty list gives null.
template <class Creature>
Creature* topmost(const std::vector<Creature*>& creatures) {
    const auto found = std::ranges::max_element(creatures, {}, &Node::localZ);
    return found == creatures.end() ? nullptr : *found;
}

// The way out is planned before the motion is looked at, so a sleeping fish with no refuge does
// not stir either.
void startle(FishBase& fish, Size tank, Vec2 knock) {
    const std::optional<Vec2> refuge = planFlight(homeBox(tank, fish.isLarge()), fish.position(), knock);
    if (!refuge) return;
    logInfo("### fish run rotate %f ###", GameMath::fnDegreeOfPointInPoint(fish.position(), *refuge));
    fish.getMotion() == eFISH_MOTION_SLEEP ? fish.moods().fnExclamationMark() : fish.runs().fnRunning(*refuge);
}

}  // namespace

FishBase* TankTouch::fnFindFishAtTouch(const Touch& touch) const {
    FishBase* fish = topmost(residents_.fish.where([&touch](const FishBase& one) {
        return one.getActionState() != eFISH_ACTION_STATE_ARRIVE && !one.isSold() &&
               one.containsWorldPoint(touch.location);
    }));
    if (!fish) {
        logInfo("### aquarium fnFindFishAtTouch null ###");
        return nullptr;
    }
    // Only the topmost fish is tested here, so one that is turning hides those beneath it instead
    // of passing the touch on. A selected fish is still found while it turns.
    const bool turning = fish->body().getFishAnimation() != eFISH_ANIMATION_NORMAL;
    return turning && fish->getActionState() != eFISH_ACTION_STATE_SELECTED ? nullptr : fish;
}

DecoBase* TankTouch::fnFindDecoAtTouch(const Touch& touch) const {
    return topmost(residents_.decos.where([&touch](const DecoBase& deco) {
        return !deco.isArriving() && !deco.isSold() && deco.hitBox().contains(deco.parent()->toLocal(touch.location));
    }));
}

void TankTouch::began(const Touch& touch) {
    if (!reachesTank(touch)) return;
    FishBase* fish = fnFindFishAtTouch(touch);
    // This has to be settled before fish_ is overwritten below, since releaseFish acts on the fish
    // picked earlier.
    releasedFish_ = fish_ && fish_ != fish && tutorial().isFinished();
    if (releasedFish_) releaseFish();
    if (deco_) deco_->fnUIVIsible(false);

    fish_ = fish;
    deco_ = fish ? nullptr : fnFindDecoAtTouch(touch);
    if (deco_) {
        deco_->fnSetBeforeTouchPos(touch);
        dragStart_ = deco_->position();
        dragged_ = false;
    } else if (!fish_) {
        toggleBubbleStream(touch);
    }
}

void TankTouch::releaseFish() {
    fish_->fnMove();
    fish_->fnUIVIsible(false);
    forgetFish();
}

void TankTouch::toggleBubbleStream(const Touch& touch) {
    if (!tank_.floor()) return;
    const Vec2 point = tank_.floor().node()->toLocal(touch.location);
    if (fishNear(point).empty()) bubbleSource_ = bubbleSource_ ? std::nullopt : std::optional(point);
}

void TankTouch::moved(const Touch& touch) {
    if (!reachesTank(touch)) return;
    if (deco_) {
        deco_->fnMove(touch, tank_.getThemeInfo());
        if (GameMath::fnDistanceOfPointInPoint(dragStart_, deco_->position()) >= kDragDistance) dragged_ = true;
    }
    if (bubbleSource_) bubbleSource_ = tank_.floor().node()->toLocal(touch.location);
}

void TankTouch::ended(const Touch& touch) {
    // Comes before the check for the top bar, so that the bubbles stop even when the finger lifts
    // over the HUD.
    bubbleSource_.reset();
    if (!reachesTank(touch)) return;
    if (deco_) {
        saveDecoPositions();
    } else if (!fish_ && !releasedFish_) {
        knock(touch);
    }
    if (fish_ && !answerTapOnFish()) return;

    // A dragged decoration is let go once saved, so neither its buttons nor its own action follow.
    if (dragged_) forgetDeco();
    if (!deco_) return;
    deco_->fnUIVIsible(true);
    deco_->fnTouchObjectAction();
}

void TankTouch::saveDecoPositions() const {
    std::vector<Vec2> positions;
    // The record takes the positions of one kind and colour as a whole: with three alike in the
    // tank, moving one writes all three, in roster order.
    for (const DecoBase* like : residents_.decosLike(*deco_)) positions.push_back(like->restingPosition());
    deco_->getDecoData()->fnDecoPositionUpdate(deco_->getColorKind(), userData().getAquariumTheme(), positions);
    userData().fnAquariumDecoSave();
}

bool TankTouch::answerTapOnFish() {
    switch (fish_->getMotion()) {
        case eFISH_MOTION_EXCITED:
        // Fish in these two motions are let go without being selected, and the tap counts as
        // answered.
        case eFISH_MOTION_TREASURE_BOX: forgetFish(); return true;
        case eFISH_MOTION_SLEEP: fish_->moods().fnExclamationMark(); return true;
        default:
            if (fish_->getActionState() == eFISH_ACTION_STATE_SELECTED) return true;
            if (!tutorial().isFinished()) return false;
            select(*fish_);
            return true;
    }
}

void TankTouch::select(FishBase& fish) const {
    for (const Ref<FishBase>& other : residents_.fish) other->fnUIVIsible(false);
    logInfo("### aquarium touch fish ui open ###");
    // A feeding ends only once something is eaten, and this may be its only guest.
    fish.runs().eatFood();
    fish.fnUIVIsible(true);
    // The fish counts as selected only if its buttons really opened.
    if (fish.fnGetUIVisible()) fish.setActionState(eFISH_ACTION_STATE_SELECTED);
    fish.fnSpecificPoint(fish.parent()->toLocal(GamePopupMgr::fnGetFishPosition()));
}

void TankTouch::knock(const Touch& touch) const {
    const Node* floor = tank_.floor().node();
    if (!floor) return;
    const Vec2 point = floor->toLocal(touch.location);
    logInfo("### fnFeeding gettoPos x = %f, y = %f ###", point.x, point.y);
    if (!floor->containsWorldPoint(touch.location)) return;

    playTankSound("sound/Knocking");
    for (FishBase* fish : fishNear(point)) {
        if (fish->getMotion() != eFISH_MOTION_TREASURE_BOX) startle(*fish, floor->contentSize(), point);
    }
}

std::vector<FishBase*> TankTouch::fishNear(Vec2 point) const {
    return residents_.fish.where([point](const FishBase& fish) {
        return fish.getActionState() != eFISH_ACTION_STATE_ARRIVE &&
               GameMath::fnDistanceOfPointInPoint(fish.position(), point) < kStartleDistance;
    });
}

void TankTouch::tickPicked() {
    const bool covered = popups().fnPopupOpenCheck();
    if (fish_) {
        const eFISH_ACTION_STATE state = fish_->getActionState();
        const bool forSale = popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_SELL_CREATURE);
        // Behind the sale popup the fish stays picked: this branch is passed over and the next one
        // merely hides its buttons. Under another popup a selected fish is let go altogether.
        if (covered && state == eFISH_ACTION_STATE_SELECTED && !forSale) {
            releaseFish();
        } else if (covered || state == eFISH_ACTION_STATE_FEED) {
            fish_->fnUIVIsible(false);
        }
    }
    if (deco_ && covered) {
        deco_->fnUIVIsible(false);
        forgetDeco();
    }
}

void TankTouch::tickBubbleStream() {
    if (popups().fnPopupOpenCheck()) bubbleSource_.reset();
    if (bubbleSource_) releaseBubble(tank_.floor().node(), *bubbleSource_);
}

}  // namespace shoalkin
