/*
 * Keeps a sideways list with one row for each theme and tells every row which theme is in use. The
 * frame and list are built once; a filling rebuilds the rows only if the count of cleared stages
 * has changed, and then refreshes them all.
 */
#include "game/aquarium_screen/theme/GamePopupTheme.h"

#include "engine/widgets/ListView.h"
#include "game/aquarium_screen/AquariumTexts.h"
#include "game/aquarium_screen/Progress.h"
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
    // Built hidden, the popup may have waited through many stages, and its rows count those that remain.
    if (list_ && clearsShown_ != stagesCleared()) buildRows();
    fnUpdate(args<ThemeArgs>().theme);
}

void GamePopupTheme::Init_Scroll() {
    list_ = fnCreateScroll(PopupInBG, {.direction = Axis::Horizontal, .inset = {20.f, 10.f}});
    list_->setPosition(PopupInBG->contentSize().centre() + Vec2{0.f, 10.f});
    buildRows();
}

void GamePopupTheme::buildRows() {
    // The list and rows_ are emptied together, because rows_ has only plain pointers and relies on
    // the list to keep the rows alive.
    list_->removeAllItems();
    rows_.clear();
    clearsShown_ = stagesCleared();
    for (const tagAQUARIUMBGDATA* theme : gameData().fnGetAquariumThemeData()) insert_ThemeSlot(*theme);
}

void GamePopupTheme::insert_ThemeSlot(const tagAQUARIUMBGDATA& theme) {
    const auto row = make<GamePopupThemeScrollItem>(theme);
    list_->pushItem(row);
    rows_.push_back(row.get());
}

void GamePopupTheme::fnUpdate(eAQUARIUM_THEME current) {
    for (GamePopupThemeScrollItem* row : rows_) row->fnUpdate(current);
    // The flag holds the guide back for a single filling, as the next line clears it.
    if (!getNotGuidePlay()) guides().fnGuideSetting(eGUIDE_KIND_00);
    setNotGuidePlay(false);
}

}  // namespace shoalkin
