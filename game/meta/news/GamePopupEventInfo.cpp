/*
 * Sets up a plain panel with one button in fnInit(), then fills it for the event in fnUpdate(),
 * which needs the panel and the title line from the first step. Only a coin event adds anything;
 * any other kind leaves the bare panel.
 */
#include "game/meta/news/GamePopupEventInfo.h"

#include "engine/actions/Actions.h"
#include "game/core/data/Records.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaTexts.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr Color kEventColor{255, 98, 65};
constexpr float kCoinScale = 0.7f;
constexpr float kSecondsPerTurn = 30.f;

}  // namespace

void GamePopupEventInfo::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBG(textOf(text_id::kEventTitle), {.size = {640.f, 660.f}});
    if (!PopupBG) return;
    PopupBG->setOpacity(229);
    CloseBtn->setVisible(false);
    if (TitleLB) TitleLB->setTextColor(kEventColor);
    fnOneBtnBGCreate(textOf(text_id::kGetIt), kGreenButton.withCaptionSize(38.f));
    bindClose(OKBtn, {.sound = kSilent});
}

void GamePopupEventInfo::fnUpdate(const tagEVENTINFO& event) {
    // Stored before the tests below, so an event with nothing to draw is recorded as well.
    userData().fnEventIndexUpdate(event.index);
    if (event.type != tagEVENTINFO::kEventCoinType || !PopupBG) return;
    decorateTitleLine();
    addEventCoin();
    addLabel(*PopupBG, textOf(text_id::kEventCoinNotice), PopupBG->contentSize().at(0.5f, 0.34f),
             {.size = 32.f, .color = GameLabelMgr::kDefaultTextColor, .maxWidth = PopupBG->width() - 60.f});
}

void GamePopupEventInfo::decorateTitleLine() {
    if (!TitleLine) return;
    TitleLine->setColor(kEventColor);
    for (const float end : {0.f, 1.f}) {
        Sprite* coin = addImage(*TitleLine, "common/coin_35.png", TitleLine->contentSize().at(end, 0.5f));
        if (coin) coin->setScale(1.5f);
    }
}

void GamePopupEventInfo::addEventCoin() {
    const Vec2 centre = PopupBG->contentSize().at(0.5f, 0.62f);
    // The light goes in before the coin, so that it turns behind it.
    if (Sprite* light = addFrame(*PopupBG, "event_light.png", centre)) {
        light->run(forever(rotateBy(kSecondsPerTurn, 360.f)));
    }
    Sprite* coin = addImage(*PopupBG, "common/coin_137.png", centre);
    if (!coin) return;
    coin->setScale(kCoinScale);
    if (Sprite* tag = addImage(*coin, "common/event_tag.png", coin->contentSize().at(0.76f, 0.6f))) {
        tag->setAnchor(anchor::kLeft);
        // The tag is a child of the coin and would shrink with it to 0.7; 1 / 0.7, about 1.43,
        // brings it back to its full size.
        tag->setScale(1.f / kCoinScale);
    }
}

}  // namespace shoalkin
