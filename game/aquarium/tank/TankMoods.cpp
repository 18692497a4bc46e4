/*
 * Decides which fish gets which mood, and when. Every tick offers the moods in a fixed order, and
 * a single entry point checks that the aquarium is on show before handing each one to its own
 * chooser. A chooser filters the fish by what they are doing and usually gives the mood to one at
 * random. Since a fish with a mood no longer counts as free, earlier moods in a tick have first
 * claim. Sleep and wishes run on clocks of their own, and a link between the chest and a fish
 * holds back hunger, love and sleep.
 */
#include "game/aquarium/tank/TankMoods.h"

#include <algorithm>

#include "game/aquarium/Chance.h"
#include "game/aquarium/TankEffects.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/aquarium/fish/FishMoods.h"
#include "game/aquarium/fish/FishSwim.h"
#include "game/aquarium/tank/TreasureChest.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin {
namespace {

constexpr float kSleepIntervalSeconds = 90.f;
constexpr int kFeedingIntervalSeconds = 600;
constexpr float kLoveDistance = 100.f;
constexpr float kLoveSeconds = 0.5f;
constexpr std::size_t kMostExcited = 3;

float drawWishInterval() {
    return randomWhole(25, 35);
}

bool isReceptive(const FishBase& fish) {
    // A fish that already shows a bubble takes no new mood, whatever its motion.
    return !fish.getFishBubble() && !moodsAreHeldBack();
}

bool isFree(const FishBase& fish) {
    return isReceptive(fish) && fish.getMotion() == eFISH_MOTION_NONE;
}

// The whale is above all moods but hunger and wishes.
bool isPlayful(const FishBase& fish) {
    return isFree(fish) && !fish.isWhale();
}

bool areMatched(const FishBase& a, const FishBase& b) {
    // Both sizes must differ, so two fish of the same kind and size never match, however close
    // they are.
    return a.getFishData() == b.getFishData() && a.getSizeKind() != b.getSizeKind() &&
           GameMath::fnDistanceOfPointInPoint(a.position(), b.position()) < kLoveDistance;
}

void giveToOne(const std::vector<FishBase*>& candidates, eFISH_MOTION motion) {
    // An empty list is normal here, so callers need not check for one.
    if (!candidates.empty()) pickOne(candidates)->setMotion(motion);
}

bool hasNews() {
    const RunState& run = runState();
    return run.getPuzzleOpenGameInfo() || run.getAquariumOpenDecoData() || run.getAquariumOpenFishData();
}

}  // namespace

TankMoods::TankMoods(const TankResidents& residents, TreasureChest& chest)
    : residents_(residents),
      chest_(chest),
      secondsToSleep_(kSleepIntervalSeconds),
      secondsToWish_(drawWishInterval()) {}

void TankMoods::tick(float dt) {
    if (hasNews()) fnEMotionListSetting(eMOTION_LIST_OPEN_INFO);
    if (chest_.visibleNode() && chest_.waitsForFish()) fnEMotionListSetting(eMOTION_LIST_TREASURE_BOX);
    // The sleep clock also stands still while the link lasts, and goes on from where it stopped.
    if (chest_.getTreasureBoxConnectFish() == TreasureChest::kNoLink) {
        if (!runState().getFeedAction()) fnEMotionListSetting(eMOTION_LIST_HUNGRY);
        fnEMotionListSetting(eMOTION_LIST_LOVE);
        tickSleep(dt);
    }
    tickWish(dt);
}

void TankMoods::tickSleep(float dt) {
    if (secondsToSleep_ > dt) {
        // The clock stops just short of zero. If a fish is asleep at that point, the test is
        // repeated each tick, and the next sleeper is chosen as soon as none sleeps.
        secondsToSleep_ -= dt;
    } else if (residents_.fishIn(eFISH_ACTION_STATE_SLEEP).empty()) {
        fnEMotionListSetting(eMOTION_LIST_SLEEP);
        secondsToSleep_ = kSleepIntervalSeconds;
    }
}

void TankMoods::tickWish(float dt) {
    secondsToWish_ -= dt;
    if (secondsToWish_ > 0.f) return;
    fnEMotionListSetting(eMOTION_LIST_WISH);
    // A new interval is drawn even if nobody could take the wish, so the next try is 25 to 35
    // seconds away.
    secondsToWish_ = drawWishInterval();
}

void TankMoods::fnEMotionListSetting(eMOTION_LIST mood) {
    if (runState().geteGameState() != eGAME_STATE_AQUARIUM) {
        // Away from the aquarium, a request for any mood clears every balloon instead of giving
        // one.
        for (const Ref<FishBase>& fish : residents_.fish) fish->moods().balloon().fnBallonDestroyAction();
        return;
    }
    switch (mood) {
        case eMOTION_LIST_LOVE: return pairLovers();
        case eMOTION_LIST_HUNGRY: return makeOneHungry();
        case eMOTION_LIST_SLEEP: return makeOneSleepy();
        case eMOTION_LIST_WISH: return makeOneWish();
        case eMOTION_LIST_EXCITED: return exciteSome();
        case eMOTION_LIST_OPEN_INFO: return pickMessenger();
        case eMOTION_LIST_TREASURE_BOX:
            if (residents_.fish.count() == 0) chest_.setTreasureBoxConnectFish(TreasureChest::kNoLink);
            return;
        case eMOTION_LIST_NONE: return;
    }
}

// Of the lovers of one kind only the first keeps the mood, so that a pair sends up one stream of hearts.
void TankMoods::pairLovers() {
    const std::vector<FishBase*> lovers = findLovers();
    for (auto first = lovers.begin(); first != lovers.end(); ++first) {
        // A lover whose motion is none by now neither leads its kind nor needs silencing.
        if ((*first)->getMotion() == eFISH_MOTION_NONE) continue;
        for (auto later = first + 1; later != lovers.end(); ++later) {
            FishBase& other = **later;
            if (other.getFishData() != (*first)->getFishData() || other.getMotion() == eFISH_MOTION_NONE) continue;
            other.moods().balloon().fnBallonDestroyAction();
            other.moods().setMotionHeartInitTime(kLoveSeconds);
        }
    }
}

// Those in love already, and those who now come close to a fish of their own kind and another size.
std::vector<FishBase*> TankMoods::findLovers() {
    std::vector<FishBase*> lovers;
    const auto enlist = [&lovers](FishBase& fish) {
        // A fish can be found more than once, for example a large one close to two small ones, but
        // is listed once.
        if (std::ranges::count(lovers, &fish) == 0) lovers.push_back(&fish);
    };
    const auto smite = [&enlist](FishBase& fish) {
        fish.setMotion(eFISH_MOTION_LOVE);
        fish.moods().setMotionHeartInitTime(kLoveSeconds);
        enlist(fish);
    };

    for (auto first = residents_.fish.begin(); first != residents_.fish.end(); ++first) {
        FishBase& fish = **first;
        // A fish already in love has a motion, so it fails the test for playful below and has to
        // be listed here.
        if (isReceptive(fish) && fish.getMotion() == eFISH_MOTION_LOVE) enlist(fish);
        if (!isPlayful(fish)) continue;
        for (auto later = first + 1; later != residents_.fish.end(); ++later) {
            // The later fish must be playful too, so one that was just smitten is not matched
            // again by another.
            if (!areMatched(fish, **later) || !isPlayful(**later)) continue;
            smite(fish);
            smite(**later);
        }
    }
    return lovers;
}

void TankMoods::makeOneHungry() {
    const int secondsToFeeding = userData().fnFoodBtnTimer();
    // A timer from 1 to 600 means the wait for the next feeding is still running, so nobody is
    // hungry yet.
    if (secondsToFeeding >= 1 && secondsToFeeding <= kFeedingIntervalSeconds) return;
    giveToOne(residents_.fish.where(isFree), eFISH_MOTION_HUNGRY);
}

void TankMoods::makeOneSleepy() {
    giveToOne(residents_.fish.where(isPlayful), eFISH_MOTION_SLEEP);
}

void TankMoods::makeOneWish() {
    const auto wishes = [](const Ref<FishBase>& fish) { return fish->getMotion() == eFISH_MOTION_WISH; };
    // At most one wish is handed out at a time; while any fish has one, the draw is skipped.
    if (std::ranges::none_of(residents_.fish, wishes)) giveToOne(residents_.fish.where(isFree), eFISH_MOTION_WISH);
}

void TankMoods::exciteSome() {
    std::vector<FishBase*> chosen = residents_.fish.where(isPlayful);
    // Three or fewer are all taken; the shuffle makes the cut to three a random choice.
    if (chosen.size() > kMostExcited) {
        chosen = shuffled(chosen);
        chosen.resize(kMostExcited);
        for (const Ref<FishBase>& fish : residents_.fish) fish->swim().setMoveLock(false);
    }
    for (FishBase* fish : chosen) {
        fish->setMotion(eFISH_MOTION_EXCITED);
        fish->haste().setContinuousArrival(GameMath::fnRandom(3, 4));
        fish->swim().setMoveLock(false);
    }
}

void TankMoods::pickMessenger() {
    const std::vector<FishBase*> candidates = residents_.fish.where(isPlayful);
    // Every fish must be playful. Once one carries the news it no longer is, so the request
    // repeated each tick does not appoint a second. A single busy fish, or a whale, is enough to
    // hold the news back.
    if (std::ssize(candidates) == residents_.fish.count()) giveToOne(candidates, eFISH_MOTION_OPEN_INFO);
}

}  // namespace shoalkin
