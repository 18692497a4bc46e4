/*
 * Draws five stars, keeps the last one touched in rating_ and acts on it when the yes button is
 * pressed. The star handlers only change rating_ and the pictures; CBYesBtn decides between the
 * review page and the opinion popup. Since rating_ starts at 0, a yes without a touch counts as
 * one star, though no full star is shown.
 */
#include "game/meta/notices/GamePopupReview.h"

#include "game/core/host/GameJniHelper.h"
#include "game/core/user/GameUserData.h"
#include "game/meta/MetaTexts.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"

namespace shoalkin {
namespace {

constexpr Size kStarSize{71.f, 67.f};
constexpr float kFirstStarX = 106.f;
// From one star's middle to the next: 106, 192, 278, 364 and 450, which leaves 15 between stars 71
// wide.
constexpr float kStarPitch = 86.f;

}  // namespace

void GamePopupReview::fnInit() {
    fnCreatePopupBase(textOf(text_id::kReviewTitle));
    fnTwoBtnCreate(textOf(text_id::kNo), textOf(text_id::kYes));
    if (!PopupInBG) return;
    bindClose(CloseBtn);
    bindClose(LeftBtn);
    RightBtn->setName("Tag_YesBtn");
    bindButton(RightBtn, [this] { CBYesBtn(); }, {.onTop = false, .afterTutorial = false, .sound = kSilent});

    const Size panel = PopupInBG->contentSize();
    const float size = GameLabelMgr::fnCheckSameLanguage("ja") ? 28.f : 34.f;
    addLabel(*PopupInBG, textOf(text_id::kReviewQuestion), panel.at(0.5f, 0.38f),
             {.size = size, .color = kMessageColor, .maxWidth = panel.width - 40.f});
    if (Sprite* picture = addFrame(*PopupInBG, "img_star.png", panel.at(0.5f, 0.725f))) addStars(*picture);
}

void GamePopupReview::addStars(Node& picture) {
    Node& row = *place(picture, make<Node>(), picture.contentSize().centre());
    row.setAnchor(anchor::kMiddle);
    // As wide as the picture and centred on it, so the star positions count from the picture's
    // left edge.
    row.setContentSize({picture.width(), kStarSize.height});
    for (int star = 0; star < kStarCount; ++star) {
        const Vec2 position{kFirstStarX + kStarPitch * static_cast<float>(star), row.height() / 2 - 3.f};
        Button& button = *place(row, GameButtonMgr::fnCreateBtn({"0.png"}, {.nineSlice = true}), position);
        button.setContentSize(kStarSize);
        button.onTouch([this, &button, star](Widget&, TouchPhase phase) { CBStarBtn(button, star, phase); });
        addImage(button, "popup/img/img_star_emt.png", kStarSize.centre());
        fullStars_[star] = addImage(button, "popup/img/img_star_full.png", kStarSize.centre());
        // An empty star lies beneath each full one, so hiding the full one is enough to show it as
        // unset.
        if (fullStars_[star]) fullStars_[star]->setVisible(false);
    }
}

void GamePopupReview::CBStarBtn(Button& sender, int star, TouchPhase phase) {
    // Stored in every phase, before the early return. Only a touch that begins or moves repaints
    // the stars; the other phases go to the button scaling.
    rating_ = star;
    if (phase != TouchPhase::Began && phase != TouchPhase::Moved)
        return GameButtonMgr::fnChildrenScale(&sender, phase, {});
    for (int each = 0; each < kStarCount; ++each) {
        // A touch on star 2 fills 0, 1 and 2 and empties 3 and 4, so a lower rating also clears
        // the stars above it.
        if (fullStars_[each]) fullStars_[each]->setVisible(each <= rating_);
    }
}

void GamePopupReview::CBYesBtn() {
    close();
    userData().fnReviewView();
    // Only index 4, the fifth star, leads to the review page.
    if (rating_ == kStarCount - 1) return GameJniHelper::getShareGameJniHelper().fnReviewGo();
    popups().fnGamePopupOpinion();
}

}  // namespace shoalkin
