/*
 * Offers the chest for a watched video, pays out its coins and then shows the amount in a second
 * popup. The offer hides itself during the video but stays built, so that fnCompleteWatchRewardADS
 * can still reach it. That method credits the coins, releases the offer and opens the result.
 * Refusing the offer instead records the chest as not opened and tells the tank.
 */
#include "game/aquarium_screen/notices/TreasurePopups.h"

#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/data/GameData.h"
#include "game/core/host/GameADSMgr.h"
#include "game/core/services/RunState.h"
#include "game/core/services/TankAccess.h"
#include "game/core/user/GameUserData.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/popup/DismissalEffects.h"

namespace shoalkin {

using namespace text_id::aquarium;

void GamePopupTreasureBox::fnInit() {
    fnCreateCurtain();
    // Only the last two parts are separated here; the first two are joined without a space.
    fnCreatePopupBase(textOf(kChestTitleStart) + textOf(kChestTitleMiddle) + ' ' + textOf(kChestTitleEnd));
    fnADSBtnCreate(textOf(kOpenChest));
    bindButton(CloseBtn, [this] { CBCloseBtn(); });
    bindButton(ADSBtn, [this] { fnADSBtn(); });
    if (!PopupInBG) return;

    const Size panel = PopupInBG->contentSize();
    if (Sprite* chest = addImage(*PopupInBG, "aquarium/treasurebox/chest_lock.png", panel.at(0.5f, 0.65f)))
        chest->setScale(1.3f);
    addLabel(*PopupInBG, textOf(kChestOffer), panel.at(0.5f, 0.4f),
             {.color = kMessageColor, .maxWidth = panel.width - 40.f});
}

void GamePopupTreasureBox::fnCompleteWatchRewardADS() {
    const int coins = gameData().fnTreasureBoxRewardADSCoinVlew();
    runState().setisCumulativeCoins(false);
    // The old balance has to be read before fnCoinUpdate adds to it, or it would already include
    // the reward.
    runState().setBeforeCoin(userData().getCoinCount());
    userData().fnCoinUpdate(coins, true);
    userData().fnTreasureBoxUpdate(true);
    // From here on the popup is released, so the next call needs nothing but the local `coins`.
    popups().fnReleasePopup(getPopupNumber());
    popups().fnGamePopupTreasureBoxResult(coins);
}

void GamePopupTreasureBox::fnADSBtn() {
    // Only a popup that is still built is handed its reward, so during the video this one merely hides.
    if (GameADSMgr::getShareGameADSMgr().fnWatchRewardADS(getPopupNumber())) setCloseNoAction(true);
    close();
}

void GamePopupTreasureBox::CBCloseBtn() {
    close();
    userData().fnTreasureBoxUpdate(false);
    tankAccess().fnTreasureBoxNotOpenActionStart();
}

void GamePopupTreasureBoxResult::fnInit() {
    buildPlain(kCongratulations, text_id::kGetIt);
    if (!PopupBG) return;
    PopupBG->setOpacity(229);
    // With the close button hidden, the player leaves through OK, which also sets off the chest or
    // the coins.
    CloseBtn->setVisible(false);
    bindButton(OKBtn, [this] {
        close();
        openChestOrFlyCoins(OKBtn);
    });

    Sprite* plate = addPicture("popup/level_up/coin_bg.png", kTallFrame.height / 2);
    if (!plate) return;
    // The coin and the amount are children of the plate, so their positions count from its corner
    // and they move with it.
    if (Sprite* coin = addImage(*plate, "common/coin_137.png", {60.f, 15.f})) {
        coin->setAnchor(anchor::kBottomLeft);
        scaleToWidth(*coin, 52.f);
    }
    amount_ = &addLabel(*plate, "+ 500", {134.f, plate->height() / 2},
                        {.size = 38.f, .color = GameLabelMgr::kDefaultTextColor, .anchor = anchor::kLeft});
}

void GamePopupTreasureBoxResult::fnFill() {
    fnUpDate(args<TreasureArgs>().coins);
}

void GamePopupTreasureBoxResult::fnUpDate(int coins) {
    if (amount_) amount_->setText(formatText("+ %d", coins));
}

}  // namespace shoalkin
