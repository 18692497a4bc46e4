/*
 * Answers the board's questions and carries out its requests by passing them on to the game's
 * shared services. It keeps nothing itself: progress, hearts and items live in the user data,
 * short-lived flags in the run state, and mission displays in the HUD. The HUD is looked up afresh
 * for each request and may be null, in which case a request is dropped or a question gets a
 * neutral answer. An attempt goes through beginAttempt, loadStage and showTargets, and ends in the
 * calls for the result or the failure.
 */
#include "game/board/stage/StageHost.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/board/map/CMapParser.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameRoot.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr int kItemsPerGift = 3;

// For items 1 to 3.
constexpr eGUIDE_KIND kAimingGuides[] = {eGUIDE_KIND_06, eGUIDE_KIND_10, eGUIDE_KIND_14};
constexpr const char* kItemIcons[] = {"play_item_icon.png", "play_item_icon_2.png", "play_item_icon_3.png"};

CMapParser& maps() {
    return CMapParser::getShareMapParser();
}

// May return null, so each use tests it first.
PuzzleHud* hud() {
    return uiMgr().getGamePlayUI();
}

void setHudMode(ePLAY_UI_MODE mode) {
    if (hud()) hud()->setting_Mode(mode);
}

void putAwayItemAndOptions() {
    if (OptionPanel* options = uiMgr().getUIOptions()) options->setShow_InGameOptionUI(false);
    if (hud()) hud()->setting_ItemUse(0);
}

// A player who is past the stage of a lesson is not taught it any more.
void skipOutgrownLessons(int stage) {
    for (Feature feature : {Feature::Gauge, Feature::Item1, Feature::Item2, Feature::Item3}) {
        // Strictly greater, so the lesson is still given on the stage that unlocks the feature.
        // With an unlock level of 12, stage 12 teaches it and stage 13 marks it as finished.
        if (stage > gameData().unlockLevel(feature)) userData().finishLesson(feature);
    }
}

void spendHeart() {
    GameUserData& user = userData();
    // Whether the start was free is stored either way, so that a value from an earlier attempt
    // does not linger.
    runState().setFreeStart(user.fnIsFreeHeartTime());
    if (runState().getFreeStart()) return;
    // The time is set only when the count is full before the heart is taken. With hearts already
    // missing, the earlier time stays as it was.
    if (user.fnUpdate_HeartCount() == Hearts::kFull) user.fnSet_LastTimeToMinusHeart();
    // Holds the count from before the loss: with three hearts, 3 is stored and 2 remain.
    runState().setPreHeartCount(user.getHeartCnt());
    user.fnAdd_HeartCount(-1);
    user.fnUpdate_HeartCount();
}

// Every value that the analytics are sent names its stage first.
std::string ofStage(int stage, int value) {
    // Stage 12 with the value 100 gives "12_100".
    return stringf("%d_%d", stage, value);
}

std::string firstOrRenewal(int stage) {
    // Stage 7 gives "7_0" while it has no clear data and "7_100" once it has some.
    return ofStage(stage, userData().getMapClearData_at_MapIndex(stage) != 0 ? 100 : 0);
}

}  // namespace

const MapDataLight* StageHost::header() const {
    return maps().MapDataHeader();
}

const MapData* StageHost::area(int index) const {
    return maps().getMapData(index);
}

void StageHost::setBusy(PlayAction action, bool busy) {
    // The two tests look crossed but cover three cases: Turn sets flag 1 alone, Falling sets flag
    // 0 alone, and any other action sets both.
    if (action != PlayAction::Turn) runState().setPlayActionFlag(0, busy);
    if (action != PlayAction::Falling) runState().setPlayActionFlag(1, busy);
}

float StageHost::collect(const HudFlight& flight) {
    // Counts on the mission targets having consecutive numbers: slot 0 is the first mission, slot
    // 2 the third.
    const auto slot = static_cast<ePLAY_UI_FLY_TARGET>(ePLAY_UI_FLY_TARGET_MISSION_1 + flight.slot);
    GameUIMgr& ui = uiMgr();
    // The tinted icon, the statue and the butterfly pass the flight's delay on; the plain icon and
    // the drop object do not use it.
    switch (flight.style) {
        case HudFlight::Style::Icon: return ui.Make_Get_Action(flight.image, flight.from, slot, 1);
        case HudFlight::Style::TintedIcon:
            return ui.Make_Get_Action(flight.image, flight.tint, flight.from, slot, 1, flight.delay);
        case HudFlight::Style::DropObject: return ui.Make_Get_Action_Drop(flight.image, flight.from, slot, 1);
        case HudFlight::Style::Statue:
            return ui.Make_Get_Statue_Action(flight.image, flight.from, slot, 1, flight.delay);
        case HudFlight::Style::Butterfly: return ui.Make_Get_Butterfly_Action(flight.from, slot, flight.delay);
    }
    // Reached only by a style outside the cases above.
    return 0.f;
}

std::optional<Vec2> StageHost::missionIconPosition(int type) const {
    // Empty when there is no map header or when the stage has no mission of this type; both end in
    // no position.
    const auto slot = header() ? header()->lastSlotOf(type) : std::nullopt;
    if (!slot || !hud()) return std::nullopt;
    return hud()->getUIPosition(static_cast<ePLAY_UI_POSITION>(ePLAY_UI_POSITION_MISSION_1 + *slot));
}

void StageHost::missionIconReached(int type, Node& flownIcon) {
    const auto slot = header() ? header()->lastSlotOf(type) : std::nullopt;
    if (slot && hud()) hud()->Effect_ActionImage2(&flownIcon, hud()->missionIcon(*slot));
}

void StageHost::missionChanged(int type) {
    if (hud()) hud()->Update_MissionCount2(type);
}

void StageHost::recountMissions() {
    if (hud()) hud()->Update_MissionCount();
}

void StageHost::feedGauge(Vec2 from) {
    if (hud()) uiMgr().Make_GetAction_Icon("", from, hud()->getUIPosition(ePLAY_UI_POSITION_GAUGE_FILL), 1);
}

int StageHost::nextStage() const {
    // With no stage cleared yet this is stage 1.
    return userData().fnGetGameClearCount(eGAME_NAME_PUZZLE) + 1;
}

int StageHost::firstUnclearedMap() const {
    return userData().Find_Now_MapIndex();
}

void StageHost::beginAttempt(int stage) {
    // Uses the stage about to be played, so lessons it has outgrown are finished before the
    // attempt gets going.
    skipOutgrownLessons(stage);
    tankAccess().hideCreatures();
    runState().setIsInGameBoosterScene(false);
    guides().setAction(false);

    GameSound& sound = GameSound::getShareGameSound();
    sound.fnBGMStop();
    sound.Set_ToEmptyEffectVector();
    sound.setisSoundSkip(false);

    userData().SaveToFile_AdsRePlay(true);
    userData().AppStartInit_Present(true);
    spendHeart();
    setHudMode(ePLAY_UI_MODE_STAGE_START);
    GameJniHelper::getShareGameJniHelper().FirebaseAnalytics_SendLog("Join_stage1", "Join_stage",
                                                                     firstOrRenewal(stage).c_str());
}

void StageHost::loadStage(int stage) {
    maps().Parser_map_preset(stage);
    maps().Parser_map(stage);
}

void StageHost::showTargets() {
    setHudMode(ePLAY_UI_MODE_PLAY);
    // The header is needed as well as the HUD; the mode above is set even when the missions cannot
    // be shown.
    if (hud() && header()) hud()->setting_MissionInfo(*header());
}

void StageHost::openMissionNotice() {
    popups().fnGamePopupMissionInfo();
}

bool StageHost::hasStartItems() const {
    return userData().bringsStartItems();
}

void StageHost::placeStartItems() {
    gameRoot().StartItem_Maker();
}

// The store may hold any number.
StartItemChoice StageHost::startItemChoice() const {
    const GameUserData& user = userData();
    return {.line = user.getIsUsedStartItem_1(),
            .bomb = user.getIsUsedStartItem_2(),
            .rainbow = user.getIsUsedStartItem_3(),
            .fromAd = static_cast<StartItem>(std::clamp(user.getIsUsedStartItem_Ads(), 0, kStartItemKinds)),
            .presents = std::clamp(user.getPresentStack(), 0, kStartItemKinds)};
}

BackGroundPlay* StageHost::startItemLayer() const {
    return runState().getSpriteBackReal();
}

void StageHost::flyGift(Sprite& picture, Vec2 from, Vec2 to, MakeCode code) {
    const bool line = code == MakeCode::ColumnLine || code == MakeCode::RowLine;
    const int number = static_cast<int>(code);
    // The two line codes share one kind of item, so they are sent as Line with the code itself as
    // a second number that keeps the direction. Every other code is sent as its own number,
    // followed by 0.
    uiMgr().Action_Present(picture, from, to, line ? static_cast<int>(StartItem::Line) : number, line ? number : 0);
}

void StageHost::giveTutorialItem(int item, Vec2 from) {
    const std::string given = stringf("boolItemGive%d", item);
    // Each item has its own flag, such as "boolItemGive2" for item 2, so this gift is made once
    // per item however often it is asked for.
    if (settings().getBool(given)) return;
    userData().SaveUserData_UserItemCount(item, kItemsPerGift);
    const auto button = static_cast<ePLAY_UI_FLY_TARGET>(ePLAY_UI_FLY_TARGET_ITEM_1 + item - 1);
    uiMgr().Make_Get_Action(kItemIcons[item - 1], from, button, kItemsPerGift);
    // The flag is set after the items have been added, and flushed at once so that it does not
    // wait for a later save.
    settings().setBool(given, true);
    settings().flush();
}

std::optional<int> StageHost::takePreset(int column) {
    // An empty column is caught before the reader is asked for a block.
    if (maps().Is_PresetDequeEmpty(column)) return std::nullopt;
    return maps().Get_BlockFromPreset(column);
}

bool StageHost::isPanelOpen() const {
    return uiMgr().getPossible_ChildUIOpen();
}

bool StageHost::isPopupOpen() const {
    return popups().fnPopupOpenCheck();
}

bool StageHost::allMissionsChecked() const {
    // Without a HUD there are no marks to wait for, so the answer is true.
    return !hud() || hud()->getChecked_All_Mission();
}

void StageHost::warnOfFewMoves() {
    uiMgr().Five_Move_Action(true);
}

bool StageHost::isGaugeFull() const {
    // Without a HUD the gauge is never full, so nothing can be fired on its account.
    return hud() && hud()->bubbleGunPercentage() >= 100.f;
}

void StageHost::fireBubbleGun() {
    runState().setIsBubbleGunAction(true);
    if (hud()) hud()->Play_BubbleGun_Toss_Effect();
}

void StageHost::endBubbleGun() {
    runState().setIsBubbleGunAction(false);
}

void StageHost::resetGauge() {
    // Until the gauge lesson is done the gauge keeps its contents.
    if (userData().getisDoneGaugeTuto()) uiMgr().Init_Gage_Info_setting(false);
}

Vec2 StageHost::gaugePosition() const {
    return hud() ? hud()->getUIPosition(ePLAY_UI_POSITION_GAUGE) : Vec2{};
}

void StageHost::showGaugeBoat(bool shown) {
    if (hud()) hud()->setisRenderBoat(shown);
}

void StageHost::leaveItemUse() {
    if (hud()) hud()->setting_ItemUse(0);
    // Cancel puts the item display away and play follows directly, so the HUD does not stay in the
    // cancel mode.
    setHudMode(ePLAY_UI_MODE_ITEM_CANCEL);
    setHudMode(ePLAY_UI_MODE_PLAY);
}

void StageHost::showItemNotUsable() {
    popups().fnOpenLimitPopup(eLIMIT_TAG_ITEM_NOT_USABLE);
}

bool StageHost::isGuidingItem(int item) const {
    // Items count from 1 and the table from 0: item 2 is compared with the second guide.
    return guides().getGuideIndex() == kAimingGuides[item - 1];
}

void StageHost::repeatItemGuide(int item) {
    // Cleared first, so that the guide being set again is not already the current one.
    guides().setGuideIndex(eGUIDE_KIND_NONE);
    guides().fnGuideSetting(kAimingGuides[item - 1]);
}

void StageHost::finishItemLesson(int item) {
    userData().finishLesson(itemFeature(item));
    // The number is added to the store; spendItem uses the same call with -1 to take one away.
    userData().SaveUserData_UserItemCount(item, kItemsPerGift);
    if (hud()) guides().DeleteFree(hud()->itemButton(item), 0.f);
}

void StageHost::spendItem(int item) {
    // A use under the item's aiming guide costs nothing. It ends the guide instead, so the next
    // use is paid for.
    if (isGuidingItem(item)) return guides().setGuideIndex(eGUIDE_KIND_NONE);
    userData().SaveUserData_UserItemCount(item, -1);
}

void StageHost::addSpecialCoins(int coins) {
    userData().setSpecialCoin(userData().getSpecialCoin() + coins);
}

void StageHost::beginClear() {
    // The give-up popup could still be open when the stage is won, so it is closed before the
    // clear begins.
    if (popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_GIVE_UP)) popups().fnClosePopup(ePOPUP_NUMBER_GIVE_UP);
    putAwayItemAndOptions();
}

Vec2 StageHost::movesCounterPosition() const {
    return hud() ? hud()->getUIPosition(ePLAY_UI_POSITION_MOVES) : Vec2{};
}

void StageHost::refreshMovesCounter() {
    // A tick of zero seconds redraws the counter without letting time pass.
    if (hud()) hud()->fnTIck(0.f);
}

void StageHost::reportResult(const StageResult& result) {
    const int stage = result.stage;
    GameJniHelper& analytics = GameJniHelper::getShareGameJniHelper();
    // The first-or-renewal value is read from the clear data as it stands now. If the win has been
    // stored before this call, a first clear is reported as 100, not 0.
    analytics.FirebaseAnalytics_SendLog("Success_stage1", "first_or_renewal", firstOrRenewal(stage).c_str(),
                                        "move_count", ofStage(stage, result.movesLeft).c_str(), "star_count",
                                        ofStage(stage, result.stars).c_str());
    analytics.FirebaseAnalytics_SendLog("use_item1", "item_count", ofStage(stage, result.itemsUsed).c_str(),
                                        "move_count", ofStage(stage, result.continued ? 1 : 0).c_str());
    setHudMode(ePLAY_UI_MODE_ENDING);
    // Only ever switches the flag on; a result that was not skipped leaves it as it is.
    if (result.skipped) uiMgr().setResultAction(true);
}

void StageHost::openResult() {
    popups().fnGamePopupResult();
}

bool StageHost::isResultOpen() const {
    return popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_RESULT);
}

void StageHost::openFail(int loseCount) {
    setHudMode(ePLAY_UI_MODE_SLIDE_OUT);
    putAwayItemAndOptions();
    popups().fnGamePopupFail(loseCount);
}

void StageHost::resumeAfterFail() {
    // The slide brings back what openFail slid out; the play mode comes last so that it is the one
    // that remains.
    setHudMode(ePLAY_UI_MODE_SLIDE_IN);
    setHudMode(ePLAY_UI_MODE_PLAY);
}

}  // namespace shoalkin
