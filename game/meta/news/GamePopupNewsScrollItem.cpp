/*
 * Builds one row from a news record and, through its button, opens the page that the record's type
 * stands for. The visibility test comes before anything is built, and the popup leaves a refused
 * row out of its list. The button keeps only the type, so a press needs neither the row nor the
 * record.
 */
#include "game/meta/news/GamePopupNewsScrollItem.h"

#include "game/core/user/GameUserData.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"
#include "game/ui/ButtonBinding.h"
#include "game/ui/GamePopupMgr.h"

namespace shoalkin {
namespace {

constexpr Size kRowSize{605.f, 125.f};
constexpr int kGiftsBeforeEventNews = 2;
constexpr std::string_view kButtonImage = "popup/achievement/achievement_bt.png";

void openCreatureList(eCREATURE_SHOP_OPEN page) {
    // The list shows the page of the pending request, whatever it is asked for.
    popups().setOpenInfo({.index = 0, .tab = page});
    popups().fnGamePopupAquariumCreatureList(page, true);
}

}  // namespace

bool GamePopupNewsScrollItem::fnInit(const tagNEWSDATA& news) {
    // With 0 or 1 gifts taken the event's news is held back; from 2 on it shows. Other types skip
    // the test.
    if (news.type == NewsType::EventCreatures && userData().getAttenceGift() < kGiftsBeforeEventNews) return false;
    setContentSize(kRowSize);
    const Ref<NineSlice> card = GameImageMgr::fnScale9SpriteCreateImg("popup/achievement/slot_bg.png",
                                                                      {{}, {68.f, 68.f}}, {{21.f, 23.f}, {25.f, 24.f}});
    // A missing card costs only the backdrop: the row still gets its icon, text and button.
    if (place(*this, card, kRowSize.centre())) {
        card->setContentSize(kRowSize);
        card->setColor({219, 235, 238});
    }
    addIcon(news);
    addLabel(*this, textOf(news.titleIndex), kRowSize.at(0.4f, 0.5f),
             {.size = 30.f, .color = GameLabelMgr::kDefaultTextColor, .maxWidth = 245.f});
    addGoButton(news.type);
    return true;
}

void GamePopupNewsScrollItem::addIcon(const tagNEWSDATA& news) {
    Sprite* holder = addImage(*this, "popup/achievement/achievement_icon.png", {14.f, 14.f});
    // The icon is fitted into the holder, so without one the row shows no icon.
    if (!holder) return;
    holder->setAnchor(anchor::kBottomLeft);
    holder->setColor({192, 219, 223});
    addFittedIcon(*holder, news.plist ? GameImageMgr::fnCreateImgAtCash(news.icon)
                                      : GameImageMgr::fnCreateImg(news.icon, {.skipPopupFolder = true}));
}

void GamePopupNewsScrollItem::addGoButton(NewsType type) {
    Button& button = *place(*this, GameButtonMgr::fnCreateBtn({kButtonImage, kButtonImage}), {522.f, 64.f});
    button.setColor({81, 159, 165});
    addLabel(button, textOf(text_id::kGoToNews), button.contentSize().centre(),
             {.size = 26.f, .maxWidth = 0.8f * button.width()});
    bindButton(&button, [type] { CBRewardBtn(type); });
}

void GamePopupNewsScrollItem::CBRewardBtn(NewsType type) {
    switch (type) {
        case NewsType::Fish: openCreatureList(eCREATURE_SHOP_OPEN_FISH); break;
        case NewsType::Deco: openCreatureList(eCREATURE_SHOP_OPEN_DECO); break;
        case NewsType::EventCreatures: openCreatureList(eCREATURE_SHOP_OPEN_EVENT); break;
        case NewsType::Themes: popups().fnThemePopup(); break;
        case NewsType::None: break;
    }
    // Closed last, whatever the type; news without a target just closes the list.
    popups().fnClosePopup(ePOPUP_NUMBER_NEWS);
}

}  // namespace shoalkin
