/*
 * Lays out both warnings about losing the streak gift from one shared base. buildWarning makes the
 * buttons and binds all but the right one, so each fnInit calls it first and binds RightBtn
 * afterwards. The jewel offer is made even earlier, because its price is printed on that button.
 */
#include "game/puzzle_screen/popups/GiftWarningPopups.h"

#include "game/core/user/GameUserData.h"
#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/popups/LevelPopupLook.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Texts.h"

namespace shoalkin {

void GiftWarningPopup::buildWarning(int rightCaptionId, const std::optional<std::string>& price) {
    fnCreatePopupBase(textOf(text_id::kStreakWarningTitle), kTallFrame);
    fnTwoBtnCreate(textOf(text_id::kGiveUp), textOf(rightCaptionId), price);
    bindClose(CloseBtn);
    bindButton(LeftBtn, [this] { CBExitBtn(); }, {.noGuide = true});
    if (!PopupInBG) return;

    // The stack picks the picture: 2 gives ico_present_02.png.
    const Tile tile = addTile(*PopupInBG, formatText("ico_present_0%d.png", userData().getPresentStack()),
                              PopupInBG->contentSize().at(0.5f, 0.7f), {.tint = kLossTint, .scale = 1.2f});
    addFrame(tile.backing, "ico_x.png", {tile.backing.width() - 10.f, 30.f});
    addMessage(*PopupInBG, text_id::kStreakGiftWillBeLost);
}

void GiftWarningPopup::CBExitBtn() {
    popups().Clear_RestorationPopup();
    close();
    userData().Init_PresentStack();
    level::returnToAquarium();
}

void GamePopupPresentGiveUp::fnInit() {
    buildWarning(text_id::kKeepPlaying);
    bindClose(RightBtn);
}

void GamePopupPresentFail::fnInit() {
    offer_ = PlayOnOffer::make(args<FailArgs>().loseCount);
    buildWarning(text_id::kPlayOn, offer_ ? std::to_string(offer_->getPassJewelry()) : "");
    bindButton(RightBtn, [this] { CBYesBtn(); }, {.sound = kSilent});
    // With no offer to make, only giving up or closing remains.
    if (RightBtn) RightBtn->setVisible(offer_.has_value());
}

void GamePopupPresentFail::CBYesBtn() {
    // A payment that fails leaves the popup open and the waiting popups untouched; play resumes
    // only once it is paid.
    if (!offer_ || !offer_->pay(*this)) return;
    popups().Clear_RestorationPopup();
    close();
    offer_->fnRePlayGame();
}

}  // namespace shoalkin
