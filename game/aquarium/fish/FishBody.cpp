/*
 * Shows the fish through two skeletons, of which one is visible at a time. A flip reverses the
 * facing at once, plays the turn and starts a timer; when it fires, the swimming picture is
 * mirrored and its loop restarts. A large fish first hurries through a lead-in on the swimming
 * skeleton, while others go straight to the turn. All these timers run on the swimming skeleton,
 * so stopping its actions cancels a turn. Loading must succeed before the skeletons are attached.
 */
#include "game/aquarium/fish/FishBody.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "game/aquarium/Chance.h"
#include "game/aquarium/CreatureAssets.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium/fish/FishHaste.h"
#include "game/core/data/GameData.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr int kTrack = 0;
constexpr float kTurnShare = 0.2f;
constexpr float kLeadInShare = 0.2f;
constexpr float kEyelidSeconds = 0.3f;

Ref<Skeleton> loadSkeleton(const SkeletonFiles& files) {
    return GameImageMgr::fnCreateSpine(files.description, files.atlas);
}

std::string nameOf(eFISH_ANIMATION animation) {
    return GameData::fnGetAquariumFishAnimationName(animation);
}

}  // namespace

bool FishBody::load() {
    const tagAQUARIUMFISHDATA& record = *fish_.getFishData();
    if (record.animations.empty() || nameOf(record.animations.front()).empty()) return false;
    swimming_ = loadSkeleton(fishSwimFiles(record, fish_.getColorKind(), fish_.getSizeKind()));
    if (!swimming_) return false;

    box_ = GameImageMgr::fnSpineSize(swimming_.get());
    // The turn skeleton and the eye are optional and do not affect the result. The eye is added to
    // the swimming skeleton, which must therefore be loaded first.
    fnFishTurnCreate();
    fnFishEyeCreate();
    return true;
}

void FishBody::fnFishTurnCreate() {
    turning_ = loadSkeleton(fishTurnFiles(*fish_.getFishData(), fish_.getColorKind(), fish_.getSizeKind()));
}

void FishBody::fnFishEyeCreate() {
    const tagAQUARIUMFISHDATA& record = *fish_.getFishData();
    const auto* variant = record.cell(fish_.getColorKind(), fish_.getSizeKind());
    eye_ = addImage(*swimming_, fishEyePath(record, fish_.getColorKind(), fish_.getSizeKind()),
                    variant ? variant->eyeOffset : Vec2{});
    startBlinking();
}

void FishBody::attach() {
    // Shifting by the origin of the measured box lines its corner up with the fish's own origin.
    place(fish_, turning_, -box_.origin);
    place(fish_, swimming_, -box_.origin);
    restartSwimLoop();
}

float FishBody::pictureFacing() const {
    return swimming_->scaleX();
}

bool FishBody::needsTurnTo(Vec2 target) const {
    // A negative product means the target lies behind. From x 300 facing right, a target at 100
    // gives -200 and a turn; one straight above gives 0 and none.
    return (target.x - fish_.position().x) * pictureFacing() < 0.f;
}

void FishBody::fnFlipX(float moveSeconds) {
    // In a move of 3 seconds the turn takes 0.6, or 1.2 for a large fish.
    const float seconds = moveSeconds * kTurnShare * (fish_.isLarge() ? 2.f : 1.f);
    facing_ = -facing_;
    ++flipCount_;
    fnChangeAnimation(eFISH_ANIMATION_TURN, seconds);
    // Until this fires the picture keeps the old direction, which playTurn copies for the turn
    // skeleton.
    swimming_->run(after(seconds, [this] { fnTurnEndAnimation(); }));
}

void FishBody::flipAtOnce() {
    facing_ = -facing_;
    swimming_->setScaleX(facing_);
}

void FishBody::finishTurn() {
    // Drops the pending end of the turn, and the lead-in of a large fish, which would otherwise
    // fire later. Their work is then done here at once.
    swimming_->stopAllActions();
    swimming_->setScaleX(facing_);
    // A loop already swimming is left alone, so that it does not jump back to its start.
    if (animation_ != eFISH_ANIMATION_NORMAL) restartSwimLoop();
}

void FishBody::fnTurnEndAnimation() {
    swimming_->setScaleX(facing_);
    restartSwimLoop();
}

void FishBody::calmDown() {
    const Skeleton::Entry* playing = swimming_->currentEntry(kTrack);
    if (!playing || playing->timeScale <= 1.f) return;
    // A pace of 5 drops to 2.5, 1.25 and then 1 over successive calls. While the fish is darting
    // it drops to 1 in one go.
    pace_ = std::max(pace_ / (fish_.isDarting() ? 5.f : 2.f), 1.f);
    restartSwimLoop();
}

void FishBody::fnChangeAnimation(eFISH_ANIMATION animation, float seconds) {
    // A dash overrides whatever pace was set, though not for a large fish.
    if (!fish_.isLarge() && fish_.haste().isDashingIn()) pace_ = FishHaste::kQuickPace;
    if (animation == eFISH_ANIMATION_NORMAL) return playSwim();
    if (!fish_.isLarge()) return playTurn(seconds);
    // A large fish turns only out of its normal loop, so a request during a lead-in or turn does
    // not start a second one.
    if (animation_ == eFISH_ANIMATION_NORMAL) playLeadIn(seconds);
}

void FishBody::playSwim() {
    animation_ = eFISH_ANIMATION_NORMAL;
    // The pace is applied only here, so a change of pace_ shows when the loop next starts.
    if (Skeleton::Entry* loop = swimming_->setAnimation(kTrack, nameOf(animation_), true)) loop->timeScale = pace_;
    swimming_->setVisible(true);
    if (turning_) turning_->setVisible(false);
}

// A large fish hurries through the rest of its stroke before it turns.
void FishBody::playLeadIn(float seconds) {
    animation_ = eFISH_ANIMATION_NORMAL_END;
    if (!turning_) return;

    // Of a turn of 1.2 seconds the lead-in takes 0.24 and leaves 0.96 for playTurn, so both end
    // together with the timer in fnFlipX.
    const float leadSeconds = kLeadInShare * seconds;
    const float duration = swimming_->animationDuration(nameOf(animation_));
    if (swimming_->addAnimation(kTrack, nameOf(animation_), false)) {
        // Speeds up the loop now playing, not the animation just queued behind it.
        swimming_->currentEntry(kTrack)->timeScale = duration / leadSeconds;
    }
    logInfo("### from swimming to turn info timescale = %f, animation duration = %f, animation time %f ###",
            duration / leadSeconds, duration, leadSeconds);
    swimming_->run(after(leadSeconds, [this, rest = seconds - leadSeconds] { fnLargeFishChangeAnimation(rest); }));
}

void FishBody::playTurn(float seconds) {
    animation_ = eFISH_ANIMATION_TURN;
    swimming_->setVisible(false);
    if (!turning_) return;
    if (Skeleton::Entry* turn = turning_->setAnimation(kTrack, nameOf(animation_), false)) {
        // Fits the animation into the time given: 2 seconds of it in 0.5 play at 4 times the
        // speed. `seconds` must be above zero.
        turn->timeScale = turn->duration / seconds;
    }
    turning_->setScale(swimming_->scaleX(), swimming_->scaleY());
    turning_->setVisible(true);
}

void FishBody::closeEye() {
    if (!eye_) return;
    // The blinking loop has to stop first, or it would open the eye again.
    eye_->stopAllActions();
    eye_->run(scaleTo(kEyelidSeconds, 1.f, 0.2f));
}

void FishBody::startBlinking() {
    if (!eye_) return;
    eye_->stopAllActions();
    eye_->setScale(1.f);
    // The random part is drawn once, when the loop is built, so a fish keeps the same interval
    // until its blinking restarts.
    eye_->run(forever(sequence(delay(3.f + randomHundredths(0, 200)), scaleTo(kEyelidSeconds, 1.f, 0.f),
                               scaleTo(kEyelidSeconds, 1.f))));
}

}  // namespace shoalkin
