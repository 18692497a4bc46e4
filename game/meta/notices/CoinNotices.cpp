/*
 * Both notices share one content; GamePopupCoin adds a curtain when the creature list is open, and
 * an OK that leads on.
 */
#include "game/meta/notices/CoinNotices.h"

#include "game/meta/MetaTexts.h"
#include "game/meta/NextStage.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

NoticeContent coinNotice() {
    return {.title = text_id::kCoinNoticeTitle,
            .picture = "img_coin.png",
            .message = text_id::kCoinNotice,
            .caption = text_id::kPlay,
            .okRule = {.noGuide = true}};
}

}  // namespace

void GamePopupCoin::fnInit() {
    // Over the bare tank, the HUD's own backdrop serves as the curtain.
    if (popups().fnPopupOpenCheckAtIndex(ePOPUP_NUMBER_AQUARIUM_CREATURE_LIST)) fnCreateCurtain();
    Action_Curtain(false);
    buildNotice(coinNotice());
}

void GamePopupCoin::CBOkBtn() {
    close();
    popups().fnAllClosePopup();
    // Comes after both closings, so that they cannot take away what it opens.
    offerNextStage();
}

void GamePopupAfterPay::fnInit() {
    buildNotice(coinNotice());
}

}  // namespace shoalkin
