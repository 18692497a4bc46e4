/*
 * Brings the player into the aquarium. The visit goes into the player's data first, then the tank
 * and HUD are put up, and the greeting comes last. For the greeting, facts are gathered from the
 * managers, `chooseOffer` picks from those facts, and `present` carries the pick out. After a won
 * level, two of the picks wait as tagged actions on the root node.
 */
#include "game/core/app/AquariumEntry.h"

#include "engine/actions/Actions.h"
#include "game/aquarium/Aquarium.h"
#include "game/core/app/AquariumOffer.h"
#include "game/core/app/Screens.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/tutorial/GameGuideMgr.h"
#include "game/tutorial/GameTutorialMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/AquariumHud.h"

namespace shoalkin {
namespace {

// Switches the music off for a player who wants none, and updates the counters that depend on a
// visit.
void recordVisit(eGAME_STATE previous) {
    GameUserData& player = userData();
    if (!player.isMusicOn()) GameSound::getShareGameSound().fnBGMStop();
    player.SetAquaSound();
    player.fnGoHomeCountUpgrade();
    runState().setAchievementUpdateCheck(true);
    player.fnSetLastFeedTimer();
    // Arriving from `eGAME_STATE_LOCAL_PUSH` is a visit too, but it does not count as a comeback.
    if (previous != eGAME_STATE_LOCAL_PUSH) player.fnAquariumComeBackCount();
}

// Later gifts fall due with the daily reset; the very first does not wait for the next day.
void markFirstAttendanceDue() {
    GameUserData& player = userData();
    // The flag raised here is what `gatherFacts` reads as `attendanceDue`, so this has to run
    // before the facts are taken.
    if (player.getAttenceGift() == 0 && player.fnGetGameClearCount(eGAME_NAME_PUZZLE) >= Attendance::kClearsNeeded)
        player.setAttence(true);
}

// Takes a snapshot, so that the choice itself touches no manager and rests on a single moment.
AquariumOfferFacts gatherFacts() {
    GameUserData& player = userData();
    const GameGuideMgr& guide = GameGuideMgr::getShareGameGuideMgr();
    return {
        .clears = player.fnGetGameClearCount(eGAME_NAME_PUZZLE),
        .attendanceDue = player.getAttence(),
        .popupOpen = popups().fnPopupOpenCheck(),
        .secondFishOpen = gameData().fnFindAquariumFishDataAtSortIndexAndOpen(2, /*includeLocked=*/false) != nullptr,
        .creatureListGuideSeen = guide.hasSeen(kCreatureListGuide),
        .firstRouletteGuideSeen = guide.hasSeen(kFirstRouletteGuide),
        .rouletteGoalGuideSeen = guide.hasSeen(kRouletteGoalGuide),
        .firstSpinWaiting = !player.getisGetFirstRouletteReward() && player.isGoalRouletteGoal(),
        .starterPackageTaken = player.getFirstPackageBuyCheck(),
        .starterPackageShowings = player.getFIrstPackageShowCount(),
        .starterPackageState = player.fnFirstPackageState(),
    };
}

// After a win the level's rewards fly to their counters first.
void onceRewardsHaveLanded(int tag, void (*open)()) {
    // Without a win nothing is flying, so the window opens within this call. After one, the tag
    // lets `GameBase::abandonScreens` stop the wait.
    if (!runState().getIsResultSuccess()) return open();
    gameRoot().rootNode().run(after(runState().getWaitResultJewAction(), open), tag);
}

void openAttendance() {
    popups().fnGamePopupAttendance();
}

// The HUD is looked up when the offer opens, not when it is chosen, because a wait may lie between
// the two. Without a HUD nothing is shown.
void openStarterPackage() {
    if (AquariumHud* hud = uiMgr().getGameAquariumUI()) hud->fnFirstPackageTutorial();
}

void present(AquariumOffer offer) {
    switch (offer) {
        case AquariumOffer::None: return;
        case AquariumOffer::Attendance: return onceRewardsHaveLanded(kDelayedAttendanceTag, openAttendance);
        case AquariumOffer::CreatureListGuide: return guides().fnGuideSetting(kCreatureListGuide);
        case AquariumOffer::FirstRouletteGuide:
            userData().fnRouletteFirstOpenUpdate();
            return guides().fnGuideSetting(kFirstRouletteGuide);
        case AquariumOffer::RouletteGoalGuide: return guides().fnGuideSetting(kRouletteGoalGuide);
        case AquariumOffer::StarterPackage: return onceRewardsHaveLanded(kDelayedStarterOfferTag, openStarterPackage);
    }
}

// Resuming the tutorial may finish it, and the player is then greeted like any other.
void greetPlayer() {
    GameTutorialMgr& lesson = GameTutorialMgr::getShareGameTutorialMgr();
    // A tick of zero seconds moves a tutorial that has no current step along at once, without
    // waiting for the next frame. The finished flag is asked again below because this tick may
    // change it.
    if (!lesson.isFinished() && lesson.getTutorialNum() == eTUTORIAL_NUM_NONE) lesson.fnTutorialTick(0.f);
    if (!lesson.isFinished()) return;

    markFirstAttendanceDue();
    present(chooseOffer(gatherFacts()));
}

}  // namespace

// The order counts: the HUD must be up before the greeting, as the starter package opens through
// it.
void enterAquarium(Screens& screens, eGAME_STATE previous) {
    if (Aquarium* tank = runState().getAquarium()) tank->showAllCreatures();
    recordVisit(previous);

    screens.showTank();
    runState().setFeedAction(false);
    uiMgr().fnGameAquariumUIVIew(true);
    greetPlayer();

    uiMgr().setComeBackAquarium(0);
    runState().setFromTItle(false);
}

}  // namespace shoalkin
