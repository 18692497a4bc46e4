/*
 * Builds the notices that the creature shop can answer with: a full tank, a completed collection,
 * too few coins and a limit on one kind. Each fnInit builds the frame and buttons first and then
 * stacks its picture and lines on the frame. Only the collection notice has a fill step, since its
 * medal and text depend on the creature. Buttons that lead elsewhere close every open popup before
 * they open their target.
 */
#include "game/aquarium_screen/notices/ShopNotices.h"

#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/GameUIMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {

using namespace text_id::aquarium;

namespace {

void CBGoThemePopupBtn() {
    // In the other order the theme popup would be closed along with the rest.
    popups().fnAllClosePopup();
    popups().fnThemePopup();
}

}  // namespace

void LimitReachedNotice::explainLimit(int headline, int advice) {
    addPicture("popup/overlimit/overlimit_ico.png", 355.f);
    addLine(textOf(headline), 227.f, 36.f, {94, 103, 215});
    addLine(textOf(advice), 160.f, 30.f);
}

void GamePopupAquariumOverLimit::fnInit() {
    fnCreatePopupBase(textOf(kTankFull));
    fnOneBtnBGCreate(textOf(text_id::kOk));
    bindClose(CloseBtn);
    bindButton(OKBtn, CBGoThemePopupBtn);
    // Comes after the frame is built, because content() attaches itself to the frame only when it
    // is first made.
    explainLimit(kTankFull, kTankFullAdvice);
}

void GamePopupCreatureComplete::fnInit() {
    buildPlain(kCongratulations, text_id::kGetIt);
    bindClose(OKBtn);
}

void GamePopupCreatureComplete::fnFill() {
    const auto& kind = args<CreatureKindArgs>();
    fnCreatureNameSetting(kind.fish, kind.deco);
}

void GamePopupCreatureComplete::fnCreatureNameSetting(const tagAQUARIUMFISHDATA* fish,
                                                      const tagAQUARIUMDECODATA* deco) {
    clearContent();
    // The fish decides: when it is null, the decoration must be set, as its name is read below.
    addPicture(fish ? "popup/common/fish_medal.png" : "popup/common/deco_medal.png", 344.f);
    addLine(textOf(kCollectionComplete, textOf(fish ? fish->nameIndex : deco->nameIndex)), 181.f, 34.f);
}

void GamePopupLackOfCoin::fnInit() {
    buildWithChoice(kCoinShortageTitle, text_id::kPlay, kLater);
    bindButton(LeftBtn, [this] { CBPuzzleGameBtn(); });
    bindButton(RightBtn, [this] { CBCoinShopBtn(); });

    // Both pictures may be missing. The balloon is a child of the coin, so it is placed from the
    // coin's corner and is left out with it.
    if (Sprite* coin = addPicture("common/coin_137.png", 325.f)) {
        if (Sprite* balloon = addImage(*coin, "popup/coin_lack/ballon.png", {134.f, 109.f}))
            balloon->setAnchor(anchor::kBottomLeft);
    }
    addLine(textOf(kCoinShortage), 170.f, 36.f, {91, 173, 175});
}

void GamePopupLackOfCoin::CBPuzzleGameBtn() {
    // The play button does not answer while a popup is still closing.
    setCloseNoAction(true);
    popups().fnAllClosePopup();
    uiMgr().fnAquariumGameTapOpen();
}

void GamePopupCreatureOverLimit::fnInit() {
    buildPlain(kKindLimitTitle, text_id::kGetIt);
    // buildPlain has already bound the close button, so only OK is left to bind.
    bindClose(OKBtn);
    explainLimit(kKindLimit, kKindLimitAdvice);
}

}  // namespace shoalkin
