/*
 * Builds a two-button notice once, with a placeholder title, and fills it for the theme in its
 * arguments at each opening. Without a theme the former content stays.
 */
#include "game/aquarium_screen/theme/GamePopupThemeUnlockInfo.h"

#include "game/aquarium_screen/AquariumTexts.h"
#include "game/core/data/ThemeRecord.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {

void GamePopupThemeUnlockInfo::fnInit() {
    buildWithChoice(text_id::kPlaceholder, text_id::aquarium::kLater, text_id::kBuy);
    bindClose(LeftBtn);
    bindButton(RightBtn, [this] { CBGoCreatureShop(); });
}

void GamePopupThemeUnlockInfo::fnFill() {
    if (const tagAQUARIUMBGDATA* theme = args<ThemeUnlockArgs>().theme) fnUpdate(*theme);
}

void GamePopupThemeUnlockInfo::fnUpdate(const tagAQUARIUMBGDATA& theme) {
    // Otherwise the picture and line of the previous theme would remain under the new ones.
    clearContent();
    setTitle(textOf(theme.title));
    if (Node* picture = addPicture(theme.popupImage, 385.f)) picture->setScale(1.5f);
    addLine(textOf(text_id::aquarium::kThemeOpensAfter, theme.limitLevel), 164.f, 34.f);
}

void GamePopupThemeUnlockInfo::CBGoCreatureShop() {
    // Both popups close before the shop opens, so it does not open over them.
    close();
    popups().fnClosePopup(ePOPUP_NUMBER_THEME);
    popups().fnGamePopupAquariumCreatureList(eCREATURE_SHOP_OPEN_FISH, false);
}

}  // namespace shoalkin
