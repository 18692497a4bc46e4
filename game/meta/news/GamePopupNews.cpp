/*
 * Adds a row for each record of the news table whose row agrees to be shown. `hasNews_` is set
 * from the table before the list is built, so hasContent() has its answer even when the list
 * cannot be made.
 */
#include "game/meta/news/GamePopupNews.h"

#include "game/core/data/GameData.h"
#include "game/meta/MetaTexts.h"
#include "game/meta/news/GamePopupNewsScrollItem.h"

namespace shoalkin {

void GamePopupNews::fnInit() {
    fnCreatePopupBase(textOf(text_id::kNewsTitle), {.size = {698.f, 520.f}});
    bindClose(CloseBtn);
    const std::vector<const tagNEWSDATA*> news = gameData().fnGetNewsData();
    hasNews_ = !news.empty();
    ListView* list = fnCreateScroll(PopupInBG, {.inset = {20.f, 20.f}});
    if (!list) return;

    list->setScrollBar({.shown = false});
    list->setSnapsToItems(true);
    for (const tagNEWSDATA* entry : news) {
        const auto item = make<GamePopupNewsScrollItem>();
        if (item->fnInit(*entry)) list->pushItem(item);
    }
}

}  // namespace shoalkin
