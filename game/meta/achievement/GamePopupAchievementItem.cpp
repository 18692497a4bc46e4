/*
 * Builds and refreshes one achievement's row and claims its steps. insert_AchieveSlot() creates
 * the parts once with placeholder texts, and fnUpdate() fills them from a fresh AchievementStatus,
 * so it has to run before the row means anything. The bar's percentage doubles as the row's state:
 * the button's colour, the glow and the right to claim are all read back from it. A claim goes
 * through takeStep(), which advances the achievement and refreshes the row, while paying the
 * reward is left to the caller.
 */
#include "game/meta/achievement/GamePopupAchievementItem.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/achievement/AchievementStatus.h"
#include "game/meta/achievement/GamePopupAchievement.h"

namespace shoalkin {
namespace {

constexpr Size kItemSize{500.f, 100.f};
constexpr Size kCardSize{572.f, 97.f};
constexpr int kItemZ = 100;
// Links the icon holder to the fnFadeOutByName() call in fnUpdate(), which finds it by this name.
constexpr std::string_view kIconHolderName = "Tag_PicoBG";
constexpr std::string_view kBarFrame = "achievement_bar.png";
constexpr std::string_view kButtonImage = "popup/achievement/achievement_bt.png";
constexpr Vec2 kButtonCentre{452.f, 64.f};
constexpr float kTextWidth = 280.f;
constexpr float kTitleSize = 21.f;
constexpr float kDescriptionSize = 18.f;
constexpr float kRewardHeight = 23.f;
constexpr Color kReadyColor{81, 159, 165};
constexpr Color kRestingColor{164, 203, 207};

// The point given is the lower left corner, raised here by half the text size: a title of size 21
// at y 81 is centred at 91.5.
Label& addLine(Node& row, int text, Vec2 lowerLeft, float size) {
    // Anchored at its middle, a line stands in the same place whatever the line height of its font.
    return addLabel(row, textOf(text), lowerLeft + Vec2{0.f, size / 2},
                    {.size = size, .color = GameLabelMgr::kDefaultTextColor, .anchor = anchor::kLeft});
}

}  // namespace

// The checks come before anything is built, so a refused row is never added to the page. An empty
// step list must stop here, because front() below and AchievementStatus::of() need a step.
bool GamePopupAchievementItem::insert_AchieveSlot(Node& page, tagACHIEVEMENTDATA* achievement,
                                                  GamePopupAchievement& popup, int slot) {
    if (!achievement || achievement->steps.empty()) return false;
    achievement_ = achievement;
    popup_ = &popup;
    // Every item of a page lies over the top row, whose button it must not shield.
    setTouchEnabled(false);
    setContentSize(kItemSize);
    setAnchor(anchor::kTopLeft);
    setPosition(page.contentSize().at(0.f, 1.f));

    // Rows go down from the page's top edge in steps of 100, so slot 2 stands at -200.
    row_ = place(*this, make<Node>(), {50.f, -kItemSize.height * static_cast<float>(slot)});
    row_->setAnchor(anchor::kLeft);
    row_->setContentSize({200.f, 40.f});
    // Taking off the row's own offset of 50 centres the card on the page: 615 / 2 - 50 = 257.5.
    addPanel(*row_, "popup_bg_01.png", kCardSize, {page.width() / 2 - row_->position().x, 62.f});

    iconHolder_ = addFrame(*row_, "achievement_icon.png", {14.f, 14.f}, 1);
    if (iconHolder_) {
        iconHolder_->setName(kIconHolderName);
        iconHolder_->setAnchor(anchor::kBottomLeft);
        iconHolder_->setColor({192, 219, 223});
        iconHolder_->setOpacity(0);
    }
    showIcon(achievement->steps.front().iconFileName);
    addBar();
    title_ = &addLine(*row_, text_id::kAchievementBlankTitle, {110.f, 81.f}, kTitleSize);
    description_ = &addLine(*row_, text_id::kAchievementBlankText, {110.f, 52.f}, kDescriptionSize);
    addClaimButton();
    // Shares its place with the claim button; fnUpdate() shows one of the two and hides the other.
    complete_ = &addLabel(*row_, textOf(text_id::kAchievementComplete), kButtonCentre,
                          {.size = 28.f, .color = kRestingColor, .maxWidth = 130.f});
    page.addChild(this, kItemZ);
    return true;
}

void GamePopupAchievementItem::addBar() {
    const SpriteFrame frame = SpriteFrame::named(kBarFrame);
    Sprite& track = *place(*row_, make<Sprite>(frame), {110.f, 24.f});
    track.setAnchor(anchor::kBottomLeft);
    track.setColor({217, 220, 221});
    track.setScaleY(0.5f);
    // As a child of the track, the bar takes on its colourless frame size and its halved height
    // without settings of its own.
    bar_ = place(track, make<ProgressTimer>(frame, ProgressTimer::Fill::Rightward), track.contentSize().centre());
    bar_->setColor({254, 183, 81});

    // The box includes the halved scale, so the text is sized to the track as drawn. The label
    // hangs on the row, not on the track, or it would be squashed as well.
    const Rect shown = track.boundingBox();
    progress_ = &addLabel(*row_, "", shown.centre(),
                          {.size = 0.85f * shown.size.height, .outline = Color{110, 92, 84}, .outlineWidth = 1.5f});
}

void GamePopupAchievementItem::addClaimButton() {
    claimButton_ = place(*row_, GameButtonMgr::fnCreateBtn({kButtonImage, kButtonImage}), kButtonCentre);
    claimButton_->setName("claim");
    claimButton_->setScale(0.8f);
    bindButton(claimButton_, [this] { CBRewardBtn(); });

    glow_ = place(*claimButton_, GameImageMgr::fnCreateImg(kButtonImage, {.glow = true}),
                  claimButton_->contentSize().centre());
    if (glow_) {
        glow_->setColor(kReadyColor);
        glow_->setOpacity(0);
        // The fade loop runs all the time, 2.1 seconds a round; fnUpdate() merely shows or hides
        // the glow.
        glow_->run(forever(sequence(fadeIn(0.8f), fadeOut(1.3f))));
    }
    addLabel(*claimButton_, textOf(text_id::kClaim), {claimButton_->width() / 2, 65.f},
             {.size = 22.f, .maxWidth = 0.8f * claimButton_->width()});
}

void GamePopupAchievementItem::showIcon(const std::string& fileName) {
    if (!iconHolder_) return;
    // Fish sets change their icon from step to step, so the earlier one has to go first.
    iconHolder_->removeAllChildren();
    addFittedIcon(*iconHolder_, GameImageMgr::fnCreateImg(fileName));
}

// Adds a new node on each call, so fnUpdate() removes the last one beforehand.
void GamePopupAchievementItem::showReward(int coins) {
    Node& reward = *place(*claimButton_, make<Node>(), {claimButton_->width() / 2, 35.f});
    reward_ = reward;
    float coinWidth = 0.f;
    if (Sprite* coin = addFrame(reward, "popup_coin_35.png", {})) {
        coin->setAnchor(anchor::kBottomLeft);
        coin->setScale(kRewardHeight / coin->height());
        coinWidth = coin->boundingBox().size.width;
    }
    const Label& amount = addLabel(reward, std::to_string(coins), {coinWidth + 6.f, kRewardHeight / 2},
                                   {.size = 24.f, .anchor = anchor::kLeft});
    // The size is known only once both parts stand, and it is what centres the pair on the button.
    // A coin drawn 23 wide and a number 40 wide give 23 + 40 + 10 = 73. Without the coin image its
    // width counts as 0.
    reward.setAnchor(anchor::kMiddle);
    reward.setContentSize({coinWidth + amount.width() + 10.f, kRewardHeight});
}

bool GamePopupAchievementItem::fnUpdate() {
    if (!achievement_) return false;
    const AchievementStatus status = AchievementStatus::of(*achievement_);
    removeAndReset(reward_);
    fnFadeOutByName(*row_, kIconHolderName);
    claimButton_->setVisible(!status.finished);
    complete_->setVisible(status.finished);
    fitText(*title_, status.title, kTitleSize, kTextWidth);
    fitText(*description_, status.description, kDescriptionSize, kTextWidth);
    // Has to precede the isBarFull() calls below, which read this value back.
    bar_->setPercent(static_cast<float>(status.percent()));
    progress_->setText(stringf("%d / %d", status.progress, status.goal));

    if (status.finished) {
        title_->setTextColor(kRestingColor);
        description_->setTextColor(kRestingColor);
    } else {
        // Other kinds keep the icon of their first step, set when the row was built.
        if (achievement_->kind == eACHIEVEMENT_TYPE_AD_FISH_SET) showIcon(status.step->iconFileName);
        showReward(status.step->reward);
    }
    claimButton_->setColor(isBarFull() ? kReadyColor : kRestingColor);
    if (glow_) glow_->setVisible(isBarFull());
    return isBarFull();
}

// Tells the state at the last fnUpdate(): progress made since then does not count until the row is
// refreshed.
bool GamePopupAchievementItem::isBarFull() const {
    return bar_->percent() >= AchievementStatus::kFull;
}

// A finished achievement has a full bar too, so currentStep() is needed to tell that nothing is
// left to claim.
bool GamePopupAchievementItem::fnRewardCheck() const {
    return achievement_ && isBarFull() && achievement_->currentStep();
}

int GamePopupAchievementItem::takeStep() {
    // Read before advanceStep(), after which currentStep() is the next step or null. Callers check
    // fnRewardCheck() first, since a null step would be dereferenced here.
    const int reward = achievement_->currentStep()->reward;
    achievement_->advanceStep();
    fnUpdate();
    return reward;
}

int GamePopupAchievementItem::fnAllBtn() {
    return fnRewardCheck() ? takeStep() : 0;
}

void GamePopupAchievementItem::CBRewardBtn() {
    // The button is also visible on a step still in progress, and a press must then do nothing.
    if (!fnRewardCheck()) return;
    GamePopupAchievement::payCoins(takeStep(), *claimButton_);
    if (!isBarFull()) popup_->fnAllBtnStateChange();
}

void fnFadeOutByName(Node& node, std::string_view name) {
    node.forEachInTree([name](Node& part) {
        if (part.name() == name) part.run(fadeOut(0.21f));
    });
}

}  // namespace shoalkin
