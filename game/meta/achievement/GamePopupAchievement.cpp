/*
 * Builds the achievements popup and pays out what its rows claim. fnInit() lays out the pages and
 * the collect-all button, and fnFill() then has the rows read their current state, from which the
 * button is enabled or stilled. A claim, from a row or from the collect-all button, first advances
 * the achievement and then passes its coins to payCoins(). The rows are kept as plain pointers in
 * rows_, so they must stay in their pages while the popup uses them.
 */
#include "game/meta/achievement/GamePopupAchievement.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/widgets/PageView.h"
#include "game/core/data/GameData.h"
#include "game/core/data/Saturate.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/achievement/GamePopupAchievementItem.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/RewardFlights.h"

namespace shoalkin {
namespace {

constexpr UpperFrameStyle kFrame{{653.f, 589.f}, {208, 230, 243}, 81.f, {142, 71, 178}, false};
constexpr Size kPagerSize{620.f, 480.f};
constexpr Vec2 kPagerCorner{18.f, 20.f};
constexpr Size kPageSize{615.f, 430.f};
constexpr std::size_t kRowsPerPage = 4;
// With four rows to a page this shows at most 16 achievements; addPages() leaves out those after
// them.
constexpr std::size_t kMostPages = 4;
constexpr float kTitleWidth = 340.f;
constexpr std::string_view kCollectAllImage = "popup/achievement/allBtn.png";

}  // namespace

void GamePopupAchievement::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBGForUpper(textOf(text_id::kAchievementsTitle), kFrame);
    if (!PopupBG) return;
    bindClose(CloseBtn);
    addPages();
    addCollectAllButton();
    if (!TitleLB) return;
    TitleLB->setAnchor(anchor::kLeft);
    TitleLB->setPositionX(60.f);
    fitText(*TitleLB, textOf(text_id::kAchievementsTitle), TitleLB->style().size, kTitleWidth);
}

void GamePopupAchievement::addPages() {
    PageView& pager = *place(*PopupBG, make<PageView>(), kPagerCorner);
    pager.setContentSize(kPagerSize);
    pager.setItemMargin(kPagerSize.width - kPageSize.width);
    pager.setBounce(true);
    // The pager starts 18 to the right of the frame's edge, so 653 / 2 - 18 = 308.5 puts the
    // indicator at the middle of the frame, not of the pager.
    pager.setIndicator({.position = {kFrame.size.width / 2 - kPagerCorner.x, 10.f}, .others = {120, 150, 180, 130}});

    const std::vector<tagACHIEVEMENTDATA*> achievements = gameData().fnGetAchievementData();
    for (std::size_t index = 0; index < std::min(achievements.size(), kMostPages * kRowsPerPage); ++index) {
        // Slot 0 opens a new page: index 5 becomes slot 1 of the second page.
        const int slot = static_cast<int>(index % kRowsPerPage);
        if (slot == 0) {
            const Ref<Widget> page = make<Widget>();
            page->setContentSize(kPageSize);
            pager.pushItem(page);
        }
        const auto row = make<GamePopupAchievementItem>();
        // A refused achievement never reaches rows_, but its slot stays empty, since the slot
        // follows from the index.
        if (row->insert_AchieveSlot(*pager.items().back(), achievements[index], *this, slot))
            rows_.push_back(row.get());
    }
}

void GamePopupAchievement::addCollectAllButton() {
    const ButtonImages images{kCollectAllImage, kCollectAllImage, "popup/achievement/allBtn_unable.png"};
    collectAll_ =
        place(*PopupBG, GameButtonMgr::fnCreateBtn(images), {506.f, kFrame.size.height - kFrame.bandHeight / 2});
    collectAll_->setName("collect-all");
    GameLabelMgr::fnFontName(collectAll_, textOf(text_id::kCollectAll), 26);
    bindButton(collectAll_, [this] { CBAllBtnBtn(); });
}

void GamePopupAchievement::fnUpdate() {
    for (GamePopupAchievementItem* row : rows_) row->fnUpdate();
    if (resetCollectAll()) pulseCollectAll(1.f);
}

void GamePopupAchievement::fnAllBtnStateChange() {
    if (resetCollectAll()) pulseCollectAll(GameMath::fnScreenViewSizeScale());
}

void GamePopupAchievement::fnTick(float) {
    Label* caption = collectAll_ ? collectAll_->titleLabel() : nullptr;
    // Shrinks a caption wider than 80% of the button and never enlarges one: on a button 100 wide,
    // a caption of 160 gets scale 0.5 and one of 60 keeps 1.
    if (caption) caption->setScale(std::min(0.8f * collectAll_->width() / caption->width(), 1.f));
}

bool GamePopupAchievement::resetCollectAll() {
    if (!collectAll_) return false;
    // A pulse may be stopped in mid-beat, so the scale is put back by hand.
    collectAll_->stopAllActions();
    collectAll_->setScale(1.f);
    collectAll_->setEnabled(std::ranges::any_of(rows_, &GamePopupAchievementItem::fnRewardCheck));
    return collectAll_->isEnabled();
}

// Two beats of 0.3 seconds and a rest of 2 make a cycle of 2.6 seconds. Call it after
// resetCollectAll() returned true, which proves that the button exists and that no earlier pulse
// still runs.
void GamePopupAchievement::pulseCollectAll(float restingScale) {
    Action beat = sequence(scaleTo(0.15f, 1.2f * restingScale), scaleTo(0.15f, restingScale));
    collectAll_->run(forever(sequence(repeat(std::move(beat), 2), delay(2.f))));
}

void GamePopupAchievement::CBAllBtnBtn() {
    int coins = 0;
    // One row may have several steps due, so it is asked again until it returns 0. Rewards of 10,
    // 20 and 30 end up as one payment of 60 with one flight of coins.
    for (GamePopupAchievementItem* row : rows_) {
        while (const int reward = row->fnAllBtn()) coins = saturatedSum(coins, reward);
    }
    if (coins > 0) payCoins(coins, *collectAll_);
    resetCollectAll();
}

void GamePopupAchievement::payCoins(int coins, const Node& button) {
    runState().setisCumulativeCoins(false);
    // Must come before fnCoinUpdate(), as it records the count without the new coins.
    runState().setBeforeCoin(userData().getCoinCount());
    userData().fnCoinUpdate(coins, true);
    rewardFlights().fnCoinAction(button.worldPosition(), uiMgr().fnCoinUpdateActionPosition());
}

}  // namespace shoalkin
