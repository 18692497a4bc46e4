/*
 * Turns the back key and outside touches into one answer from the top popup's traits, then carries
 * it out: dismissTop settles what the answer means at this moment, and closeTop closes in a fixed
 * order. Code that closes a popup by its number goes through fnClosePopup instead, where
 * onDismissed is not called. Both ways normally finish by refreshing the z-order and restoring
 * hidden popups. Ad readiness, curtains and coin landings are passed to popups found among the
 * child nodes, while the tick looks popups up by number.
 */
#include "game/ui/GamePopupMgr.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/popup/DismissalEffects.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

namespace {

constexpr int kPopupSheetCount = 5;
constexpr int kSignInRefreshTicks = 5;
constexpr float kFeedButtonDelay = 0.5f;

// Starts from the last seen index, so the result is null when no event is newer. With 4 as the
// last seen and events 3, 6 and 5, only 6 passes: 3 is not above 4, and 5 is not above 6.
const tagEVENTINFO* newestUnseenEvent() {
    const tagEVENTINFO* newest = nullptr;
    const int lastSeen = userData().getCurrentEventIndex();
    for (const tagEVENTINFO* event : gameData().fnGetCurrentEventInfo()) {
        if (event->index > (newest ? newest->index : lastSeen)) newest = event;
    }
    return newest;
}

void greetTankOnFirstVisit() {
    if (runState().getAppStart()) return;
    tankAccess().fnEMotionListSetting(eMOTION_LIST_EXCITED);
    runState().setAppStart(true);
}

// Relies on the order of the enum: a state added between the title and the congrats state is let
// in too, unless it is excluded by name as the puzzle is.
bool showsSignInChanges(eGAME_STATE state) {
    return state >= eGAME_STATE_TITLE && state <= eGAME_STATE_CONGRATS && state != eGAME_STATE_PUZZLE;
}

}  // namespace

void GamePopupMgr::onSingletonCreated() {
    for (int sheet = 1; sheet <= kPopupSheetCount; ++sheet) {
        GameImageMgr::fnImageFileReadPlist(stringf("img/popup/plist/popup_%02d.plist", sheet));
    }
    gameRoot().rootNode().addChild(this, root_z::kPopups);
}

void GamePopupMgr::fnClosePopup(ePOPUP_NUMBER number) {
    if (openPopups().empty()) return;
    // A number that is not open skips the closing but still reaches the two steps at the end.
    if (fnPopupOpenCheckAtIndex(number)) {
        if (number == ePOPUP_NUMBER_LANGUAGE_CHANGE) skipCloseAnimation(number);
        hideLowest(number);
        if (number == ePOPUP_NUMBER_LANGUAGE_CHANGE || number == ePOPUP_NUMBER_GOOGLE_PLAY) fnOptionPopupView();
        if (number == ePOPUP_NUMBER_ROULETTE) {
            // With an unseen event, its popup follows the roulette at once, and the early return
            // skips the two steps below.
            if (const tagEVENTINFO* event = newestUnseenEvent()) return fnGamePopupEventInfo(event);
        }
    }
    fnZOrderValue();
    restoreHiddenPopups();
}

void GamePopupMgr::fnAllClosePopup() {
    logInfo("### all close popup count = %d ###", static_cast<int>(openPopups().size()));
    // Ends only because hideLowest takes the number out of the open list. The number is copied
    // first, since the front changes with the hide.
    while (!openPopups().empty()) {
        const ePOPUP_NUMBER number = openPopups().front();
        hideLowest(number);
        // Closing the attendance popup has two follow-ups of its own, which are not run for the
        // other kinds.
        if (number != ePOPUP_NUMBER_ATTENDANCE) continue;
        fnQuestGuideDelayStart();
        greetTankOnFirstVisit();
    }
    restoreHiddenPopups();
}

bool GamePopupMgr::fnBackKey() {
    if (guides().isGuide() || guides().getGuideIndex() == kIdleHintGuide || openPopups().empty()) return false;
    dismissTop(traitsOf(fnGetTopPopupKind()).backKey);
    // The key counts as used even when the answer was to stay, so the caller must not act on it as
    // well.
    return true;
}

void GamePopupMgr::fnOutSideTocuhClose(Vec2 location) {
    if (openPopups().empty()) return;
    const GamePopupBase* top = find(fnGetTopPopupKind());
    const bool outside = top && !top->fnGetPopupRect().contains(location);
    // A touch inside, or a top popup that cannot be found, becomes Stay, which closes nothing but
    // still refreshes the z-order.
    dismissTop(outside ? traitsOf(fnGetTopPopupKind()).outsideTouch : Dismissal::Stay);
}

// The tutorial check comes first and ends the call outright. Inside a level, the two answers that
// depend on it are then replaced: CloseOrPressInLevel becomes PressOwnButton and
// CloseOrStayInLevel becomes Stay. Outside a level both go on to closeTop unchanged.
void GamePopupMgr::dismissTop(Dismissal answer) {
    using enum Dismissal;
    if ((answer == CloseAfterTutorial || answer == CloseWithListAfterTutorial) && !tutorial().isFinished()) return;
    if (runState().fnIsPuzzleGame()) {
        if (answer == CloseOrPressInLevel) answer = PressOwnButton;
        if (answer == CloseOrStayInLevel) answer = Stay;
    }
    if (answer != Stay && answer != PressOwnButton) return closeTop(answer);

    GamePopupBase* top = find(fnGetTopPopupKind());
    if (top && answer == PressOwnButton) top->pressOwnButton();
    fnZOrderValue();
}

void GamePopupMgr::closeTop(Dismissal answer) {
    using enum Dismissal;
    const ePOPUP_NUMBER number = fnGetTopPopupKind();
    // Holds a reference, because the popup is still asked for getFromInfo after it has been
    // hidden.
    const Ref<GamePopupBase> top = find(number);

    if (answer == ReturnToOptions) skipCloseAnimation(number);
    if (answer == CloseAndShowArrow) showTutorialArrowSoon();
    // Needs the popup's OK button, so it runs before the hide, as does the popup's own
    // onDismissed.
    if (answer == CloseAndOpenChest) openChestOrFlyCoins(top ? top->getOKBtn() : nullptr);
    if (answer == CloseOrPressInLevel || answer == CloseOrStayInLevel) guides().dropLeftOverEntrance();
    if (top) top->onDismissed();

    hideTop();

    const bool closesList = answer == CloseWithList || answer == CloseWithListAfterTutorial;
    if (closesList && top && top->getFromInfo()) fnClosePopup(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    // The options open only after the hide, which would otherwise find them on top and take them
    // away.
    if (answer == ReturnToOptions) fnOptionPopupView();
    if (answer == CloseAndRestoreHud) slidePuzzleHudBackIn();
    fnZOrderValue();
    restoreHiddenPopups();
}

void GamePopupMgr::skipCloseAnimation(ePOPUP_NUMBER number) {
    if (GamePopupBase* popup = find(number)) popup->setCloseNoAction(true);
}

void GamePopupMgr::fnTick(float dt) {
    tickSignInRefresh();
    for (const ePOPUP_NUMBER number : tickedPopups()) {
        // Looked up afresh for each number, so a popup that an earlier one's tick has hidden is
        // passed over.
        if (GamePopupBase* popup = findVisible(number)) popup->fnTick(dt);
    }
}

void GamePopupMgr::fnCurtainUse(bool hide) {
    for (const Ref<GamePopupBase>& popup : builtPopups()) {
        if (popup->isVisible() && traitsOf(popup->getPopupNumber()).followsCurtainSwitch)
            popup->fnCurtainVisible(!hide);
    }
}

void GamePopupMgr::fnADSBtnEnable(bool adReady) {
    for (const Ref<GamePopupBase>& popup : builtPopups()) {
        if (popup->isVisible() && traitsOf(popup->getPopupNumber()).followsAdReadiness) popup->fnADSActivity(adReady);
    }
}

// Close skips the reward call, RewardAndStay skips the closing, and any other value does both,
// with the reward first while the popup is still open.
void GamePopupMgr::fnCompleteWatchRewardADS(ePOPUP_NUMBER asker) {
    const AdCompletion completion = traitsOf(asker).adCompletion;
    GamePopupBase* popup = find(asker);
    if (popup && completion != AdCompletion::Close) popup->fnCompleteWatchRewardADS();
    if (completion != AdCompletion::RewardAndStay) fnClosePopup(asker);
}

void GamePopupMgr::fnUpdateCointAction() {
    for (const Ref<GamePopupBase>& popup : builtPopups()) popup->fnUpdateCointAction();
}

void GamePopupMgr::fnGamePopupGooglePlayUpdateCount() {
    // A further request while one is waiting starts the count again, so several changes in a row
    // lead to one refresh.
    if (showsSignInChanges(runState().geteGameState())) ticksToSignInRefresh_ = kSignInRefreshTicks;
}

void GamePopupMgr::tickSignInRefresh() {
    // The count is lowered before the test: from 5, five ticks leave 4, 3, 2, 1 and 0, and the
    // sixth reaches -1 and refreshes.
    if (!ticksToSignInRefresh_ || --*ticksToSignInRefresh_ >= 0) return;
    // Cleared before the refresh, so that a request made during it would not be lost.
    ticksToSignInRefresh_.reset();
    fnGamePopupGooglePlayUpdate();
}

void GamePopupMgr::fnGamePopupGooglePlayUpdate() {
    logInfo("### fnGamePopupGooglePlayUpdate 1 ###");
    // If the options are not visible by now, the refresh is dropped and not kept for later.
    if (GamePopupBase* options = findVisible(ePOPUP_NUMBER_OPTION)) {
        logInfo("### fnGamePopupGooglePlayUpdate 2 ###");
        options->fnFill();
    }
    logInfo("### fnGamePopupGooglePlayUpdate 3 ###");
}

void GamePopupMgr::fnQuestGuideDelayStart() {
    uiMgr().fnFeedVisible(false);
    run(after(kFeedButtonDelay, [] { uiMgr().fnFeedVisible(true); }));
}

Vec2 GamePopupMgr::fnGetFishPosition() {
    return screenPoint(kDesignSize.centre());
}

GamePopupBase* GamePopupMgr::findVisible(ePOPUP_NUMBER number) const {
    GamePopupBase* popup = find(number);
    return popup && popup->isVisible() ? popup : nullptr;
}

// The list holds its own references, so a callback may add or remove popups while the caller is
// still looping. Children of other types are left out.
std::vector<Ref<GamePopupBase>> GamePopupMgr::builtPopups() const {
    std::vector<Ref<GamePopupBase>> built;
    for (const Ref<Node>& child : children()) {
        if (auto* popup = dynamic_cast<GamePopupBase*>(child.get())) built.emplace_back(popup);
    }
    return built;
}

}  // namespace shoalkin
