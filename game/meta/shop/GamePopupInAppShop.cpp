/*
 * Builds two strips of cards, a short preview and a full list, and swaps one for the other. fnInit
 * fills both card lists before it lays them out, since layOut only walks the cards it finds.
 * Showing the popup animates the preview; hiding it animates whichever strip is on view, then has
 * the popup manager release the popup. CBBtn retires the preview and its own button and brings in
 * the full strip. The counters are made in a level only, and fnTick keeps them current.
 */
#include "game/meta/shop/GamePopupInAppShop.h"

#include "engine/actions/Actions.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameMath.h"
#include "game/core/services/GameSound.h"
#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaLayout.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/RewardFlights.h"
#include "game/ui/widgets/CurrencyBar.h"

namespace shoalkin {
namespace {

constexpr std::string_view kOpenSound = "sound/Popup_open";
constexpr float kStripDrop = 40.f;
constexpr float kPreviewInset = 290.f;
constexpr float kFullInset = 100.f;
constexpr float kCardSpacingSeconds = 0.05f;
constexpr float kButtonSeconds = 0.1f;

Ref<InAppItem> makeCard(const tagInAppItemInfo& product) {
    const Ref<InAppItem> card = make<InAppItem>();
    card->fnInit(product);
    card->setAnchor(anchor::kBottomLeft);
    return card;
}

void animateInTurn(const std::vector<Ref<InAppItem>>& cards, void (InAppItem::*animation)(float)) {
    float wait = 0.f;
    for (const Ref<InAppItem>& card : cards) {
        ((*card).*animation)(wait);
        wait += kCardSpacingSeconds;
    }
}

}  // namespace

void GamePopupInAppShop::fnInit() {
    Init_CloseBtn();
    Init_MoreBtn();
    LoadData();
    InsertPreView();
    InsertAllView();
    if (runState().fnIsPuzzleGame()) Init_UI();
}

void GamePopupInAppShop::Init_CloseBtn() {
    CloseBtn = &addScreenCloseButton(*this);
    // The strips are as tall as the screen, and would take its touches.
    CloseBtn->setLocalZ(1);
    bindClose(CloseBtn);
}

void GamePopupInAppShop::Init_MoreBtn() {
    moreButton_ = &addFrameButton(*this, "shop_hide.png", {});
    // The centred strip is 290 narrower than the design, so its right edge lies 145 inside the
    // screen. The button goes one button width beyond that edge, and 40 below the middle like the
    // strip itself.
    const Vec2 stripEnd{kDesignSize.width - kPreviewInset / 2, kDesignSize.height / 2 - kStripDrop};
    moreButton_->setPosition(screenPoint(stripEnd + Vec2{moreButton_->width(), 0.f}));
    moreButton_->setScale(GameMath::fnScreenViewSizeScale());
    bindButton(moreButton_, [this] { CBBtn(); }, {.noGuide = true, .sound = kOpenSound, .feedback = {.skip = true}});
}

void GamePopupInAppShop::LoadData() {
    for (const auto& [sortIndex, product] : gameData().shopProducts()) {
        all_.cards.push_back(makeCard(product));
        // A preview product gets a second card of its own, because both strips exist at once and a
        // card can hang in only one of them.
        if (product.IsPreView) preview_.cards.push_back(makeCard(product));
    }
}

void GamePopupInAppShop::InsertPreView() {
    layOut(preview_, kPreviewInset, 295.f);
    preview_.list->setTouchEnabled(false);
}

void GamePopupInAppShop::InsertAllView() {
    layOut(all_, kFullInset, 285.f);
    all_.list->setVisible(false);
}

void GamePopupInAppShop::layOut(Strip& strip, float inset, float upperCardY) {
    strip.list = fnCreateScroll(this, {.itemMargin = 20.f, .direction = Axis::Horizontal},
                                {.raisedBy = -kStripDrop, .onScreenCentre = true});
    // The strip takes the screen's scale, so its size must not shrink with the screen as well.
    strip.list->setContentSize(kDesignSize - Size{inset, 0.f});
    strip.list->setScrollBar({.shown = false});

    Ref<Widget> openColumn;
    for (const Ref<InAppItem>& card : strip.cards) {
        // A small card opens a column and the next card completes it, whatever its size, so small
        // products have to come in pairs. Small, small, big gives two list items: one column and
        // one card. The exchange also empties openColumn, so the card after that starts afresh.
        if (openColumn) {
            place(*std::exchange(openColumn, nullptr), card, {});
        } else if (card->getItemInfo().IsBig) {
            strip.list->pushItem(card);
        } else {
            openColumn = make<Widget>();
            openColumn->setContentSize({InAppItem::kSmallSize.width, InAppItem::kBigSize.height});
            place(*openColumn, card, {0.f, upperCardY});
            strip.list->pushItem(openColumn);
        }
    }
}

void GamePopupInAppShop::Init_UI() {
    coins_ = &add<CurrencyBar>(Currency::Coin, 70.f);
    jewels_ = &add<CurrencyBar>(Currency::Jewel, 268.f);
    fnRender_UI();
}

void GamePopupInAppShop::fnTick(float) {
    // Both counters are created together, so testing one is enough; outside a level they stay
    // null.
    if (coins_) fnRender_UI();
}

void GamePopupInAppShop::fnRender_UI() {
    GameUserData& player = userData();
    player.fnUpdate_HeartCount();
    player.fnUpdate_CoinCount();
    jewels_->setAmount(player.fnUpdate_Jewelry());
    coins_->setAmount(RewardFlights::coinsOnDisplay());
}

void GamePopupInAppShop::setVisible(bool visible) {
    // Once playClosing has set this flag, later calls do nothing, so the popup is not released
    // twice or reopened on its way out.
    if (getCloseAction()) return;
    GameSound::getShareGameSound().fnPlaySoundEffect(visible ? kOpenSound : "sound/Popup_close");
    const float buttonScale = visible ? GameMath::fnScreenViewSizeScale() : 0.f;
    for (Button* button : {moreButton_, CloseBtn}) button->run(scaleTo(kButtonSeconds, buttonScale));
    if (visible) {
        playOpening();
    } else {
        playClosing();
    }
}

void GamePopupInAppShop::playOpening() {
    // The cards are shrunk to nothing before the popup appears, so they are not seen at full size
    // first.
    fnShowActionScroll(preview_);
    setVisibleAtOnce(true);
}

void GamePopupInAppShop::playClosing() {
    setCloseAction(true);
    fnHideActionScroll(preview_.list->isVisible() ? preview_ : all_);
    // The popup's own actions are stopped before the release is queued; the other way round, the
    // release would be stopped as well.
    stopAllActions();
    run(after(kButtonSeconds, [] { popups().fnReleasePopup(ePOPUP_NUMBER_IN_APP_SHOP, StackEntries::Keep); }));
}

void GamePopupInAppShop::fnShowActionScroll(const Strip& strip) {
    animateInTurn(strip.cards, &InAppItem::fnShowAction);
}

void GamePopupInAppShop::fnHideActionScroll(const Strip& strip) {
    animateInTurn(strip.cards, &InAppItem::fnHideAction);
}

void GamePopupInAppShop::CBBtn() {
    preview_.list->setVisible(false);
    preview_.list->setEnabled(false);
    all_.list->setVisible(true);
    fnShowActionScroll(all_);
    moreButton_->setVisible(false);
}

}  // namespace shoalkin
