/*
 * Binds the puzzle screen's classes to the interfaces and popup numbers by which the rest of the
 * game asks for them. The HUD and the option panel are registered under their port types, the
 * popups under their ePOPUP_NUMBER values. This is where the concrete classes are named, so users
 * of the ports need not include them.
 */
#include "game/puzzle_screen/PuzzleScreenWiring.h"

#include "game/puzzle_screen/GamePlayUI.h"
#include "game/puzzle_screen/UIOptions.h"
#include "game/puzzle_screen/popups/GamePopupBubbleLack.h"
#include "game/puzzle_screen/popups/GamePopupFail.h"
#include "game/puzzle_screen/popups/GamePopupFreeBooster.h"
#include "game/puzzle_screen/popups/GamePopupGiveUp.h"
#include "game/puzzle_screen/popups/GamePopupMissionInfo.h"
#include "game/puzzle_screen/popups/GamePopupPresent.h"
#include "game/puzzle_screen/popups/GamePopupResult.h"
#include "game/puzzle_screen/popups/GamePopupStartInfo.h"
#include "game/puzzle_screen/popups/GiftWarningPopups.h"
#include "game/puzzle_screen/popups/HeartPopups.h"
#include "game/puzzle_screen/popups/JewelPackPopups.h"
#include "game/ui/Makers.h"

namespace shoalkin {

void wirePuzzleScreen() {
    // level::hud() casts the current HUD back to GamePlayUI and gives null for another class, so
    // replacing the class here also affects the code that goes through that lookup.
    registerHud<PuzzleHud, GamePlayUI>();
    registerHud<OptionPanel, UIOptions>();

    // No number appears twice in this list. A new popup needs its own number, its header above and
    // a line here.
    registerPopup<GamePopupHeartFull>(ePOPUP_NUMBER_HEART_FULL);
    registerPopup<GamePopupHeartLack>(ePOPUP_NUMBER_HEART_LACK);
    registerPopup<GamePopupHeartInf>(ePOPUP_NUMBER_HEART_INF);
    registerPopup<GamePopupStartInfo>(ePOPUP_NUMBER_START_INFO);
    registerPopup<GamePopupGiveUp>(ePOPUP_NUMBER_GIVE_UP);
    registerPopup<GamePopupFail>(ePOPUP_NUMBER_FAIL);
    registerPopup<GamePopupMissionInfo>(ePOPUP_NUMBER_MISSION_INFO);
    registerPopup<GamePopupResult>(ePOPUP_NUMBER_RESULT);
    registerPopup<GamePopupBubbleLack>(ePOPUP_NUMBER_BUBBLE_LACK);
    registerPopup<GamePopupBuyInGameItem>(ePOPUP_NUMBER_BUY_IN_GAME_ITEM);
    registerPopup<GamePopupBuyBoosterItem>(ePOPUP_NUMBER_BUY_BOOSTER_ITEM);
    registerPopup<GamePopupFreeBooster>(ePOPUP_NUMBER_FREE_BOOSTER);
    registerPopup<GamePopupPresent>(ePOPUP_NUMBER_PRESENT);
    registerPopup<GamePopupPresentGiveUp>(ePOPUP_NUMBER_PRESENT_GIVE_UP);
    registerPopup<GamePopupPresentFail>(ePOPUP_NUMBER_PRESENT_FAIL);
}

}  // namespace shoalkin
