/*
 * Turns a request for a popup into a call of the layer's `open`, giving the number, the arguments
 * packed into a `std::any`, and how the popup is to be shown. `open` may refuse, so side effects
 * that belong to a shown popup wait for it to return true. The red-dot refresh takes another path:
 * it fills popups that may never have been opened, building them invisible and off the stack. Both
 * paths use the same slots, so a list built for its dots is the one that later lookups find.
 */
#include "game/ui/popup/PopupOpeners.h"

#include "game/core/data/GameData.h"
#include "game/core/host/GameJniHelper.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"

namespace shoalkin {

namespace {

// True for one null and one non-null pointer: a fish without a decoration gives false != true. Two
// nulls or two objects compare equal and give false. Taking `const void*` lets scene nodes and
// data records share the test.
bool exactlyOne(const void* first, const void* second) {
    return (first == nullptr) != (second == nullptr);
}

// Reads the theme at the moment of the call, so opening the theme list and refreshing it start
// from the same current value.
ThemeArgs currentTheme() {
    return {userData().getAquariumTheme()};
}

}  // namespace

void PopupOpeners::fnOneBtnMessagePopupShow(const std::string& title, const std::string& text, float curtainOpacity,
                                            bool offersClose) {
    // `evenOnTop` lifts the refusal that a second call would otherwise meet, so a new message is
    // not lost behind an old one.
    open(ePOPUP_NUMBER_MESSAGE_BOX, {.args = MessageArgs{title, text, curtainOpacity, offersClose}, .evenOnTop = true});
}

void PopupOpeners::fnGamePopupTextPopup(const std::string& title, const std::string& text) {
    open(ePOPUP_NUMBER_TEXT_POPUP, {.args = MessageArgs{title, text}});
}

void PopupOpeners::fnGamePopupStartInfo() {
    // The sound depends on the result, so a repeated request while the popup is on top stays
    // silent.
    if (open(ePOPUP_NUMBER_START_INFO)) GameSound::getShareGameSound().PlaySound_Effect_Sound("sound/Win Bubbles");
}

void PopupOpeners::fnGamePopupFail(int loseCount) {
    open(ePOPUP_NUMBER_FAIL, {.args = FailArgs{loseCount}});
}

void PopupOpeners::fnGamePopupPresentFail(int loseCount) {
    open(ePOPUP_NUMBER_PRESENT_FAIL, {.args = FailArgs{loseCount}});
}

void PopupOpeners::fnGamePopupBuyInGameItem(int item) {
    open(ePOPUP_NUMBER_BUY_IN_GAME_ITEM, {.args = ItemOfferArgs{item}});
}

void PopupOpeners::fnGamePopupBuyBoosterItem(int booster) {
    open(ePOPUP_NUMBER_BUY_BOOSTER_ITEM, {.args = ItemOfferArgs{booster}});
}

void PopupOpeners::fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN tab, bool flag) {
    constexpr ePOPUP_NUMBER kList = ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST;
    // The release below comes before `open` and its own check for the top popup. Without this
    // return, a list that is already on top would be taken out of the scene first.
    if (fnPopupCompareCheck(kList)) return;
    // The tutorial holds on to rows of the list, so until it is over the list must not be rebuilt.
    if (tutorial().getTutorialNum() == eTUTORIAL_NUM_FINISH) fnReleasePopup(kList, StackEntries::Keep);
    // The stored position is used up only by a successful opening; after a refusal it stays for
    // the next attempt.
    if (open(kList, {.args = CreatureListArgs{tab, flag, openInfo_}, .showing = Showing::BeforeFill})) openInfo_ = {};
}

void PopupOpeners::fnGamePopupBuyFish(tagAQUARIUMFISHDATA* fish, bool fromList) {
    openPurchase(ePOPUP_NUMBER_ACUARIUM_BUY_FISH, {.fish = fish}, fromList);
}

void PopupOpeners::fnGamePopupBuyDeco(tagAQUARIUMDECODATA* deco, bool fromList) {
    openPurchase(ePOPUP_NUMBER_ACUARIUM_BUY_DECO, {.deco = deco}, fromList);
}

void PopupOpeners::fnGoToInvenPopupView(Node* fish, Node* deco) {
    if (exactlyOne(fish, deco)) open(ePOPUP_NUMBER_GO_TO_INVEN, {.args = TankCreatureArgs{fish, deco}});
}

void PopupOpeners::fnGamePopupSellCreature(Node* fish, Node* deco, eWHERE_SELL_CREATURE where) {
    if (exactlyOne(fish, deco)) open(ePOPUP_NUMBER_SELL_CREATURE, {.args = TankCreatureArgs{fish, deco, where}});
}

void PopupOpeners::fnGamePopupCreatureComplete(tagAQUARIUMFISHDATA* fish, tagAQUARIUMDECODATA* deco) {
    if (exactlyOne(fish, deco)) open(ePOPUP_NUMBER_CREATURE_COMPLETE, {.args = CreatureKindArgs{fish, deco}});
}

void PopupOpeners::fnGamePopupLockCreature(const LockCreatureArgs& args) {
    open(ePOPUP_NUMBER_LOCK_CREATURE, {.args = args});
}

void PopupOpeners::fnGamePopupCongrats(const std::string& name, bool countdown) {
    open(ePOPUP_NUMBER_CONGRATS, {.args = CongratsArgs{name, countdown}});
}

void PopupOpeners::fnThemePopup() {
    open(ePOPUP_NUMBER_THEME, {.args = currentTheme(), .showing = Showing::BeforeFill});
}

void PopupOpeners::fnGamePopupThemeUnlockInfo(tagAQUARIUMBGDATA* theme) {
    if (theme) open(ePOPUP_NUMBER_THEME_UNLOCK_INFO, {.args = ThemeUnlockArgs{theme}});
}

void PopupOpeners::fnGamePopupTreasureBoxResult(int coins) {
    // The achievement flag is raised only when the result popup really opened.
    if (open(ePOPUP_NUMBER_TREASURE_BOX_RESULT, {.args = TreasureArgs{coins}}))
        runState().setAchievementUpdateCheck(true);
}

void PopupOpeners::fnOptionPopupView() {
    open(ePOPUP_NUMBER_OPTION, {.showing = Showing::BeforeFill});
}

void PopupOpeners::fnGamePopupTerms() {
    open(ePOPUP_NUMBER_TERMS, {.showing = Showing::AsBuilt});
}

void PopupOpeners::fnGamePopupAttendance() {
    GameUserData& player = userData();
    // With no attendance data for the player's current gift there is nothing to show, so neither
    // the popup nor the gift call below is reached.
    if (gameData().fnGetAttendaceData(player.getAttenceGift()).empty()) return;
    // The gift call comes after a successful opening; a refused popup leaves the player's
    // attendance as it was.
    if (open(ePOPUP_NUMBER_ATTENDANCE)) player.fnGiftAttence();
}

void PopupOpeners::fnGamePopupRoulette() {
    // The hook receives the popup before its initialisation, so the flag is already set when that
    // runs.
    open(ePOPUP_NUMBER_ROULETTE, {.beforeInit = [](GamePopupBase& popup) { popup.setNotAlphaAction(true); }});
}

void PopupOpeners::fnGamePopupCloudSaveLoad(eCLOUD_SAVE_LOAD kind) {
    open(ePOPUP_NUMBER_CLOUD_SAVE_LOAD, {.args = CloudArgs{kind}, .showing = Showing::BeforeFill});
}

void PopupOpeners::fnGamePopupEventInfo(const tagEVENTINFO* event) {
    if (event) open(ePOPUP_NUMBER_EVENT_INFO, {.args = EventArgs{event}});
}

void PopupOpeners::fnGamePopupLackOfEventCoin(const CreatureKindArgs& wanted) {
    open(ePOPUP_NUMBER_LACK_OF_EVENT_COIN, {.args = wanted, .showing = Showing::BeforeFill});
}

void PopupOpeners::fnGamePopupReview() {
    // Set before the host call, so that it already holds when the host takes over.
    runState().setADSInAppPuase(true);
    GameJniHelper::getShareGameJniHelper().fnEmailSupportJNI();
}

void PopupOpeners::fnGamePopupOpinion() {
    if (!fnPopupCompareCheck(ePOPUP_NUMBER_OPINION)) GameJniHelper::getShareGameJniHelper().fnEmailSupportJNI();
}

void PopupOpeners::fnAquariumRedDotUpdate() {
    if (GamePopupBase* list = findOrBuildHidden(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST, CreatureListArgs{}))
        list->fnFill();
    if (GamePopupBase* themes = findOrBuildHidden(ePOPUP_NUMBER_THEME, currentTheme())) {
        // Must precede `fnFill`, so that the fill of a list nobody asked to see already finds the
        // flag set.
        themes->setNotGuidePlay(true);
        themes->fnFill();
    }
}

void PopupOpeners::fnThemePopupUpdate(eAQUARIUM_THEME theme) {
    GamePopupBase* themes = find(ePOPUP_NUMBER_THEME);
    // A list that is not built needs no update, since `fnThemePopup` passes the current theme when
    // it opens one.
    if (!themes) return;
    themes->setArgs(ThemeArgs{theme});
    themes->fnFill();
}

int PopupOpeners::get_Current_CreatureListType() const {
    const GamePopupBase* list = find(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    // Also answers for a list that is built but not open. Without a list the result is 0.
    return list ? list->get_Current_CreatureListType() : 0;
}

void PopupOpeners::openPurchase(ePOPUP_NUMBER number, const CreatureKindArgs& creature, bool fromList) {
    // The lambda holds its own copy of `fromList`, and the flag reaches the popup before its
    // initialisation.
    open(number, {.args = creature, .beforeInit = [fromList](GamePopupBase& popup) { popup.setFromInfo(fromList); }});
}

GamePopupBase* PopupOpeners::findOrBuildHidden(ePOPUP_NUMBER number, const std::any& args) {
    // An existing popup only gets new arguments. Its visibility is left alone, so one that is open
    // stays on screen while it is refreshed.
    if (GamePopupBase* existing = find(number)) {
        existing->setArgs(args);
        return existing;
    }
    // `build` fills the slot but leaves the stack untouched, so the hidden popup cannot become the
    // top one and take the input. Copying one `std::any` into another keeps the stored type and
    // does not nest them.
    GamePopupBase* popup = build(number, {.args = args});
    if (!popup) return nullptr;
    popup->setCloseNoAction(true);
    popup->setVisible(false);
    return popup;
}

}  // namespace shoalkin
