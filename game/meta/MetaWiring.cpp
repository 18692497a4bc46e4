/*
 * Pairs popup classes with their popup numbers, through one registerPopup() call for each class.
 * The class goes in as a template argument, so it has to be declared here, which is what the long
 * list of includes is for. The calls pass nothing to one another, and wireMeta() returns no
 * result.
 */
#include "game/meta/MetaWiring.h"

#include "game/meta/achievement/GamePopupAchievement.h"
#include "game/meta/attendance/GamePopupAttendance.h"
#include "game/meta/news/GamePopupEventInfo.h"
#include "game/meta/news/GamePopupNews.h"
#include "game/meta/notices/CoinNotices.h"
#include "game/meta/notices/GamePopupExit.h"
#include "game/meta/notices/GamePopupOpinion.h"
#include "game/meta/notices/GamePopupReview.h"
#include "game/meta/notices/GamePopupTerms.h"
#include "game/meta/options/GamePopupCloudSaveLoad.h"
#include "game/meta/options/GamePopupGooglePlay.h"
#include "game/meta/options/GamePopupLanguageChange.h"
#include "game/meta/options/GamePopupOption.h"
#include "game/meta/roulette/GamePopupAquaRoulette.h"
#include "game/meta/roulette/GamePopupLackOfEventCoin.h"
#include "game/meta/roulette/GamePopupRoulette.h"
#include "game/meta/shop/GamePopupFirstPackage.h"
#include "game/meta/shop/GamePopupInAppShop.h"
#include "game/ui/Makers.h"

namespace shoalkin {

// Class and number on a line must belong together, as nothing in the call itself ties the one to
// the other. A further popup needs its include above as well as its line here.
void wireMeta() {
    registerPopup<GamePopupOption>(ePOPUP_NUMBER_OPTION);
    registerPopup<GamePopupLanguageChange>(ePOPUP_NUMBER_LANGUAGE_CHANGE);
    registerPopup<GamePopupGooglePlay>(ePOPUP_NUMBER_GOOGLE_PLAY);
    registerPopup<GamePopupCloudSaveLoad>(ePOPUP_NUMBER_CLOUD_SAVE_LOAD);
    registerPopup<GamePopupTerms>(ePOPUP_NUMBER_TERMS);
    registerPopup<GamePopupExit>(ePOPUP_NUMBER_EXIT);
    registerPopup<GamePopupReview>(ePOPUP_NUMBER_REVIEW);
    registerPopup<GamePopupOpinion>(ePOPUP_NUMBER_OPINION);
    // GamePopupCoin and GamePopupAfterPay have no include of their own name; CoinNotices.h is the
    // one popup include not named after a class registered here.
    registerPopup<GamePopupCoin>(ePOPUP_NUMBER_COIN);
    registerPopup<GamePopupAfterPay>(ePOPUP_NUMBER_AFTER_PAY);
    registerPopup<GamePopupNews>(ePOPUP_NUMBER_NEWS);
    registerPopup<GamePopupEventInfo>(ePOPUP_NUMBER_EVENT_INFO);
    registerPopup<GamePopupAchievement>(ePOPUP_NUMBER_ACHIEVEMENT);
    registerPopup<GamePopupRoulette>(ePOPUP_NUMBER_ROULETTE);
    registerPopup<GamePopupAquaRoulette>(ePOPUP_NUMBER_AQUA_ROULETTE);
    registerPopup<GamePopupLackOfEventCoin>(ePOPUP_NUMBER_LACK_OF_EVENT_COIN);
    registerPopup<GamePopupAttendance>(ePOPUP_NUMBER_ATTENDANCE);
    registerPopup<GamePopupInAppShop>(ePOPUP_NUMBER_IN_APP_SHOP);
    registerPopup<GamePopupFirstPackage>(ePOPUP_NUMBER_FIRST_PACKAGE);
}

}  // namespace shoalkin
