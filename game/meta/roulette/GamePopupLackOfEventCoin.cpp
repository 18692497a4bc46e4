/*
 * Builds a notice around a bubble that holds one fish or one decoration, with a single button that
 * leads to the roulette. fnInit lays out the frame, texts and buttons; fnFill has to come after
 * it, as fnShow adds the bubble to the finished frame.
 */
#include "game/meta/roulette/GamePopupLackOfEventCoin.h"

#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

void putFishIn(Node& bubble, const CreatureKindArgs& wanted) {
    FishBase* fish = FishBase::addForDisplay(bubble, wanted.fish, wanted.color, wanted.size);
    if (!fish) return;
    fish->setPosition(bubble.contentSize().centre());
    fish->setScale(scaleWithin(fish->fnGetFishRect().size, wanted.fish->scale, bubble.contentSize()));
}

void putDecoIn(Node& bubble, const CreatureKindArgs& wanted) {
    DecoBase* deco = DecoBase::addForDisplay(bubble, wanted.deco, wanted.color);
    if (!deco) return;
    // An anchor at height 0 puts the decoration on the bubble's lower edge, one at 0.5 in its
    // middle.
    deco->setPosition(bubble.contentSize().at(0.5f, deco->anchor().y));
    const float fitted = scaleWithin(deco->fnGetDecoRect().size, deco->scale(), bubble.contentSize());
    // A decoration that must shrink keeps the fitted scale; one that already fits takes the scale
    // of its record.
    deco->setScale(fitted < deco->scale() ? fitted : wanted.deco->scale);
}

}  // namespace

void GamePopupLackOfEventCoin::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(textOf(text_id::kEventCoinShortageTitle), {.size = {640.f, 660.f}});
    if (!PopupBG) return;
    fnOneBtnBGCreate(textOf(text_id::kGoToRoulette), kGreenButton.withCaptionSize(38.f));
    bindClose(CloseBtn);
    bindButton(OKBtn, [this] { CBRouletteBtn(); });
    addLabel(*PopupBG, textOf(text_id::kEventCoinShortage), {PopupBG->width() / 2, 170.f},
             {.size = 36.f, .color = {91, 173, 175}, .maxWidth = PopupBG->width() - 60.f});
}

void GamePopupLackOfEventCoin::fnShow(const CreatureKindArgs& wanted) {
    // Given both kinds, the fish wins; given neither, the notice stays without a bubble.
    if (!PopupBG || (!wanted.fish && !wanted.deco)) return;
    Sprite* bubble = addFrame(*PopupBG, "fish_bubble.png", {PopupBG->width() / 2, 385.f});
    if (!bubble) return;
    if (wanted.fish) return putFishIn(*bubble, wanted);
    putDecoIn(*bubble, wanted);
}

void GamePopupLackOfEventCoin::CBRouletteBtn() {
    // The roulette is opened last, so that closing the other popups cannot take it along.
    close();
    popups().fnAllClosePopup();
    popups().fnGamePopupRoulette();
}

}  // namespace shoalkin
