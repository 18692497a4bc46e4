/*
 * Shows a list with one row per answer and closes on a press. The row's index ties it together: it
 * picks the caption, then the word sent to the analytics, and the index after the last word opens
 * the support mail instead.
 */
#include "game/meta/notices/GamePopupOpinion.h"

#include "game/core/host/GameJniHelper.h"
#include "game/meta/MetaLayout.h"
#include "game/meta/MetaTexts.h"

namespace shoalkin {
namespace {

constexpr std::array kReportedAnswers{"AD", "Easy", "Hard", "Boring"};
// One past the last reported answer, here 4. The captions must follow kFirstOpinion in the same
// order, the mail row's last.
constexpr int kWriteToSupport = static_cast<int>(kReportedAnswers.size());
constexpr float kRowHeight = 80.f;

}  // namespace

void GamePopupOpinion::fnInit() {
    fnCreatePopupBase(textOf(text_id::kOpinionTitle));
    ListView* list = fnCreateScroll(PopupInBG, {.inset = {20.f, 20.f}});
    if (!list) return;
    CloseBtn->setVisible(false);
    // The bound is inclusive, so rows 0 to 4 are made, the last being the mail row.
    for (int answer = 0; answer <= kWriteToSupport; ++answer) list->pushItem(makeRow(answer, list->width()));
}

Ref<Button> GamePopupOpinion::makeRow(int answer, float width) {
    const Ref<Button> row = GameButtonMgr::fnCreateBtn({"0.png", "1px.png", "0.png"}, {.nineSlice = true});
    row->setContentSize({width, kRowHeight});
    bindButton(row.get(), [this, answer] { CBCloseBtn(answer); });

    const Vec2 start = row->contentSize().at(0.125f, 0.5f);
    addLabel(*row, textOf(text_id::kFirstOpinion + answer), start,
             {.size = 30.f, .color = kMessageColor, .anchor = anchor::kLeft, .maxWidth = 0.8f * width});
    addDiamond(*row, start - Vec2{40.f, 0.f}, 18.f, kRedButton.color);
    return row;
}

void GamePopupOpinion::CBCloseBtn(int answer) {
    close();
    GameJniHelper& host = GameJniHelper::getShareGameJniHelper();
    // Has to come before the array is read, as this index lies past its end.
    if (answer == kWriteToSupport) return host.fnEmailSupportJNI();
    host.FirebaseAnalytics_SendLog("Review_Event", "review_rate", kReportedAnswers[answer]);
}

}  // namespace shoalkin
