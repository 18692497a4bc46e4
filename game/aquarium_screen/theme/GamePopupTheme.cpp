#include "game/aquarium_screen/theme/GamePopupTheme.h"

#include "engine/widgets/ListView.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/ShopLook.h"
#include "game/aquarium_screen/theme/GamePopupThemeScrollItem.h"
#include "game/core/data/GameData.h"
#include "game/ui/PopupArgs.h"
#include "game/ui/ports/GuidePort.h"

namespace shoalkin {

void GamePopupTheme::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(text_id::aquarium::kThemesTitle), {.size = {938.f, 410.f}, .innerColor = kListPanelColor});
    bindClose(CloseBtn, {.noGuide = true});
    if (PopupInBG) Init_Scroll();
}

void GamePopupTheme::fnFill() {
    fnUpdate(args<ThemeArgs>().theme);
}

void GamePopupTheme::Init_Scroll() {
    ListView& list = *fnCreateScroll(PopupInBG, {.direction = Axis::Horizontal, .inset = {20.f, 10.f}});
    list.setPosition(PopupInBG->contentSize().centre() + Vec2{0.f, 10.f});
    for (const tagAQUARIUMBGDATA* theme : gameData().fnGetAquariumThemeData()) {
        const auto row = make<GamePopupThemeScrollItem>(*theme);
        list.pushItem(row);
        rows_.push_back(row.get());
    }
}

void GamePopupTheme::fnUpdate(eAQUARIUM_THEME current) {
    for (GamePopupThemeScrollItem* row : rows_) row->fnUpdate(current);
    if (!getNotGuidePlay()) guides().fnGuideSetting(eGUIDE_KIND_00);
    setNotGuidePlay(false);
}

}  // namespace shoalkin
