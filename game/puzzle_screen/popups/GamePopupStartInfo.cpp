/*
 * Builds the popup that precedes an attempt and keeps it in step with the player's boosters and
 * hearts. fnInit creates the selection, then the buttons, then the slots, because later steps
 * reach into what earlier ones made. A tap on an unlocked slot goes to selection_, which either
 * takes the choice, after which setting_ItemUseInfo repaints the slots, or refuses it, and then
 * the purchase popup takes over. One class serves first tries and retries: isRetry() tells them
 * apart, and a retry alone gets the heart bar. Chosen boosters are committed when the start button
 * goes through or a rewarded ad is complete, so the close button commits nothing.
 */
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"

#include "engine/actions/Actions.h"
#include "engine/particles/Particles.h"
#include "game/board/PuzzlePlay.h"
#include "game/board/map/CMapParser.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameADSMgr.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/missions/MissionStrip.h"
#include "game/puzzle_screen/popups/BoosterSlot.h"
#include "game/puzzle_screen/popups/HeartBar.h"
#include "game/puzzle_screen/popups/LevelPopupLook.h"
#include "game/puzzle_screen/popups/RuledCaption.h"
#include "game/ui/Countdown.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"
#include "game/ui/popup/GiveWay.h"

namespace shoalkin {

namespace {

constexpr Color kHardFrameTint{219, 104, 99};
constexpr Color kRuleColor{147, 175, 248};
// Share of the panel's height. The caption and the bare rule that stands in for it both use this,
// so the line keeps its height when the first lesson is done.
constexpr float kCaptionRow = 0.625f;
constexpr float kSlotSpacing = 180.f;
constexpr std::string_view kBoosterChosenSound = "sound/Effect_result_getCoin";

struct BoosterNames {
    GuideTarget guideTarget;
    eLIMIT_TAG lockNotice;
};
// Indexed by booster - 1, so the entries must stay in booster order and cover every number up to
// kBoosterCount.
constexpr BoosterNames kBoosters[] = {
    {GuideTarget::BoosterBtn_1, eLIMIT_TAG_BOOSTER_1},
    {GuideTarget::BoosterBtn_2, eLIMIT_TAG_BOOSTER_2},
    {GuideTarget::BoosterBtn_3, eLIMIT_TAG_BOOSTER_3},
};

// The popup opened while the puzzle screen runs counts as a retry; opened from the aquarium it is
// a fresh start.
bool isRetry() {
    return runState().fnIsPuzzleGame();
}

// The ad button comes one stage after the last booster's lesson.
bool offersAdBooster() {
    return level::clears() >= gameData().unlockLevel(Feature::Booster3);
}

// One finished lesson is enough. Until then addBoosterCaption draws a plain rule and does not
// invite the player to choose.
bool knowsAnyBooster() {
    const GameUserData& player = userData();
    return player.isLessonDone(Feature::Booster1) || player.isLessonDone(Feature::Booster2) ||
           player.isLessonDone(Feature::Booster3);
}

void addLostHeartBalloon(Node& strip) {
    Sprite* balloon = addFrame(strip, "heart_balloon.png", {-10.f, strip.height() / 2});
    if (!balloon) return;
    // Anchored by its right edge, so the balloon ends 10 units outside the strip's left side
    // whatever the width of its image.
    balloon->setAnchor(anchor::kRight);
    Sprite* heart = addFrame(*balloon, "img_heart_bk.png", balloon->contentSize().centre() + Vec2{-12.f, -2.f});
    if (heart) heart->setScale(0.6f);
}

}  // namespace

GamePopupStartInfo* GamePopupStartInfo::current() {
    return popups().find<GamePopupStartInfo>(ePOPUP_NUMBER_START_INFO);
}

void GamePopupStartInfo::fnInit() {
    if (isRetry()) {
        userData().fnUpdate_Jewelry();
    } else if (AquariumHud* hud = uiMgr().getGameAquariumUI()) {
        hud->Init_PresentUI();
    }
    stage_ = level::upcomingStage();
    // Needs the stage, so it is made here. It must come before addSlots: the repaint and countdown
    // loops use selection_ only where a slot exists, and so never touch it while it is empty.
    selection_.emplace(stage_);
    fnCreatePopupBase(textOf(text_id::kStageNumber, stage_), kTallFrame);
    // Everything below hangs on the inner panel. If it is absent the slots stay null and the loops
    // over slot() end at once.
    if (!PopupInBG) return;
    if (level::isHard(stage_)) PopupBG->setColor(kHardFrameTint);

    // The buttons come first because setting_MissionInfo may have to disable them. The slots must
    // stand before setting_ItemUseInfo paints them and Setting_Guide points at them.
    addButtons();
    addBoosterCaption();
    setting_MissionInfo();
    addSlots();
    setting_ItemUseInfo();
    Setting_Guide();
    if (Particles* burst =
            place(*PopupBG, Particles::fromFile("Particles/UI_effect.plist"), PopupBG->contentSize().centre(), -1)) {
        burst->setAutoRemove(true);
    }
    if (ADSBtn && !selection_->teachesBooster()) addRandomBoosterBalloon();
    // Comes last, since an automatic choice plays its animation on a slot that must already exist.
    if (isRetry()) prepareRetry();
}

void GamePopupStartInfo::addButtons() {
    const std::string caption = textOf(isRetry() ? text_id::kRetryStage : text_id::kStartStage);
    const bool withAd = offersAdBooster();
    // Puts both buttons at one height, an eighth of the way up the panel plus 5 units: 55 on a
    // panel 400 high.
    const auto inRow = [this](float across) { return PopupInBG->contentSize().at(across, 0.125f) + Vec2{0.f, 5.f}; };

    fnOneBtnBGCreate(caption, withAd ? kGreenButton.narrow() : kGreenButton);
    OKBtn->setPosition(inRow(withAd ? kLeftOfTwo : 0.5f));
    if (withAd) {
        fnADSBtnCreate(caption,
                       kAdButton.narrow().withCaptionSize(GameLabelMgr::fnCheckSameLanguage("ja") ? 25.f : 35.f));
        ADSBtn->setPosition(inRow(kRightOfTwo));
    }
    bindButton(CloseBtn, [this] { CBCloseBtn(); });
    bindButton(OKBtn, [this] { CBStarBtn(); });
    // Bound without a sound because the handlers play it themselves: CBAdsBtn before the limit
    // popup, fnCompleteWatchRewardADS once the ad is over.
    bindButton(ADSBtn, [this] { CBAdsBtn(); }, {.sound = kSilent});
}

void GamePopupStartInfo::addBoosterCaption() {
    if (!knowsAnyBooster())
        return addRule(*PopupInBG, PopupInBG->contentSize().at(0.5f, kCaptionRow), {440.f, 3.f}, kRuleColor);
    addRuledCaption(
        *PopupInBG, textOf(text_id::kChooseBoosters), kCaptionRow,
        {.size = 30.f, .color = {75, 149, 202}, .ruleColor = kRuleColor, .ruleWidth = 89.f, .ruleDistance = 70.f});
}

void GamePopupStartInfo::setting_MissionInfo() {
    MissionStrip& strip = *place(*PopupInBG, make<MissionStrip>(), PopupInBG->contentSize().at(0.5f, 0.825f));
    if (isRetry()) addLostHeartBalloon(strip);

    // A stage without a map lies past the last one, so this returns before the parser is asked to
    // load it.
    if (!CMapParser::hasStage(stage_)) return announceLastStagePassed(strip);
    CMapParser& maps = CMapParser::getShareMapParser();
    // The parser is shared, so this stage is loaded before the header is read. With no header the
    // strip simply shows no targets.
    maps.Parser_map(stage_);
    if (const MapDataLight* header = maps.MapDataHeader())
        strip.showTargets(*header, MissionStrip::Listing::StartPopup);
}

void GamePopupStartInfo::announceLastStagePassed(Node& strip) {
    addLabel(strip, textOf(text_id::kStageComingSoon), strip.contentSize().centre(), {.size = 40.f});
    // ADSBtn is null until the ad booster is on offer. Opacity has to cascade through every part
    // of a button, or its caption and icons would stay bright while the background dims.
    for (Button* button : {OKBtn, ADSBtn}) {
        if (!button) continue;
        button->setEnabled(false);
        button->forEachInTree([](Node& part) { part.setCascadeOpacity(true); });
        button->setOpacity(100);
    }
}

void GamePopupStartInfo::addSlots() {
    const Vec2 middle = PopupInBG->contentSize().at(0.5f, 0.425f);
    for (int booster = 1; booster <= kBoosterCount; ++booster) {
        // Booster 2 stands in the middle: numbers 1, 2 and 3 give offsets of -180, 0 and 180.
        const Vec2 position = middle + Vec2{kSlotSpacing * static_cast<float>(booster - 2), 0.f};
        slots_[booster - 1] = place(*PopupInBG, make<BoosterSlot>(booster), position, 2);
        // The number is captured by value, because the loop variable is gone by the time a tap
        // arrives.
        bindButton(slot(booster), [this, booster] { CBItemBtn(booster); }, {.sound = "sound/Bubble Tap"});
    }
}

void GamePopupStartInfo::Setting_Guide() {
    // All targets are registered before a guide starts, so whichever booster it teaches already
    // has its slot.
    for (int booster = 1; booster <= kBoosterCount; ++booster)
        guides().setTarget(kBoosters[booster - 1].guideTarget, slot(booster));
    if (const auto guide = selection_->guideDue()) guides().fnGuideSetting(*guide);
}

void GamePopupStartInfo::addRandomBoosterBalloon() {
    constexpr float kTurnSeconds = 0.8f;
    Sprite* balloon = addFrame(*ADSBtn, "item_ballon.png", {ADSBtn->width() - 24.f, ADSBtn->height() / 2 + 8.f});
    if (!balloon) return;
    balloon->setAnchor(anchor::kBottomLeft);
    for (int booster = 1; booster <= kBoosterCount; ++booster) {
        Sprite* icon = addFrame(*balloon, boosterImage(booster), balloon->contentSize().centre());
        if (!icon) continue;
        icon->setScale(0.5f);
        icon->setVisible(false);
        // The waits before and after a turn add up so that every icon's cycle lasts 2.4 seconds
        // and exactly one shows at a time. Booster 2 waits 0.8, shows for 0.8 and hides for 0.8;
        // booster 3 waits 1.6, shows for 0.8 and starts over. Cycles of unequal length would drift
        // apart.
        icon->run(forever(sequence(delay(kTurnSeconds * static_cast<float>(booster - 1)), show(), delay(kTurnSeconds),
                                   hide(), delay(kTurnSeconds * static_cast<float>(kBoosterCount - booster)))));
    }
}

void GamePopupStartInfo::prepareRetry() {
    heartBar_ = &add<HeartBar>();
    CornerBar = heartBar_;
    if (PuzzlePlay* board = level::board()) board->setLoseCount(0);
    // With one heart left, or none, a booster is chosen for the player.
    if (userData().getHeartCnt() <= 1) Auto_SelectAction();
    runState().setIsInGameBoosterScene(true);
}

void GamePopupStartInfo::Auto_SelectAction() {
    const std::optional<int> picked = selection_->pickAutomatically();
    if (!picked) return;
    // The picked number goes straight into slot(), so it has to be a valid booster number and the
    // slots must have been added.
    slot(*picked)->playAutomaticChoice();
    GameSound::getShareGameSound().PlaySound_Effect_Sound(kBoosterChosenSound);
}

void GamePopupStartInfo::setting_ItemUseInfo() {
    // Stops at the first null slot: at once if none were added, otherwise just past the last
    // booster.
    for (int booster = 1; slot(booster); ++booster) {
        const BoosterState state = selection_->refresh(booster);
        slot(booster)->paint(state, selection_->isSelected(booster));
    }
}

void GamePopupStartInfo::fnTick(float /*dt*/) {
    if (heartBar_) heartBar_->tick();
    fnUpdate_FreeTime();
}

void GamePopupStartInfo::fnUpdate_FreeTime() {
    for (int booster = 1; slot(booster); ++booster) {
        // Remembers that this slot has shown a countdown, so that the end of the free time causes
        // one repaint and not one on every tick.
        bool& countedDown = countedDown_[booster - 1];
        // The player's data counts boosters from 0, so booster 2 reads entry 1. A booster being
        // taught shows no countdown even if its free time is running.
        const bool free = userData().fnIsFreeBoosterTime(booster - 1) && !selection_->teaches(booster);
        slot(booster)->showCountdown(free ? countdownText(userData().fnGet_FreeBoosterTime(booster - 1)) : "");
        if (free) {
            countedDown = true;
        } else if (countedDown && !guides().isGuide()) {
            // While a guide is up the flag stays set, which puts the repaint off until the first
            // tick after the guide has ended.
            countedDown = false;
            setting_ItemUseInfo();
        }
    }
}

void GamePopupStartInfo::setVisible(bool visible) {
    // When the base class turns the change down, neither the animation nor the gift panel may
    // start.
    if (!beginVisibilityChange(visible)) return;
    if (visible) {
        playOpenAnimation();
    } else {
        playCloseAnimation();
    }
    const bool streakUnlocked = stage_ >= gameData().unlockLevel(Feature::Present) || userData().getisDonePresentTuto();
    // The gift panel belongs to the aquarium's HUD, so a retry leaves it alone. It moves only
    // after the popup's opening delay, in the direction captured here.
    if (streakUnlocked && !isRetry()) run(after(getPopupOpenDelayTime(), [this, visible] { moveGiftPanel(visible); }));
}

void GamePopupStartInfo::moveGiftPanel(bool show) {
    AquariumHud* hud = uiMgr().getGameAquariumUI();
    if (hud) show ? hud->fnAction_ShowPresent() : hud->fnAction_HidePresent();
}

void GamePopupStartInfo::CBItemBtn(int booster) {
    // A locked slot explains itself only while its stage is still ahead. With an unlock level of
    // 10, 8 clears open the notice; with 10 clears and the lock still showing, the tap does
    // nothing.
    if (slot(booster)->showsLock()) {
        const bool tooEarly = level::clears() < gameData().unlockLevel(boosterFeature(booster));
        if (tooEarly) popups().fnOpenLimitPopup(kBoosters[booster - 1].lockNotice);
    } else if (selection_->tap(booster)) {
        setting_ItemUseInfo();
    } else {
        // selection_ refused the tap, so the purchase popup opens in front. It counts boosters
        // from 0, hence the - 1.
        giveWay(*this, [booster] { popups().fnGamePopupBuyBoosterItem(booster - 1); });
    }
}

void GamePopupStartInfo::CBStarBtn() {
    // Hearts are checked before anything is committed, so a player without one keeps the chosen
    // boosters.
    if (!level::canStart()) return offerHearts();
    close();
    // The boosters are settled before the level starts. selection_ is used after close() here,
    // which relies on the popup outliving this handler.
    selection_->commit();
    level::start();
}

void GamePopupStartInfo::CBAdsBtn() {
    if (!offersAdBooster()) {
        level::playSound(kButtonSound);
        return popups().fnOpenLimitPopup(eLIMIT_TAG_ADS_BOOSTER);
    }
    if (!level::canStart()) return offerHearts();
    // Nothing is committed yet. That waits for fnCompleteWatchRewardADS, so an ad that is not
    // completed costs no booster.
    GameADSMgr::getShareGameADSMgr().fnWatchRewardADS(getPopupNumber());
}

void GamePopupStartInfo::fnCompleteWatchRewardADS() {
    selection_->commit();
    level::playSound(kButtonSound);
    close();
    // The level is not started from here; the free booster popup comes next.
    popups().fnGamePopupFreeBooster();
}

void GamePopupStartInfo::CBCloseBtn() {
    close();
    // Declining a retry also leaves the puzzle screen, while in the aquarium the popup just
    // closes.
    if (isRetry()) {
        level::stopMusic();
        level::returnToAquarium();
    }
    guides().dropLeftOverEntrance();
}

void GamePopupStartInfo::offerHearts() {
    giveWay(*this, [] { popups().fnGamePopupHeartLack(); });
}

void GamePopupStartInfo::buy_Item_Action(int booster) {
    constexpr int kIcons = 3;
    if (!slot(booster)) return;
    const Vec2 middle = PopupInBG->contentSize().centre();
    for (int i = 0; i < kIcons; ++i) {
        Sprite& icon = *place(*PopupInBG, make<Sprite>(SpriteFrame::named(boosterImage(booster))), middle, 1000);
        icon.setGlobalZ(100000.f);
        icon.setVisible(false);
        // A random swerve gives each icon its own path. With (60, 100) the curve is pulled towards
        // middle + (60, 100), then middle + (30, 50), and ends on the slot.
        const Vec2 swerve{static_cast<float>(GameMath::fnRandom(-100, 100)),
                          static_cast<float>(GameMath::fnRandom(0, 150))};
        const Bezier curve{middle + swerve, middle + swerve / 2, slot(booster)->position()};
        // The slots are repainted as an icon lands, 1.8 seconds after the call, so the bought
        // boosters may be saved after this method returns.
        icon.run(sequence(delay(0.5f), show(), eased(ease::kSineOut, bezierTo(1.3f, curve)),
                          call([this] { setting_ItemUseInfo(); }), removeSelf()));
    }
    level::playSound(kBoosterChosenSound);
}

void GamePopupStartInfo::First_Item_Get_Action(int booster, float glowDelay) {
    if (!slot(booster)) return;
    // Reached only for a real booster, so selection_ is never told of a gift that no slot can
    // show.
    selection_->noteGiftShown();
    slot(booster)->playGift(glowDelay);
}

void GamePopupStartInfo::Action_Blend(int slotIndex) {
    // Index 0 becomes booster 1. An index outside the slots gives null and nothing flashes.
    if (BoosterSlot* flashed = slot(slotIndex + 1)) flashed->flash();
}

void GamePopupStartInfo::fnUpdateHeartAction(bool /*flag*/) {
    if (heartBar_) heartBar_->bounce();
}

Vec2 GamePopupStartInfo::Get_HeartUIPosition() const {
    // Without a heart bar the caller gets the agreed marker value, not a usable point.
    return heartBar_ ? heartBar_->landingPoint() : GameUIMgr::kNoCounterPosition;
}

Sprite* GamePopupStartInfo::getHeartBG() const {
    return heartBar_;
}

Button* GamePopupStartInfo::boosterButton(int booster) const {
    return slot(booster);
}

BoosterSlot* GamePopupStartInfo::slot(int booster) const {
    // Null for a number out of range and also for a slot not yet added. The loops over slot() need
    // both cases to end.
    return booster >= 1 && booster <= kBoosterCount ? slots_[booster - 1] : nullptr;
}

}  // namespace shoalkin
