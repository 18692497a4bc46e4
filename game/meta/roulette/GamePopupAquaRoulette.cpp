/*
 * Invites the player to go on and names the stage of the next roulette spin, worked out from the
 * stored roulette count. The ok button closes the popup and then offers the next stage.
 */
#include "game/meta/roulette/GamePopupAquaRoulette.h"

#include "game/core/data/Saturate.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/FirstShowings.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/NextStage.h"
#include "game/ui/GameLabelMgr.h"

namespace shoalkin {
namespace {

constexpr int kStagesBeforeGauge = 3;
constexpr int kFirstGoal = 3;
constexpr int kLastNearGoal = 28;
constexpr int kNearSpacing = 5;
constexpr int kFarSpacing = 10;

// Gives the first goal above the count: 3, then every 5 up to 28, then every 10. A count of 10
// gives 10 + 5 - 2 = 13, and one already on a goal moves on, 28 to 38.
int nextGoal(int count) {
    if (count < kFirstGoal) return kFirstGoal;
    if (count < kLastNearGoal) return count + kNearSpacing - (count - kFirstGoal) % kNearSpacing;
    return saturatedSum(count, kFarSpacing - (count - kLastNearGoal) % kFarSpacing);
}

}  // namespace

int GamePopupAquaRoulette::nextSpinStage(int rouletteCount) {
    // Goals count from after the first three stages, so a count of 0 names stage 6.
    return saturatedSum(nextGoal(rouletteCount), kStagesBeforeGauge);
}

void GamePopupAquaRoulette::fnInit() {
    const bool japanese = GameLabelMgr::fnCheckSameLanguage("ja");
    buildNotice({.title = text_id::kRouletteTitle,
                 .picture = "img_roulette.png",
                 .message = text_id::kRouletteInvitation,
                 .caption = text_id::kPlay,
                 .messageSize = japanese ? 23.f : 30.f,
                 .okRule = {.noGuide = true}});

    const std::string goalText = textOf(text_id::kNextSpinAtStage, nextSpinStage(userData().getRouletteCount()));
    if (Label* goal = addPictureCaption(goalText, japanese ? 17.f : 20.f)) {
        // Raises the caption from where addPictureCaption put it; the lift is taken only if there
        // is a caption.
        goal->setPositionY(goal->position().y + FirstShowings::takeRouletteGoalLift());
    }
}

void GamePopupAquaRoulette::CBOkBtn() {
    close();
    offerNextStage();
}

}  // namespace shoalkin
