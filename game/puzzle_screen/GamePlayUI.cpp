/*
 * Assembles the HUD of a level and passes modes, touches and flying rewards on to its parts.
 * Callers change its state through setting_Mode, which looks up a layout and shows, hides and
 * moves the parts to match. A repeating refresh copies the board's counts into the gauge, missions
 * and item bar. Touches arrive at touchEvent and lead to the options, an item or the gauge's
 * popup. Flights get their goal from flightTarget or missionTarget, and the landing updates the
 * HUD. The mode and usingItem_ are shared by these paths, and the parts must exist before the
 * first mode is set.
 */
#include "game/puzzle_screen/GamePlayUI.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/particles/ParticleDefinition.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/map/CMapParser.h"
#include "game/core/services/GameRoot.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/hud/BubbleGauge.h"
#include "game/puzzle_screen/hud/HudModes.h"
#include "game/puzzle_screen/hud/HudRouletteGauge.h"
#include "game/puzzle_screen/hud/ItemBar.h"
#include "game/puzzle_screen/hud/ItemHint.h"
#include "game/puzzle_screen/hud/MissionSlots.h"
#include "game/puzzle_screen/hud/OptionButton.h"
#include "game/puzzle_screen/hud/StagePanel.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/ports/GuidePort.h"
#include "game/ui/widgets/GiftPanel.h"

namespace shoalkin {

namespace {

constexpr float kSecondsBeforeRefresh = 1.5f;
constexpr int kItemBarZ = 1;
constexpr int kOverPanelsZ = 2;
constexpr int kRouletteGaugeZ = 4;
// This code stands for the first mission slot as well; missionTarget turns it into slot 0.
constexpr auto kSecondFirstMissionCode = static_cast<ePLAY_UI_FLY_TARGET>(8);

// These popups get the first curtain only. The roulette is not listed because it takes all of
// them.
constexpr ePOPUP_NUMBER kCurtainedPopups[] = {
    ePOPUP_NUMBER_HEART_LACK,
    ePOPUP_NUMBER_START_INFO,
    ePOPUP_NUMBER_TUTORIAL,
    ePOPUP_NUMBER_GIVE_UP,
    ePOPUP_NUMBER_FAIL,
    ePOPUP_NUMBER_RESULT,
    ePOPUP_NUMBER_IN_APP_SHOP,
    ePOPUP_NUMBER_BUY_IN_GAME_ITEM,
    ePOPUP_NUMBER_BUY_BOOSTER_ITEM,
    ePOPUP_NUMBER_FREE_BOOSTER,
    ePOPUP_NUMBER_PRESENT_GIVE_UP,
    ePOPUP_NUMBER_PRESENT_FAIL,
};

struct ItemLesson {
    GuideTarget target;
    eGUIDE_KIND askingForPress;
};
// Entry item - 1 belongs to that item, and loops over the items index this table directly, so it
// needs an entry for every item the bar has. The guide step is the one during which that item may
// be pressed.
constexpr ItemLesson kItemLessons[] = {
    {GuideTarget::ItemBtn_1, eGUIDE_KIND_05},
    {GuideTarget::ItemBtn_2, eGUIDE_KIND_09},
    {GuideTarget::ItemBtn_3, eGUIDE_KIND_13},
};

// Items count from 1, which leaves 0 free to mean that no item is in use or was touched.
bool isItem(int item) {
    return item >= 1 && item <= ItemBar::kItemCount;
}

// A running guide also counts as not at rest, so the option button and the gauge do not answer
// during one.
bool isBoardAtRest() {
    return !gameRoot().getIsGame_PlayAction() && !guides().isGuide();
}

void showOptionPanel(bool show) {
    if (OptionPanel* panel = uiMgr().getUIOptions()) panel->setShow_InGameOptionUI(show);
}

// So that no frame of play has to wait for a file.
void preloadParticles() {
    for (const char* file : {"Particles/gauge_01.plist", "Particles/gauge_wave.plist", "Particles/trail_01.plist"}) {
        ParticleDefinition::fromFile(file);
    }
}

}  // namespace

void GamePlayUI::fnInit() {
    const bool hard = level::isHard(level::upcomingStage());
    const Widget::Callback listener = [this](Widget& sender, TouchPhase phase) { touchEvent(sender, phase); };
    // The HUD keeps the part alive as its child, so the plain pointer returned here is enough for
    // the members.
    const auto addPart = [this](const auto& part, int localZ) {
        addChild(part, localZ);
        return part.get();
    };
    stagePanel_ = &add<StagePanel>(hard);
    itemBar_ = addPart(make<ItemBar>(hard, listener), kItemBarZ);
    gauge_ = addPart(make<BubbleGauge>(), kOverPanelsZ);
    gauge_->onTouch(listener);
    // The option button is built from the item bar's width, so the bar has to come first.
    optionButton_ = addPart(make<OptionButton>(itemBar_->width(), listener), kOverPanelsZ);
    rouletteGauge_ = addPart(make<HudRouletteGauge>(), kRouletteGaugeZ);
    Init_Curtain();
    itemHint_ = addPart(make<ItemHint>(), kOverPanelsZ);

    run(after(kSecondsBeforeRefresh, [this] { onDelaySchedule(); }));
    // This comes after all the parts, because a mode change may reach any of them, the item hint
    // included.
    setting_Mode(ePLAY_UI_MODE_INIT);
    preloadParticles();
    introduceToGuides();
}

void GamePlayUI::Init_Curtain() {
    for (Sprite*& curtain : curtains_) {
        curtain = place(*this, make<Sprite>(SpriteFrame::named("ui_bg_color.png")), screenPoint({}), kOverPanelsZ);
        curtain->setAnchor(anchor::kBottomLeft);
        curtain->setContentSize(contentSize());
        curtain->setColor({51, 51, 51});
        // An opacity of 178 out of 255 covers about 70 percent. Two curtains on top of each other
        // let through 30 percent of 30 percent, so they cover about 91.
        curtain->setOpacity(178);
        curtain->setVisible(false);
    }
}

void GamePlayUI::introduceToGuides() {
    guides().setTarget(GuideTarget::GaugeBtn, gauge_);
    for (int item = 1; isItem(item); ++item) guides().setTarget(kItemLessons[item - 1].target, itemButton(item));
}

void GamePlayUI::onDelaySchedule() {
    schedule("refresh", [this](float dt) { fnTIck(dt); });
}

// Without a board the whole refresh is skipped, curtains included. The gauge and curtains follow
// in every mode, but missions, moves and stock only in a live one, so the other modes leave the
// last numbers standing.
void GamePlayUI::fnTIck(float /*dt*/) {
    const PuzzlePlay* board = level::board();
    if (!board) return;
    gauge_->follow(board->getDeleteBlockCount());
    if (showsMissions() && hudModeOf(mode_).live) {
        Update_MissionCount();
        stagePanel_->showMoves(board->getMoveCount());
        itemBar_->showStock();
    }
    drawCurtains();
}

void GamePlayUI::drawCurtains() {
    const ePOPUP_NUMBER top = popups().fnGetTopPopupKind();
    if (std::ranges::count(kCurtainedPopups, top) > 0) return curtains_[0]->setVisible(true);
    // Any other popup, or none, turns all the curtains off again.
    for (Sprite* curtain : curtains_) curtain->setVisible(top == ePOPUP_NUMBER_ROULETTE);
}

// The mode is stored first, because showsMissions reads it. A layout that ends item use calls
// setting_ItemUse(0), which changes no mode and so cannot loop back here.
void GamePlayUI::setting_Mode(ePLAY_UI_MODE mode) {
    mode_ = mode;
    const HudMode layout = hudModeOf(mode);
    showParts(layout);
    moveParts(layout);
    // This undoes what setting_ItemUse did to the bar and the option button when an item was
    // picked.
    if (mode == ePLAY_UI_MODE_ITEM_CANCEL) {
        itemBar_->lightAll();
        optionButton_->setDarkened(false);
    }
    if (mode == ePLAY_UI_MODE_STAGE_START) missions().stopCounting();
    if (layout.emptiesGauge) gauge_->empty();
    if (layout.endsItemUse) setting_ItemUse(0);
}

// Only AllUnlocked shows parts. NoCornerButtons hides the option button and the gauge and leaves
// the rest as it was; the remaining choice hides everything, mission slots too.
void GamePlayUI::showParts(const HudMode& layout) {
    using enum HudMode::Showing;
    if (layout.showing == Unchanged) return;
    const bool shown = layout.showing == AllUnlocked;
    optionButton_->setVisible(shown);
    // The gauge stays hidden until its tutorial is done, even when all the other parts are shown.
    gauge_->setVisible(shown && userData().getisDoneGaugeTuto());
    if (layout.showing == NoCornerButtons) return;

    stagePanel_->setVisible(shown);
    itemBar_->setVisible(shown);
    for (int item = 1; isItem(item); ++item) itemButton(item)->setVisible(shown);
    if (!shown) return missions().hideAll();
    // The locks are applied last, since the loop above has just made every item button visible.
    itemBar_->applyLocks();
}

// A layout names a motion only for the parts it moves; a part without one stays where it is.
void GamePlayUI::moveParts(const HudMode& layout) {
    const float screenScale = GameMath::fnScreenViewSizeScale();
    if (layout.stagePanel) layout.stagePanel->play(*stagePanel_, screenScale);
    if (layout.itemBar) layout.itemBar->play(*itemBar_, screenScale);
    for (int item = 1; layout.items && isItem(item); ++item) {
        layout.items->play(*itemButton(item), ItemBar::kButtonScale, item - 1);
    }
    if (layout.optionButton) layout.optionButton->play(*optionButton_, optionButton_->fullScale());
    if (layout.gauge) {
        // Gains that are still on their way are dropped too.
        gauge_->stopAllActions();
        layout.gauge->play(*gauge_, screenScale);
    }
}

void GamePlayUI::touchEvent(Widget& sender, TouchPhase phase) {
    const PuzzlePlay* board = level::board();
    // Touches are ignored while the level is ending and once all missions are checked, so no item
    // can be spent on a level already decided.
    if (!board || board->getIsEnddingAction() || getChecked_All_Mission()) return;
    // Before play starts, a touch of any phase closes the option panel and does nothing else,
    // unless a guide is running.
    if (!board->getbIsPlayGame() && !guides().isGuide()) return showOptionPanel(false);
    if (phase != TouchPhase::Ended) return;
    // The sound comes before the popup check, so a tap is heard even when an open popup keeps it
    // from acting.
    level::playSound("sound/Bubble Tap");
    if (popups().fnPopupOpenCheck()) return;

    if (&sender == &optionButton_->front()) return pressOption();
    if (const int item = itemBar_->itemOf(sender)) return pressItem(item);
    if (&sender == gauge_ && gauge_->isVisible() && isBoardAtRest()) popups().fnGamePopupBubbleLack();
}

void GamePlayUI::pressOption() {
    const OptionPanel* panel = uiMgr().getUIOptions();
    if (!isBoardAtRest() || (panel && panel->getActionPlay())) return;
    // While an item is in use, this button cancels it instead of opening the options.
    if (usingItem_) return putItemAway();
    showOptionPanel(true);
}

// A guide replaces the usual checks: only the item it asks for reacts, for example item 2 during
// eGUIDE_KIND_09, and neither its stock nor the board's movement is looked at. Otherwise the board
// must be still, and an item with no stock opens its purchase popup, which counts from 0, so item
// 2 is sent as 1.
void GamePlayUI::pressItem(int item) {
    if (!itemButton(item)->isVisible() || !itemButton(item)->isBright()) return;
    if (guides().isGuide()) {
        if (guides().getGuideIndex() != kItemLessons[item - 1].askingForPress) return;
    } else if (gameRoot().getIsGame_PlayAction()) {
        return;
    } else if (userData().itemCount(item) < 1) {
        popups().fnGamePopupBuyInGameItem(item - 1);
        return setting_ItemUse(0);
    }
    // A press during item use puts the item away, so pressing the same button twice cancels it.
    if (usingItem_) return putItemAway();
    setting_ItemUse(item);
}

// Zero ends item use and a valid item starts it. The board is told first in both cases; without a
// board nothing changes, not even the hint.
void GamePlayUI::setting_ItemUse(int item) {
    PuzzlePlay* board = level::board();
    if (!board) return;
    board->Use_Item_Mode_Change(item);
    if (item == 0) {
        itemHint_->setVisible(false);
        usingItem_ = false;
    } else if (isItem(item)) {
        itemBar_->singleOut(item);
        optionButton_->setDarkened(true);
        // The mode is set before the flag and the hint, because a layout that ends item use would
        // clear both.
        setting_Mode(ePLAY_UI_MODE_ITEM_USE);
        usingItem_ = true;
        itemHint_->explain(item);
    }
}

// The board leaves item use first. The cancel mode then restores the lighting, and the play mode
// follows so that the HUD does not stay in the cancelling one.
void GamePlayUI::putItemAway() {
    setting_ItemUse(0);
    setting_Mode(ePLAY_UI_MODE_ITEM_CANCEL);
    setting_Mode(ePLAY_UI_MODE_PLAY);
}

Button* GamePlayUI::itemButton(int item) const {
    return isItem(item) ? &itemBar_->button(item) : nullptr;
}

Sprite* GamePlayUI::itemLock(int item) const {
    return isItem(item) ? itemBar_->lock(item) : nullptr;
}

void GamePlayUI::Action_Blend(int itemIndex) {
    // Callers count from 0, so 0 flashes item 1; an index without an item is ignored.
    if (isItem(itemIndex + 1)) itemBar_->flash(itemIndex + 1);
}

MissionSlots& GamePlayUI::missions() const {
    return stagePanel_->missions();
}

bool GamePlayUI::showsMissions() const {
    // This relies on the order of the mode values: those before STAGE_START come before there are
    // missions to show. The map data must be loaded too.
    return mode_ >= ePLAY_UI_MODE_STAGE_START && CMapParser::getShareMapParser().MapDataHeader();
}

void GamePlayUI::setting_MissionInfo(const MapDataLight& stage) {
    const PuzzlePlay* board = level::board();
    if (!board) return;
    // A blink left over from the previous area is stopped before the new missions are set up.
    Five_Move_Action(false);
    missions().setUp(stage, *board);
    stagePanel_->showStage(board->getMapIndex());
}

void GamePlayUI::Update_MissionCount() {
    if (showsMissions() && level::board()) missions().refresh(*level::board());
}

void GamePlayUI::Update_MissionCount2(int missionType) {
    if (showsMissions()) missions().pulseOpen(missionType);
}

bool GamePlayUI::getChecked_All_Mission() const {
    return missions().allChecked();
}

Node* GamePlayUI::missionIcon(int slot) const {
    return slot >= 0 && slot < kMissionSlots ? missions().icon(slot) : nullptr;
}

std::vector<TagMissionInfo> GamePlayUI::Get_MissionsInfo() const {
    return missions().copies();
}

void GamePlayUI::Five_Move_Action(bool blinking) {
    stagePanel_->blinkMoves(blinking);
}

void GamePlayUI::Init_Gage_Info(bool grow) {
    gauge_->renewMarker(grow);
}

float GamePlayUI::bubbleGunPercentage() const {
    return gauge_->rim().percent();
}

// Nothing flies here, so the picture and both points are unused and the result is 0. The gain
// follows 0.3 s later as an action of the gauge, which lets moveParts cancel it. No gain is given
// once the ending has begun or while the gauge is hidden.
float GamePlayUI::Make_GetAction_Icon(std::string_view /*icon*/, Vec2 /*from*/, Vec2 /*to*/, int gaugeGain) {
    const PuzzlePlay* board = level::board();
    const bool ending = !board || board->getIsEnddingAction() || board->getIsMakeEnding() || board->getIsEnddingCrash();
    if (!ending && gauge_->isVisible()) gauge_->run(after(0.3f, [this, gaugeGain] { gauge_->gain(gaugeGain); }));
    return 0.f;
}

void GamePlayUI::Effect_Action_For_Gage(Node* gaugeNode, int gain) {
    // Without a node the gauge is still called, but with a gain of 0.
    gauge_->gain(gaugeNode ? gain : 0);
}

void GamePlayUI::Play_BubbleGun_Toss_Effect() {
    PuzzlePlay* board = level::board();
    if (!board) return;
    // The count is cleared before the delay, so the next refresh follows an empty gauge rather
    // than the spent one.
    board->setDeleteBlockCount(0);
    gauge_->showFired();
    // The board may be gone after 0.1 s; whileAlive ties the call to it, so the plain pointer is
    // not used afterwards.
    run(after(0.1f, whileAlive(*board, [board] { board->Serch_CrashBlock_for_BubbleGun(); })));
}

bool GamePlayUI::getisRenderBoat() const {
    return gauge_->showsMarker();
}

void GamePlayUI::setisRenderBoat(bool shown) {
    gauge_->setShowsMarker(shown);
}

Vec2 GamePlayUI::missionIconPosition(int slot) const {
    const Node* icon = missionIcon(slot);
    // A slot without an icon gives the zero point, so callers get no sign that it was missing.
    return icon ? icon->worldPosition() : Vec2{};
}

Vec2 GamePlayUI::getUIPosition(ePLAY_UI_POSITION element) const {
    switch (element) {
        case ePLAY_UI_POSITION_ITEM_1: return itemButton(1)->worldPosition();
        case ePLAY_UI_POSITION_ITEM_2: return itemButton(2)->worldPosition();
        // The third item is measured from the bar, 160 right of its middle and 110 up, and not
        // from its button as the first two are.
        case ePLAY_UI_POSITION_ITEM_3: return itemBar_->toWorld({itemBar_->width() / 2 + 160.f, 110.f});
        case ePLAY_UI_POSITION_MOVES: return stagePanel_->movesLabel().worldPosition();
        case ePLAY_UI_POSITION_GAUGE_FILL: return gauge_->worldPosition();
        case ePLAY_UI_POSITION_GAUGE: return gauge_->worldPosition() + Vec2{0.f, BubbleGauge::kBoatAboveMiddle};
        case ePLAY_UI_POSITION_MISSION_1:
        case ePLAY_UI_POSITION_MISSION_2:
        // The subtraction gives slots 0 to 2, so the three mission values must stay consecutive.
        case ePLAY_UI_POSITION_MISSION_3: return missionIconPosition(element - ePLAY_UI_POSITION_MISSION_1);
    }
    return {};
}

// A new area may replace the icons during the flight, so the arrival looks its icon up again.
FlightTarget GamePlayUI::missionTarget(ePLAY_UI_FLY_TARGET target) {
    const int slot = target == kSecondFirstMissionCode ? 0 : target - ePLAY_UI_FLY_TARGET_MISSION_1;
    // A code that matches no slot gets the zero point and the plain landing, which touches no
    // mission.
    if (slot < 0 || slot >= kMissionSlots) return {{}, Effect_ActionImage};
    return {missionIconPosition(slot), [this, slot](Node& flown) { Effect_ActionImage2(&flown, missionIcon(slot)); }};
}

// Items are tried first, then the moves, and every other code falls through to the missions.
// AsShown aims at where a part is now, AtFullSize at a point worked out from its panel, which
// matters while parts are still being moved or scaled.
FlightTarget GamePlayUI::flightTarget(ePLAY_UI_FLY_TARGET target, Aim aim) {
    const bool asShown = aim == Aim::AsShown;
    if (const int item = target - ePLAY_UI_FLY_TARGET_ITEM_1 + 1; isItem(item)) {
        return {asShown ? itemButton(item)->worldPosition() : itemBar_->landingPoint(item), Effect_ActionImage};
    }
    if (target == ePLAY_UI_FLY_TARGET_MOVES) {
        // The height above the panel's middle is scaled with the screen, as the panel itself is.
        const Vec2 rise{0.f, StagePanel::kMovesAboveMiddle * GameMath::fnScreenViewSizeScale()};
        return {asShown ? getUIPosition(ePLAY_UI_POSITION_MOVES) : stagePanel_->worldPosition() + rise,
                Effect_ActionImage};
    }
    return missionTarget(target);
}

float GamePlayUI::Make_GetAction(std::string_view image, Vec2 from, Vec2 to) {
    return flights_.toss(HudFlights::Toss::Small, image, from, {to, Effect_ActionImage});
}

float GamePlayUI::Make_GetAction(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) {
    FlightTarget goal = flightTarget(target, Aim::AtFullSize);
    // The goal for this code carries no useful position, so the flag tells the toss to go by that
    // instead.
    goal.inPlace = target == ePLAY_UI_FLY_TARGET_IN_PLACE;
    return flights_.toss(HudFlights::Toss::Usual, image, from, goal, count);
}

float GamePlayUI::Make_GetAction(std::string_view image, Color /*tint*/, Vec2 from, ePLAY_UI_FLY_TARGET target,
                                 int count, float delay) {
    // With every mission slot taken the pictures fly a little smaller, at 0.8 instead of 0.9.
    const float size = missions().count() < kMissionSlots ? 0.9f : 0.8f;
    return flights_.collect(image, from, flightTarget(target, Aim::AsShown), count, delay, size);
}

float GamePlayUI::Make_Get_Action_Drop(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) {
    return flights_.toss(HudFlights::Toss::Dropped, image, from, flightTarget(target, Aim::AtFullSize), count);
}

float GamePlayUI::Tuto_GetAction(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count) {
    return flights_.toss(HudFlights::Toss::Usual, image, from, flightTarget(target, Aim::AsShown), count);
}

float GamePlayUI::CheckTime_GetAction(Vec2 from, ePLAY_UI_FLY_TARGET target, int count) {
    return flights_.toss(HudFlights::Toss::Unseen, {}, from, flightTarget(target, Aim::AsShown), count);
}

float GamePlayUI::Make_GetStatue_Action(std::string_view image, Vec2 from, ePLAY_UI_FLY_TARGET target, int count,
                                        float delay) {
    // This goes straight to the missions, so item and moves codes are not looked up as they are in
    // flightTarget.
    return flights_.statue(image, from, missionTarget(target), count, delay);
}

float GamePlayUI::Make_GetButterfly_Action(Vec2 from, ePLAY_UI_FLY_TARGET target, float delay) {
    return flights_.butterfly(from, missionTarget(target), delay);
}

float GamePlayUI::Action_Present(Sprite& gift, Vec2 from, Vec2 to, int itemKind, int lineDirection) {
    return flights_.gift(gift, from, to, [itemKind, lineDirection] {
        // The board is fetched on landing, not at the start, so a level that ended during the
        // flight gets no item.
        if (PuzzlePlay* board = level::board()) board->StartItem_Action_5(itemKind, lineDirection);
    });
}

// The count is refreshed when the picture lands. Either node may be null: without a flown one only
// the icon pulses, and without an icon the count still updates.
void GamePlayUI::Effect_ActionImage2(Node* flown, Node* slotIcon) {
    if (flown) {
        Update_MissionCount();
        level::playSound("sound/EFF_Mission_get");
        flown->removeFromParent();
    }
    if (slotIcon) MissionSlots::pulse(*slotIcon, 0.9f);
}

void GamePlayUI::Effect_ActionImage(Node& flown) {
    flown.setScale(1.4f);
    flown.run(removeSelf());
}

void GamePlayUI::Init_PresentUI() {
    // The old panel is removed first, so calling this again leaves one panel with the current
    // stack.
    removeAndReset(giftPanel_);
    giftPanel_ = add<GiftPanel>(userData().getPrePresentStack(), GiftPanel::Use::Display);
}

void GamePlayUI::fnAction_ShowPresent() {
    // Showing and hiding both wait for the gift tutorial, while fnAction_Present needs only the
    // panel.
    if (giftPanel_ && userData().getisDonePresentTuto()) giftPanel_->dropIn();
}

void GamePlayUI::fnAction_HidePresent() {
    if (giftPanel_ && userData().getisDonePresentTuto()) giftPanel_->pullOut();
}

void GamePlayUI::fnAction_Present() {
    if (giftPanel_) giftPanel_->advance();
}

void GamePlayUI::Action_Hide_RouletteGauge() {
    // The gauge is left alone until the player has opened the roulette for the first time.
    if (userData().getRouletteFirstOpen()) rouletteGauge_->shrinkAway();
}

void GamePlayUI::Action_Down_RouletteGauge(float seconds) {
    rouletteGauge_->drain(seconds);
}

Vec2 GamePlayUI::fnCoinUpdateActionPosition() const {
    // This HUD has no coin counter, and the constant tells callers so.
    return GameUIMgr::kNoCounterPosition;
}

Sprite* GamePlayUI::getBottomBackImage() const {
    return itemBar_;
}

Button* GamePlayUI::getBtn_InGame_Option() const {
    return optionButton_;
}

Button* GamePlayUI::getGage_BubbleGunBack() const {
    return gauge_;
}

ProgressTimer* GamePlayUI::getGage_BubbleGun() const {
    return &gauge_->rim();
}

Sprite* GamePlayUI::getGageGunIcon() const {
    return &gauge_->gunIcon();
}

float GamePlayUI::getOPtionBtnScale() const {
    return optionButton_->sizeFactor();
}

}  // namespace shoalkin
