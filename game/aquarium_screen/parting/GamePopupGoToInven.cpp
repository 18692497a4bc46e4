/*
 * Asks for confirmation and then moves a fish or a decoration from the tank to the inventory.
 * fnInit builds the frame and an empty name line, and fnFill adopts the creature and shows its
 * picture and name. Confirming passes the same creature to the tank and closes all popups, while
 * the other two buttons just close this one.
 */
#include "game/aquarium_screen/parting/GamePopupGoToInven.h"

#include "game/aquarium/DecoBase.h"
#include "game/aquarium/FishBase.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/data/DecoRecord.h"
#include "game/core/data/FishRecord.h"
#include "game/core/services/TankAccess.h"
#include "game/ui/GameLabelMgr.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr float kNameSize = 36.f;

}  // namespace

void GamePopupGoToInven::fnInit() {
    buildFrame(text_id::aquarium::kStoreTitle, text_id::kNo, text_id::aquarium::kStore, {0.5f, 0.55f});
    bindClose(CloseBtn);
    bindClose(LeftBtn);
    bindButton(RightBtn, [this] { fnGoToInvenBtn(); });
    if (!PopupInBG) return;
    // Holds a placeholder until showName writes the creature's name.
    name_ = &addLabel(*PopupInBG, textOf(text_id::kPlaceholder), PopupInBG->contentSize().at(0.5f, 0.88f),
                      {.size = kNameSize, .color = kNameColor});
}

void GamePopupGoToInven::fnFill() {
    // adoptCreature has to succeed before getFish() or deco() is used. When it fails, nothing is
    // filled in.
    if (adoptCreature()) getFish() ? fnFishToTheInven(*getFish()) : fnDecoToTheInvev(*deco());
}

void GamePopupGoToInven::fnFishToTheInven(const FishBase& fish) {
    showCreature(fish);
    showName(fish.getFishData()->nameIndex);
}

void GamePopupGoToInven::fnDecoToTheInvev(const DecoBase& deco) {
    showCreature(deco);
    showName(deco.getDecoData()->nameIndex);
}

void GamePopupGoToInven::showName(int nameId) {
    // Fitted again for each name, starting from kNameSize, to leave 40 of the panel's width free.
    fitText(*name_, textOf(nameId), kNameSize, PopupInBG->width() - 40.f);
}

void GamePopupGoToInven::fnGoToInvenBtn() {
    // The creature is handed over before the popups close, as it is this popup that knows which
    // one was chosen.
    if (getFish()) tankAccess().fnFishGotoInven(getFish());
    if (deco()) tankAccess().fnDecoGotoInven(deco());
    popups().fnAllClosePopup();
}

}  // namespace shoalkin
