/*
 * Compares the reloaded jewel balance with a price, and either lets the purchase go on or makes
 * the buyer give way to the shop.
 */
#include "game/ui/popup/JewelPayment.h"

#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/popup/GiveWay.h"

namespace shoalkin {

bool affordJewelsOrOpenShop(GamePopupBase& buyer, int price) {
    if (userData().fnUpdate_Jewelry() >= price) return true;
    giveWay(buyer, [] { popups().fnGamePopupInAppShop(); });
    return false;
}

bool spendJewelsOrOpenShop(GamePopupBase& buyer, int price) {
    if (!affordJewelsOrOpenShop(buyer, price)) return false;
    GameUserData& player = userData();
    // The price is booked as a negative amount, 30 as -30.
    player.fnAdd_JewelrySaveToFile(-price);
    player.fnUpdate_Jewelry();
    return true;
}

}  // namespace shoalkin
