/*
 * Builds a shop card from a product record and handles the press that takes its goods. fnInit
 * stores the record first, because the building steps read it from product_. The frame comes next,
 * then the panel inside it, then the big or small contents and the button, all placed by the
 * panel's size. A press looks the product up again by index, grants its goods and hands the
 * effects to the root node. The show and hide animations act on the frame.
 */
#include "game/meta/shop/InAppItem.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "game/core/data/GameData.h"
#include "game/core/services/GameRoot.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/goods/Goods.h"
#include "game/meta/shop/ShopReward.h"
#include "game/ui/ButtonBinding.h"
#include "game/ui/Layout.h"
#include "game/ui/widgets/CaptionButton.h"

namespace shoalkin {
namespace {

constexpr float kTitleHeight = 65.f;
constexpr float kBorder = 10.f;
constexpr float kCardSeconds = 0.5f;

// The goods beside the jewels fill these places of the panel, in this order.
constexpr Goods kShelfOrder[] = {Goods::FreeHeartSeconds, Goods::Item3, Goods::Booster3, Goods::Item2,
                                 Goods::Booster2,         Goods::Item1, Goods::Booster1};
// There is one place for each kind in kShelfOrder. Init_BigData steps through both without a
// bounds check, so a new kind needs a new place too.
constexpr Vec2 kShelfPlaces[] = {{0.08f, 0.52f}, {0.52f, 0.52f}, {0.08f, 0.42f}, {0.52f, 0.42f},
                                 {0.08f, 0.32f}, {0.52f, 0.32f}, {0.08f, 0.22f}};
constexpr float kShelfLabelX = 60.f;

LabelLook amountLook(float size) {
    return {.size = size, .outline = Color{19, 164, 166}, .anchor = anchor::kLeft};
}

struct JewelRow {
    float iconScale;
    float gap;
    float fontSize;
};

// The group is sized and anchored last, because its width depends on the finished label; this is
// what centres icon and text together. Without the icon picture the jewels are not shown at all.
void addJewels(Node& panel, float up, const std::string& text, const JewelRow& look) {
    Node& group = *place(panel, make<Node>(), panel.contentSize().at(0.5f, up), 1);
    Sprite* icon = addFrame(group, "ico_jewel.png", {});
    if (!icon) return;
    icon->setPosition(icon->contentSize().centre());
    icon->setScale(look.iconScale);
    const Vec2 labelAt{look.iconScale * icon->width() + look.gap, icon->height() / 2};
    const Label& label = addLabel(group, text, labelAt, amountLook(look.fontSize));
    group.setContentSize({icon->width() + label.width() + 10.f, icon->height()});
    group.setAnchor(anchor::kMiddle);
}

void addShelfEntry(Node& panel, Vec2 place, Goods kind, int amount) {
    const Vec2 start = panel.contentSize().at(place.x, place.y);
    // A missing icon costs only the picture; the amount is still written beside its place.
    if (Sprite* icon = addFrame(panel, goodsShelfIcon(kind), start, 1)) {
        icon->setAnchor(anchor::kLeft);
        icon->setScale(boosterNumber(kind) != 0 ? 0.5f : 0.4f);
    }
    addLabel(panel, goodsAmountText(kind, amount), start + Vec2{kShelfLabelX, 0.f}, amountLook(25.f)).setLocalZ(1);
}

}  // namespace

void InAppItem::fnInit(const tagInAppItemInfo& product) {
    // The frame lies behind the card, which would otherwise take the touches meant for its button.
    setTouchEnabled(false);
    setItemInfo(product);
    Init_Popup();
}

void InAppItem::Init_Popup() {
    const bool big = product_.IsBig;
    // The size has to be set before the frame is made, since frame, panel and title are all
    // measured from it.
    setContentSize(big ? kBigSize : kSmallSize);
    fnCreatePopupInAppShop(big ? textOf(product_.TitleName) : "", big ? kTitleHeight : kBorder);
    // Without a panel there is nothing to hold the contents or the button, so the card stays
    // empty.
    if (!panel_) return;
    if (big) {
        Init_BigData();
    } else {
        Init_SmallData();
    }
    fnOneBtnBGCreate({big ? 224.f : 169.f, 70.f});
}

void InAppItem::fnCreatePopupInAppShop(std::string_view title, float titleHeight) {
    const Size size = contentSize();
    frame_ = addPanel(*this, "popup_bg_00.png", size, size.centre(), product_.TitleColor);
    if (!frame_) return;
    frame_->setLocalZ(-1);
    // The border is kept at the sides and bottom, and the title's height at the top. A big card of
    // 260 by 570 gets a panel of 240 by 495, a small one of 205 by 275 gets 185 by 255.
    const Rect inside{{kBorder, kBorder}, size - Size{2 * kBorder, titleHeight + kBorder}};
    panel_ = addPanel(*frame_, "popup_bg_02.png", inside.size, inside.centre());
    if (title.empty()) return;
    const float titleSize = GameLabelMgr::fnCheckSameLanguage("ja") ? 28.f : 33.f;
    addLabel(*frame_, title, {size.width / 2, size.height - titleHeight / 2},
             {.size = titleSize, .maxWidth = inside.size.width - 2 * kBorder});
}

void InAppItem::Init_BigData() {
    const Size panel = panel_->contentSize();
    if (Sprite* back = addFrame(*panel_, product_.BackPath, panel.at(0.5f, 1.f))) back->setAnchor(anchor::kTop);
    addFrame(*panel_, product_.TexturePath, panel.at(0.5f, 0.825f));
    if (const int jewels = product_.Items[Goods::Jewels]; jewels > 0) {
        addJewels(*panel_, 0.625f, stringf("x %d", jewels), {.iconScale = 1.f, .gap = 10.f, .fontSize = 25.f});
    }
    // The place moves on only when a kind is present, so the shelf fills without gaps. With just
    // FreeHeartSeconds and Item1 in the bundle, Item1 takes the second place, not the sixth.
    const Vec2* nextPlace = kShelfPlaces;
    for (const Goods kind : kShelfOrder) {
        if (product_.Items[kind] > 0) addShelfEntry(*panel_, *nextPlace++, kind, product_.Items[kind]);
    }
}

void InAppItem::Init_SmallData() {
    addFrame(*panel_, product_.TexturePath, panel_->contentSize().at(0.5f, 0.725f));
    if (const int jewels = product_.Items[Goods::Jewels]; jewels > 0) {
        addJewels(*panel_, 0.45f, stringf(" %d", jewels), {.iconScale = 0.8f, .gap = 3.f, .fontSize = 30.f});
    }
}

void InAppItem::fnOneBtnBGCreate(Size size) {
    const ButtonStyle style = kGreenButton.sized(size, 30.f);
    Button& button = addTintedButton(*panel_, style, {panel_->width() / 2, kBorder + size.height / 2});
    button.setName(stringf("product-%d", product_.Index));
    addCaption(button, textOf(text_id::kTakeGoods), style);
    // Index 0 keeps its button and caption but gets no action.
    if (product_.Index == 0) return;
    // This button sounds before it asks the tutorial.
    bindButton(&button, [index = product_.Index] { CBBtn(index); }, {.onTop = false, .afterTutorial = false});
}

void InAppItem::CBBtn(int index) {
    // Until the tutorial is finished a press grants nothing.
    if (!tutorial().isFinished()) return;
    const tagInAppItemInfo* product = gameData().fnGetShopDataAtIndex(index);
    if (!product) return;
    grantGoods(product->Items);
    // The effect runs on the root node with its own copy of the goods, because fnBuyFx may close
    // the shop and this card with it.
    gameRoot().rootNode().run(call([goods = product->Items] { ShopReward::fnBuyFx(goods); }));
}

// The frame starts from nothing, waits its turn, then grows and fades in over half a second, so a
// wait of 0.1 s ends at 0.6 s. Earlier actions are stopped first, or a hide still running would
// pull against it.
void InAppItem::fnShowAction(float wait) {
    if (!frame_) return;
    frame_->stopAllActions();
    frame_->setScale(0.f);
    frame_->setOpacity(0);
    frame_->run(sequence(delay(wait), spawn(eased(ease::kBackOut, scaleTo(kCardSeconds, 1.f)), fadeIn(kCardSeconds))));
}

void InAppItem::fnHideAction(float wait) {
    if (!frame_) return;
    frame_->stopAllActions();
    // Nothing is reset here, so a card caught halfway through its entrance shrinks from the size
    // it has reached.
    frame_->run(sequence(delay(wait), spawn(eased(ease::kBackOut, scaleTo(kCardSeconds, 0.f)), fadeOut(kCardSeconds))));
}

}  // namespace shoalkin
