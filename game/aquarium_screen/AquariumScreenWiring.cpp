/*
 * Binds the aquarium's HUD and popup classes to the keys by which the rest of the UI knows them,
 * in one call to wireAquariumScreen. The HUD is bound by a type and each popup by a number, such
 * as the one TankTouch asks about while a fish is for sale. A binding has to be in place before
 * its number is used to make a popup.
 */
#include "game/aquarium_screen/AquariumScreenWiring.h"

#include "game/aquarium_screen/GameAquariumUI.h"
#include "game/aquarium_screen/notices/GamePopupCongrats.h"
#include "game/aquarium_screen/notices/GamePopupLockCreature.h"
#include "game/aquarium_screen/notices/ShopNotices.h"
#include "game/aquarium_screen/notices/TreasurePopups.h"
#include "game/aquarium_screen/parting/GamePopupGoToInven.h"
#include "game/aquarium_screen/parting/GamePopupSellCreature.h"
#include "game/aquarium_screen/shop/GamePopupAcuariumBuyDeco.h"
#include "game/aquarium_screen/shop/GamePopupAcuariumBuyFish.h"
#include "game/aquarium_screen/shop/GamePopupAquariumCreatureList.h"
#include "game/aquarium_screen/theme/GamePopupTheme.h"
#include "game/aquarium_screen/theme/GamePopupThemeUnlockInfo.h"
#include "game/ui/Makers.h"

namespace shoalkin {

void wireAquariumScreen() {
    // AquariumHud is the type asked for, and GameAquariumUI the class that answers for it.
    registerHud<AquariumHud, GameAquariumUI>();

    // The class and the number are named separately in each call, so their pairing has to be kept
    // right by hand.
    registerPopup<GamePopupAquariumCreatureList>(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST);
    registerPopup<GamePopupAcuariumBuyFish>(ePOPUP_NUMBER_ACUARIUM_BUY_FISH);
    registerPopup<GamePopupAcuariumBuyDeco>(ePOPUP_NUMBER_ACUARIUM_BUY_DECO);
    registerPopup<GamePopupSellCreature>(ePOPUP_NUMBER_SELL_CREATURE);
    registerPopup<GamePopupGoToInven>(ePOPUP_NUMBER_GO_TO_INVEN);
    registerPopup<GamePopupTheme>(ePOPUP_NUMBER_THEME);
    registerPopup<GamePopupThemeUnlockInfo>(ePOPUP_NUMBER_THEME_UNLOCK_INFO);

    registerPopup<GamePopupAquariumOverLimit>(ePOPUP_NUMBER_AQUARIUM_OVER_LIMIT);
    registerPopup<GamePopupCreatureComplete>(ePOPUP_NUMBER_CREATURE_COMPLETE);
    registerPopup<GamePopupLackOfCoin>(ePOPUP_NUMBER_LACK_OF_COIN);
    registerPopup<GamePopupCreatureOverLimit>(ePOPUP_NUMBER_CREATURE_OVER_LIMIT);
    registerPopup<GamePopupLockCreature>(ePOPUP_NUMBER_LOCK_CREATURE);
    registerPopup<GamePopupCongrats>(ePOPUP_NUMBER_CONGRATS);
    registerPopup<GamePopupTreasureBox>(ePOPUP_NUMBER_TREASURE_BOX);
    registerPopup<GamePopupTreasureBoxResult>(ePOPUP_NUMBER_TREASURE_BOX_RESULT);
}

}  // namespace shoalkin
