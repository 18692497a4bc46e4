/*
 * Shows what a cleared stage earned and pays it when the button is pressed. fnInit computes the
 * reward and builds the rows, playReveal fades them in by a running delay, and fnTick then counts
 * the total up. The phase goes from Waiting to Paid in CBOkBtn and to Left in leave, which keeps
 * payment and departure to one time each. Until the reveal enables OK, neither a touch nor
 * pressOwnButton can start the payment.
 */
#include "game/puzzle_screen/popups/GamePopupResult.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "game/board/PuzzlePlay.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameADSMgr.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/popups/NewOpenItemACtionBG.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

constexpr Color kBonusTextColor{19, 164, 166};
constexpr Color kCoinTextColor{254, 140, 59};
constexpr float kRowTextSize = 33.f;
constexpr float kCaptionRoom = 220.f;
constexpr float kTotalRow = 0.45f;
constexpr int kBehindFrameZ = -2;

constexpr float kFrameSeconds = 0.4f;
constexpr float kRevealStep = 0.3f;
constexpr int kCoinsPerFrame = 10;

float bonusCaptionSize() {
    if (GameLabelMgr::fnCheckSameLanguage("ja")) return 25.f;
    const bool longWords =
        std::ranges::any_of(std::array{"es", "es_419", "pt", "pt_BR"}, GameLabelMgr::fnCheckSameLanguage);
    return longWords ? 27.f : kRowTextSize;
}

void fadeInLater(Node* node, float wait, float seconds) {
    // Pictures that could not be loaded arrive here as null and are passed over.
    if (!node) return;
    node->setOpacity(0);
    node->run(sequence(delay(wait), fadeIn(seconds)));
}

}  // namespace

void GamePopupResult::fnInit() {
    fnCreatePopupBase("-");
    fnOneBtnBGCreate(textOf(text_id::kCollectReward));
    if (!PopupInBG) return;
    CloseBtn->setVisible(false);
    bindButton(OKBtn, [this] { CBOkBtn(); }, {.noGuide = true, .sound = kSilent});
    OKBtn->setEnabled(false);

    const PuzzlePlay* board = level::board();
    // Without a board the title stays "-", the rows keep their null members and stage_ stays 0;
    // countUp and Init_NewObjectInfo check for this.
    if (!board) return;
    stage_ = board->getMapIndex();
    reward_ = StageReward::calculate();
    setTitle(textOf(text_id::kStageNumber, stage_));
    addRows();
}

void GamePopupResult::addRows() {
    // The total has to be the last row, since countUp finds its label with rows_.back().
    rows_ = {addBonusRow("ico_levelup.png", text_id::kLevelBonus, reward_.levelBonus, 0.8f),
             addBonusRow("ico_moves.png", text_id::kMoveBonus, reward_.moveBonus, 0.65f), addTotalRow()};
}

GamePopupResult::Row GamePopupResult::addBonusRow(std::string_view iconName, int captionId, int coins, float up) {
    const Vec2 start = PopupInBG->contentSize().at(0.2f, up);
    Row row;
    row.emblem = addFrame(*PopupInBG, iconName, start + Vec2{0.f, 12.f});
    if (row.emblem) row.emblem->setScale(1.2f);
    row.caption = &addLabel(
        *PopupInBG, textOf(captionId), start + Vec2{55.f, 0.f},
        {.size = bonusCaptionSize(), .color = kBonusTextColor, .anchor = anchor::kLeft, .maxWidth = kCaptionRoom});
    addAmount(row, coins, up);
    return row;
}

GamePopupResult::Row GamePopupResult::addTotalRow() {
    const Size panel = PopupInBG->contentSize();
    Row row;
    row.emblem = addFrame(*PopupInBG, "ui_result.png", panel.at(0.5f, kTotalRow));
    row.caption = &addLabel(*PopupInBG, textOf(text_id::kTotalCoins), panel.at(0.15f, kTotalRow) + Vec2{20.f, 0.f},
                            {.size = kRowTextSize, .color = kCoinTextColor, .anchor = anchor::kLeft});
    addAmount(row, reward_.total, kTotalRow);
    return row;
}

void GamePopupResult::addAmount(Row& row, int coins, float up) {
    const Size panel = PopupInBG->contentSize();
    row.coin = addFrame(*PopupInBG, "ico_coin.png", panel.at(0.7f, up) - Vec2{10.f, 0.f});
    if (row.coin) scaleToWidth(*row.coin, 40.f);
    row.amount = &addLabel(*PopupInBG, std::to_string(coins), panel.at(0.85f, up),
                           {.size = kRowTextSize, .color = kCoinTextColor, .anchor = anchor::kRight});
}

void GamePopupResult::setVisible(bool visible) {
    if (!beginVisibilityChange(visible)) return;
    if (!visible) return playClose();
    // The reveal sets the starting scale and opacities to zero before the popup becomes visible,
    // so the finished panel does not flash up first.
    playReveal();
    setVisibleAtOnce(true);
}

void GamePopupResult::playReveal() {
    const float scale = GameMath::fnScreenViewSizeScale();
    PopupBG->setOpacity(0);
    PopupBG->setScale(0.f);
    // The panel grows to its screen scale, overshoots to 1.2 times that, and settles, all within
    // the 0.3 seconds of the fade.
    PopupBG->run(
        spawn(fadeIn(0.3f), sequence(scaleTo(0.1f, scale), scaleTo(0.1f, 1.2f * scale), scaleTo(0.1f, scale))));

    userData().setPrePresentStack(userData().getPresentStack());
    if (GamePlayUI* hud = level::hud()) {
        hud->Init_PresentUI();
        hud->fnAction_ShowPresent();
    }

    float wait = kFrameSeconds;
    fadeInLater(TitleLB, wait, kRevealStep);
    // The delay grows before each row is started: the title begins at 0.4 seconds and the rows at
    // 0.7, 1.0 and 1.3. The count also starts at 1.3, as the total begins to fade in, and the
    // button follows at 1.6.
    for (const Row& row : rows_) revealRow(row, wait += kRevealStep);
    run(after(wait, [this] {
        counting_ = true;
        if (GamePlayUI* hud = level::hud()) hud->fnAction_Present();
    }));
    if (OKBtn) {
        OKBtn->setCascadeOpacity(true);
        fadeInLater(OKBtn, wait += kRevealStep, kRevealStep);
        run(after(wait, [this] { OKBtn->setEnabled(true); }));
    }
    Init_NewObjectInfo();
}

void GamePopupResult::revealRow(const Row& row, float wait) {
    fadeInLater(row.emblem, wait, 0.1f);
    fadeInLater(row.caption, wait, 0.1f);
    fadeInLater(row.coin, wait, kRevealStep);
    fadeInLater(row.amount, wait, kRevealStep);
}

void GamePopupResult::Init_NewObjectInfo() {
    if (stage_ == 0) return;
    const std::vector<Ref<Sprite>> icons = NewOpenItemACtionBG::iconsUnlockedBy(stage_);
    // The negative depth puts the panel of newly unlocked items behind the frame; it is added only
    // if this stage unlocks something.
    if (!icons.empty()) unlockWing_ = place(*this, make<NewOpenItemACtionBG>(*PopupBG, icons), {}, kBehindFrameZ);
}

void GamePopupResult::playClose() {
    if (unlockWing_) unlockWing_->fadeAway();
    playCloseAnimation();
    GamePlayUI* hud = level::hud();
    if (!hud) return;
    if (!userData().IsNextRouletteGoal()) hud->Action_Hide_RouletteGauge();
    hud->fnAction_HidePresent();
}

void GamePopupResult::fnTick(float /*dt*/) {
    countUp();
    // Leaving is left to the tick, so the button's handler has finished paying before the popup
    // and the board are taken down.
    if (phase_ == Phase::Paid) leave();
}

void GamePopupResult::countUp() {
    Label* total = rows_.back().amount;
    if (!counting_ || !total || totalShown_ > reward_.total) return;
    // Adds ten coins a tick, and the text is capped at the real total: for 35 it reads 10, 20, 30,
    // 35, and the label then gives a short bounce.
    totalShown_ += kCoinsPerFrame;
    total->setText(std::to_string(std::min(totalShown_, reward_.total)));
    if (totalShown_ >= reward_.total) total->run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.1f, 1.f)));
}

void GamePopupResult::pressOwnButton() {
    if (IsOkBtnEnable()) OKBtn->click();
}

void GamePopupResult::CBOkBtn() {
    // A second press finds the phase already changed, so the reward is not paid twice.
    if (phase_ != Phase::Waiting) return;
    phase_ = Phase::Paid;
    level::playSound(kButtonSound);
    runState().setIsResultSuccess(true);
    if (stage_ >= gameData().unlockLevel(Feature::Gauge)) userData().Save_isDoneGaugeTuto();
    reward_.fnPuzzleClearAtPayCoin();
    GameADSMgr::getShareGameADSMgr().fnWatchNoRewardADS();
}

void GamePopupResult::leave() {
    // Set first so that later ticks do not leave again, even if the popup lives on for its closing
    // animation.
    phase_ = Phase::Left;
    // Drops reveal steps that are still waiting, such as a late start of the count.
    stopAllActions();
    close();
    if (PuzzlePlay* board = level::board()) board->ClearMap();
    level::stopMusic();
    level::returnToAquarium();
}

}  // namespace shoalkin
