/*
 * Sells packs for jewels in two variants that share layout and payment. Each fnInit picks its pack
 * by index() and passes it to buildOffer, whose button carries the price to CBOkBtn. That takes
 * the payment, closes, lets the subclass deliver, and then refreshes whichever jewel counter is on
 * screen.
 */
#include "game/puzzle_screen/popups/JewelPackPopups.h"

#include <algorithm>

#include "game/core/services/RunState.h"
#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "game/puzzle_screen/popups/LevelPopupLook.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/PopupArgs.h"
#include "game/ui/Texts.h"
#include "game/ui/popup/DismissalEffects.h"
#include "game/ui/popup/JewelPayment.h"
#include "game/ui/widgets/CurrencyBar.h"

namespace shoalkin {

int JewelPackPopup::index() const {
    // Keeps the index inside the three-entry pack tables: -1 gives the first pack, 5 the last.
    return std::clamp(args<ItemOfferArgs>().index, 0, 2);
}

void JewelPackPopup::buildOffer(const Pack& pack, float pictureScale, int descriptionId) {
    fnCreatePopupBase(textOf(text_id::kPackOfferTitle));
    if (!PopupInBG) return;
    const Tile tile =
        addTile(*PopupInBG, pack.image, PopupInBG->contentSize().at(0.5f, 0.7f), {.pictureScale = pictureScale});
    // picture() dereferences this, so it must be set before the buy button can lead to deliver().
    picture_ = &tile.picture;
    if (Sprite* badge = addFrame(tile.backing, "ui_item_03.png", tile.backing.contentSize().at(0.88f, 0.2f))) {
        addLabel(*badge, std::to_string(kPackSize), badge->contentSize().centre(), {});
    }
    addMessage(*PopupInBG, descriptionId);
    fnOneBtnBGCreate(textOf(text_id::kBuy), kGreenButton.withCaptionSize(33.f), std::to_string(pack.price));
    // The price is copied because pack refers to a table local to fnInit, which is gone when the
    // button is tapped.
    bindButton(OKBtn, [this, price = pack.price] { CBOkBtn(price); }, {.noGuide = true});

    if (!runState().fnIsPuzzleGame()) return;
    userData().fnUpdate_Jewelry();
    CornerBar = jewelBar_ = &addJewelBar(*this);
}

void JewelPackPopup::CBOkBtn(int price) {
    if (!spendJewelsOrOpenShop(*this, price)) return;
    close();
    deliver();
    // jewelBar_ exists only on the puzzle screen; otherwise the aquarium's HUD shows the new
    // amount.
    if (jewelBar_) return jewelBar_->setAmount(userData().getJewelryCnt());
    if (AquariumHud* hud = uiMgr().getGameAquariumUI()) hud->setJewelryText(userData().getJewelryCnt());
}

void GamePopupBuyInGameItem::fnInit() {
    constexpr Pack kPacks[] = {{45, "play_item_icon.png"}, {90, "play_item_icon_2.png"}, {135, "play_item_icon_3.png"}};
    // Relies on the three description ids being consecutive: index 2 reads kItemDescription + 2.
    buildOffer(kPacks[index()], 1.4f, text_id::kItemDescription + index());
    // The HUD has to return on both ways out. Buying does not pass through this handler, so
    // deliver() slides it back as well.
    bindButton(CloseBtn, [this] {
        slidePuzzleHudBackIn();
        close();
    });
    if (PuzzleHud* hud = uiMgr().getGamePlayUI()) hud->setting_Mode(ePLAY_UI_MODE_SLIDE_OUT);
}

void GamePopupBuyInGameItem::deliver() {
    level::playSound("sound/Get");
    slidePuzzleHudBackIn();
    const auto button = static_cast<ePLAY_UI_FLY_TARGET>(ePLAY_UI_FLY_TARGET_ITEM_1 + index());
    uiMgr().Make_Get_Action(picture().frame().name, picture().worldPosition(), button, kPackSize);
    // Saved items are numbered from 1, so index 0 adds three of item 1.
    userData().SaveUserData_UserItemCount(index() + 1, kPackSize);
    level::playSound("sound/Effect_result_getCoin");
}

void GamePopupBuyBoosterItem::fnInit() {
    constexpr Pack kPacks[] = {{70, "item_01.png"}, {90, "item_02.png"}, {170, "item_03.png"}};
    buildOffer(kPacks[index()], 1.f, text_id::kBoosterDescription + index());
    bindClose(CloseBtn);
}

void GamePopupBuyBoosterItem::deliver() {
    // The icons repaint the start popup's slots only on landing, by which time the count below has
    // been saved.
    if (GamePopupStartInfo* start = GamePopupStartInfo::current()) start->buy_Item_Action(index() + 1);
    userData().SaveUserData_UserStartItemCount(index() + 1, kPackSize);
}

}  // namespace shoalkin
