/*
 * Runs the HUD of the aquarium screen by owning its parts and passing the UI's calls on to them.
 * fnInit builds the parts, and the other methods rely on that having been done. Each tick takes a
 * snapshot of the game's situation, has arrangeHud turn it into sets of parts to show, hide or
 * raise, and applies these to the nodes. The rest gives the points where flying rewards start or
 * land, and plays the small bounces on the counters and buttons.
 */
#include "game/aquarium_screen/GameAquariumUI.h"

#include <algorithm>
#include <utility>

#include "engine/actions/Actions.h"
#include "game/aquarium_screen/Progress.h"
#include "game/aquarium_screen/hud/FeedButton.h"
#include "game/aquarium_screen/hud/HeartCounter.h"
#include "game/aquarium_screen/hud/HudArrangement.h"
#include "game/aquarium_screen/hud/HudBackdrop.h"
#include "game/aquarium_screen/hud/HudGift.h"
#include "game/aquarium_screen/hud/MenuButtons.h"
#include "game/aquarium_screen/hud/PlayButton.h"
#include "game/aquarium_screen/hud/PrizeFlights.h"
#include "game/aquarium_screen/hud/RouletteButton.h"
#include "game/aquarium_screen/hud/StarterOfferButton.h"
#include "game/aquarium_screen/hud/WalletCounters.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/RewardFlights.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {
namespace {

constexpr float kJewelsWaitForCoins = 3.f;
constexpr int kEventListType = 2;

// Read anew each tick, so the arrangement follows popups and the tutorial without being told of
// changes. Only goodsArriving comes from the HUD itself.
HudSituation currentSituation(bool goodsArriving) {
    const GamePopupMgr& manager = popups();
    return {.popupOpen = manager.fnPopupOpenCheck(),
            .topPopup = manager.fnGetTopPopupKind(),
            .attendanceOpen = manager.fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_ATTENDANCE),
            .listShowsEvent = manager.get_Current_CreatureListType() == kEventListType,
            .goodsArriving = goodsArriving,
            .tutorialFinished = tutorial().isFinished(),
            .tutorialAsksForPlay = tutorial().getTutorialNum() == eTUTORIAL_NUM_STEP_09,
            .giftUnlocked = HudGift::isUnlocked(),
            .rouletteUnlocked = userData().getRouletteFirstOpen(),
            .unreadNews = hasUnreadNews(),
            .stagesCleared = stagesCleared(),
            .fishCount = tankAccess().fnFishCount()};
}

// Without a place the bar stays where it is. Otherwise it goes to its own spot or takes over that
// of the hearts.
void placeBar(CounterBar& bar, Counter own, std::optional<BarPlace> place) {
    if (place) bar.moveToPlaceOf(*place == BarPlace::Own ? own : Counter::Hearts);
}

}  // namespace

// Defined here, so that the header need not know the parts. Apart from the gift they are given the
// HUD at construction, in the order in which the members are declared.
struct GameAquariumUI::Parts {
    explicit Parts(Node& hud)
        : hearts(hud), wallet(hud), roulette(hud), feed(hud), backdrop(hud), menu(hud), play(hud), starterOffer(hud) {}

    // Null for a part that is not built at the moment.
    Node* nodeOf(HudPart part);

    HeartCounter hearts;
    WalletCounters wallet;
    RouletteButton roulette;
    FeedButton feed;
    HudBackdrop backdrop;
    MenuButtons menu;
    PlayButton play;
    StarterOfferButton starterOffer;
    HudGift gift;
};

// Two of the parts can be absent, the starter offer and the gift, which gets its HUD only in
// Init_PresentUI. Their calls hand back a pointer that may be null, while the other cases take the
// address of something that exists as long as Parts does.
Node* GameAquariumUI::Parts::nodeOf(HudPart part) {
    switch (part) {
        case HudPart::HeartBar: return &hearts.counter().bar();
        case HudPart::CoinBar: return &wallet.coins().bar();
        case HudPart::JewelBar: return &wallet.jewels().bar();
        case HudPart::JewelPlus: return &wallet.jewelPlus();
        case HudPart::EventBar: return &wallet.eventCoins().bar();
        case HudPart::Themes: return &menu.themes;
        case HudPart::Options: return &menu.options;
        case HudPart::Achievements: return &menu.achievements;
        case HudPart::News: return &menu.news;
        case HudPart::Feed: return &feed.button();
        case HudPart::Roulette: return &roulette.button();
        case HudPart::StarterOffer: return starterOffer.button();
        case HudPart::Skip: return &menu.skip;
        case HudPart::Shop: return &menu.shop;
        case HudPart::Play: return &play.button();
        case HudPart::Gift: return gift.panel();
    }
    return nullptr;
}

// Defaulted here rather than in the header, because destroying parts_ needs the complete Parts.
GameAquariumUI::GameAquariumUI() = default;
GameAquariumUI::~GameAquariumUI() = default;

void GameAquariumUI::fnInit() {
    parts_ = std::make_unique<Parts>(*this);
    tutorial().setTarget(TutorialTarget::CoinUIBG, &parts_->wallet.coins().bar());
    popups().fnAquariumRedDotUpdate();
    welcomeStageRewards();
}

// The destructor would be too late for this: by then the next HUD has named its own buttons.
void GameAquariumUI::fnDestroy() {
    // Nodes of this HUD go with it, so the tutorial and the guides must not be left pointing at
    // them.
    for (const auto target : {TutorialTarget::AquariumBtn, TutorialTarget::GameBtn, TutorialTarget::CoinUIBG})
        tutorial().setTarget(target, nullptr);
    for (const auto target :
         {GuideTarget::AquariumBtn, GuideTarget::GameBtn, GuideTarget::FeedBtn, GuideTarget::RouletteBtn,
          GuideTarget::PresentBtn, GuideTarget::AquariumLevel, GuideTarget::QuestOpenBtn})
        guides().setTarget(target, nullptr);
    guides().fnArrowinit();

    userData().fnNewOpenRedDotAtFishImgInit();
    userData().fnNewOpenRedDotAtDecoImgInit();
    userData().fnNewOpenRedDotAtGameImgInit();
}

bool GameAquariumUI::fnTick(float dt) {
    Parts& parts = *parts_;
    parts.play.tick(dt);
    parts.starterOffer.removeIfTaken();
    parts.hearts.showPlusUnlessFull();
    // The exchange sets the flag and yields its old value, so the update runs once after each time
    // the flag is cleared.
    if (!std::exchange(isRedDotRefreshed_, true)) popups().fnAquariumRedDotUpdate();

    arrange();
    parts.roulette.refresh();
    parts.feed.refresh();
    parts.menu.refreshRedDots();
    // When the backdrop reports true the tick stops here, and the news dot, the heart label and
    // the starter offer wait for a later tick.
    if (parts.backdrop.follow(popups().fnGetTopPopupKind())) return true;

    parts.menu.refreshNewsDot();
    parts.hearts.fnRender_HeartLB();
    parts.starterOffer.Update_FirstPackage();
    return false;
}

void GameAquariumUI::welcomeStageRewards() {
    RunState& run = runState();
    if (run.getRouletteSuccess()) parts_->roulette.fnRouletteGaugeAction();
    // The count is reset even when no stage was won, as the test for that comes after.
    run.setCumulativeCoinActionCount(0);
    if (!run.getIsResultSuccess()) return;
    rewardFlights().fnCoinAction(fnPuzzleGamePosition(), parts_->wallet.coins().iconPoint());
    run.setWaitResultJewAction(kJewelsWaitForCoins);
}

void GameAquariumUI::arrange() {
    const HudArrangement arrangement = arrangeHud(currentSituation(isInAppCurtain_));
    for (int index = 0; index < kHudPartCount; ++index) {
        const auto part = static_cast<HudPart>(index);
        Node* node = parts_->nodeOf(part);
        if (!node) continue;
        if (arrangement.shown.contains(part)) node->setVisible(true);
        // Hiding comes after showing, so a part in both sets ends up hidden. One in neither keeps
        // the visibility it had.
        if (arrangement.hidden.contains(part)) node->setVisible(false);
        // The greater value wins, so a node that is already higher is not pulled down: with the
        // backdrop asking for 10, a node at 5 goes to 10 and one at 12 stays.
        if (arrangement.raised.contains(part)) hud::raise(*node, std::max(node->globalZ(), parts_->backdrop.zAbove()));
    }
    placeBar(parts_->wallet.coins(), Counter::Coins, arrangement.coinPlace);
    placeBar(parts_->wallet.jewels(), Counter::Jewels, arrangement.jewelPlace);
}

void GameAquariumUI::fnCoinUpdate() {
    parts_->wallet.fnCoinUpdate();
}

void GameAquariumUI::fnJewUpdate() {
    parts_->wallet.fnJewUpdate();
}

void GameAquariumUI::Update_GameLevel_LB() {
    parts_->play.Update_GameLevel_LB();
}

void GameAquariumUI::setJewelryText(int jewels) {
    parts_->wallet.jewels().setAmount(jewels);
}

void GameAquariumUI::fnFeedTimerVisible(bool visible) {
    parts_->feed.allowCountdown(visible);
}

void GameAquariumUI::fnFeedVisible(bool visible) {
    parts_->feed.allowButton(visible);
}

bool GameAquariumUI::fnTouchTopManuBarCheck(const Touch& touch) const {
    // Only the coin bar is tested, so a touch on the other counters is not claimed for the top
    // bar. The point is converted first because the bar's box is in the HUD's space.
    return parts_->wallet.coins().bar().boundingBox().contains(toLocal(touch.location));
}

void GameAquariumUI::pressGameBtn() {
    parts_->play.button().click();
}

void GameAquariumUI::fnFirstPackageTutorial() {
    parts_->starterOffer.fnFirstPackageTutorial();
}

Node* GameAquariumUI::fnAquariumBtnPosition() const {
    return &parts_->menu.shop;
}

Vec2 GameAquariumUI::fnPuzzleGamePosition() const {
    return parts_->play.button().worldPosition();
}

Vec2 GameAquariumUI::fnCreatureChoiseUIPostion() const {
    return toWorld({screenPoint(kDesignSize.centre()).x, parts_->menu.shop.position().y});
}

Vec2 GameAquariumUI::fnCoinUpdateActionPosition() const {
    const CounterBar& coins = parts_->wallet.coins();
    // While the attendance popup is open, coins aim for the icon's resting place and not for where
    // the icon is at the moment.
    return popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_ATTENDANCE) ? coins.restingIconPoint() : coins.iconPoint();
}

Vec2 GameAquariumUI::fnHeartUpdateActionPosition() const {
    return parts_->hearts.counter().iconPoint();
}

Vec2 GameAquariumUI::fnJewelryUpdateActionPosition() const {
    return parts_->wallet.jewels().iconPoint();
}

Vec2 GameAquariumUI::fnEventUpdateActionPosition() const {
    return parts_->wallet.eventCoins().restingIconPoint();
}

void GameAquariumUI::fnResult_Action() {
    if (runState().getIsGetEventCoin()) parts_->wallet.showEventBarBriefly();
    // The prizes are launched either way; only the event bar depends on an event coin having been
    // won.
    launchRoulettePrizes(*this, parts_->play.button().position());
}

void GameAquariumUI::fnUpdateCoinAction(bool /*flag*/) {
    bounceAndLowerPlayButton(parts_->wallet.coins().icon(), 1.f);
}

void GameAquariumUI::fnUpdateItemsAction(bool /*flag*/) {
    // The shop button is left at a scale of 0.8, where the coin icon ends at 1.
    bounceAndLowerPlayButton(parts_->menu.shop, 0.8f);
}

void GameAquariumUI::bounceAndLowerPlayButton(Node& node, float lastScale) {
    // The call stands second in the sequence, so the play button is lowered only when the bounce
    // is over.
    node.run(sequence(hud::bounce(0.3f, 0.6f, lastScale), call([this] { parts_->play.fnStartUIGlobalZorder(false); })));
}

void GameAquariumUI::fnUpdateHeartAction(bool /*flag*/) {
    parts_->hearts.fnUpdateHeartAction();
}

void GameAquariumUI::fnUpdateInfHeartAction(bool /*flag*/) {
    parts_->hearts.fnUpdateInfHeartAction();
}

void GameAquariumUI::fnUpdateJewelryAction(bool /*flag*/) {
    parts_->wallet.fnUpdateJewelryAction();
}

void GameAquariumUI::fnUpdateJewlryAction_NotUpdate() {
    parts_->wallet.fnUpdateJewlryAction_NotUpdate();
}

void GameAquariumUI::fnUpdateEventAction(bool /*flag*/) {
    parts_->wallet.fnUpdateEventAction();
}

void GameAquariumUI::fnUpdateStartBtnAction(bool /*flag*/) {
    const float scale = GameMath::fnScreenViewSizeScale();
    // The bounce grows with the screen's scale: at 1.5 its three values are 0.75, 1.2 and 1.5, and
    // the button comes to rest at the last.
    parts_->play.button().run(hud::bounce(0.5f * scale, 0.8f * scale, scale));
}

void GameAquariumUI::Init_PresentUI() {
    parts_->gift.Init_PresentUI(*this);
}

void GameAquariumUI::fnAction_ShowPresent() {
    parts_->gift.fnAction_ShowPresent();
}

void GameAquariumUI::fnAction_HidePresent() {
    parts_->gift.fnAction_HidePresent();
}

}  // namespace shoalkin
