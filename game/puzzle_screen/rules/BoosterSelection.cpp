/*
 * Decides which boosters enter a stage and what they cost. The constructor settles old lessons and
 * clears the stored choice; refresh and tap then keep selected_ in step with the player's flags,
 * and commit turns the outcome into stock changes. A booster being taught takes precedence over a
 * free period, and a free period over the lock.
 */
#include "game/puzzle_screen/rules/BoosterSelection.h"

#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin {

namespace {

constexpr int kLessonGift = 3;
constexpr eGUIDE_KIND kBoosterGuides[] = {eGUIDE_KIND_15, eGUIDE_KIND_16, eGUIDE_KIND_17};

bool isFree(int booster) {
    return userData().fnIsFreeBoosterTime(booster - 1);
}

bool isOwned(int booster) {
    return userData().Is_StartItem(booster - 1);
}

bool isLessonDue(Feature feature, int stage) {
    return stage >= gameData().unlockLevel(feature) && !userData().isLessonDone(feature);
}

}  // namespace

BoosterSelection::BoosterSelection(int stage) : stage_(stage) {
    GameUserData& player = userData();
    for (const Feature feature : {Feature::Booster1, Feature::Booster2, Feature::Booster3, Feature::Present}) {
        // The unlock stage itself is left out, since the lesson is given there: a feature unlocked
        // at 10 is taught at 10 and marked as done from 11 on.
        if (stage > gameData().unlockLevel(feature)) player.finishLesson(feature);
    }
    for (int booster = 1; booster <= kBoosterCount; ++booster) {
        // The first lesson due wins, so of two boosters unlocked at the same stage the lower
        // number is taught.
        if (!teachesBooster() && isLessonDue(boosterFeature(booster), stage)) taught_ = booster;
        player.SaveUserData_IsUsedStartItem(booster, false);
    }
    player.SaveUserData_IsUsedStartItemAds(0);
}

std::optional<eGUIDE_KIND> BoosterSelection::guideDue() const {
    if (teachesBooster()) return kBoosterGuides[taught_ - 1];
    if (isLessonDue(Feature::Present, stage_)) return eGUIDE_KIND_20;
    return std::nullopt;
}

BoosterState BoosterSelection::stateOf(int booster) const {
    using enum BoosterState;
    if (teaches(booster)) return giftShown_ ? Gift : AwaitingGift;
    if (isFree(booster)) return Free;
    return stage_ < gameData().unlockLevel(boosterFeature(booster)) ? Locked : FromStock;
}

BoosterState BoosterSelection::refresh(int booster) {
    using enum BoosterState;
    const BoosterState state = stateOf(booster);
    if (state == Locked || !isOwned(booster)) userData().SaveUserData_IsUsedStartItem(booster, false);
    // Stock follows the stored flag, a shown gift or a free period counts as chosen, and the other
    // two states never do.
    selected_[booster - 1] = state == FromStock ? userData().isBoosterChosen(booster) : state == Gift || state == Free;
    return state;
}

bool BoosterSelection::tap(int booster) {
    const bool toggles = !teaches(booster) && isOwned(booster);
    if (!toggles && !teaches(booster) && !isFree(booster)) return false;
    bool& selected = selected_[booster - 1];
    // Only a toggle can switch off. A taught booster, or a free one that the player has none of,
    // is set to true by each tap.
    selected = !(toggles && selected);
    userData().SaveUserData_IsUsedStartItem(booster, selected);
    return true;
}

std::optional<int> BoosterSelection::pickAutomatically() {
    std::vector<int> candidates;
    for (int booster = 1; booster <= kBoosterCount; ++booster) {
        // Free boosters are passed over, as a pick would gain the player nothing there.
        if (isOwned(booster) && !isFree(booster) && userData().isLessonDone(boosterFeature(booster)))
            candidates.push_back(booster);
    }
    if (candidates.empty()) return std::nullopt;
    const int picked = candidates[GameMath::fnRandom(0, static_cast<int>(candidates.size()) - 1)];
    selected_[picked - 1] = true;
    return picked;
}

// The count is passed as a change: a lesson adds three and takes none for this stage, a free
// booster costs nothing, and a chosen one from stock takes one.
void BoosterSelection::commit() {
    GameUserData& player = userData();
    for (int booster = 1; booster <= kBoosterCount; ++booster) {
        if (teaches(booster)) {
            player.finishLesson(boosterFeature(booster));
            player.SaveUserData_UserStartItemCount(booster, kLessonGift);
        } else if (!isFree(booster)) {
            if (!isSelected(booster)) continue;
            player.SaveUserData_UserStartItemCount(booster, -1);
        }
        player.SaveUserData_IsUsedStartItem(booster, true);
    }
}

}  // namespace shoalkin
