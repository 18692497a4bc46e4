/*
 * Lays a picture, a sentence and an OK button on the standard frame, taking texts, sizes and price
 * from a `NoticeContent`. `buildNotice` keeps the picture in `picture_`, which `addPictureCaption`
 * needs, so a caption can only be added afterwards.
 */
#include "game/ui/popup/PictureNotice.h"

#include "game/ui/GameCommonActionMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

constexpr float kTextMargins = 40.f;
constexpr int kCaptionStripOpacity = 80;

}  // namespace

void PictureNotice::buildNotice(const NoticeContent& content) {
    fnCreatePopupBase(textOf(content.title));
    fnOneBtnBGCreate(textOf(content.caption), kGreenButton.withCaptionSize(content.captionSize), content.price);
    bindClose(CloseBtn);
    // `onOk` is virtual and called at the press, so a subclass's override takes effect although
    // the binding is made here.
    bindButton(
        OKBtn, [this] { onOk(); }, content.okRule);
    if (!PopupInBG) return;

    const Size panel = PopupInBG->contentSize();
    // Heights are fractions of the panel: in one 400 high the picture is centred at 290 and the
    // message at 152.
    picture_ = addFrame(*PopupInBG, content.picture, panel.at(0.5f, 0.725f));
    if (picture_) {
        // The overlay goes in before the bubbles so that they rise in front of it.
        addFrame(*picture_, content.overlay, picture_->contentSize().centre());
        GameCommonActionMgr::addRisingBubbles(*picture_);
    }
    addLabel(*PopupInBG, textOf(content.message), panel.at(0.5f, 0.38f),
             {.size = content.messageSize,
              .color = kMessageColor,
              .maxWidth = panel.width - kTextMargins,
              .koreanLineHeight = 33.f});
}

Label* PictureNotice::addPictureCaption(std::string_view text, float size, Color outline) {
    if (!picture_) return nullptr;
    Sprite* strip = addImage(*picture_, "ui/aquarium/ui_back03.png", picture_->contentSize().at(0.5f, 0.125f));
    if (!strip) return nullptr;
    strip->setOpacity(kCaptionStripOpacity);
    return &addLabel(*strip, text, strip->contentSize().centre(),
                     {.size = size, .outline = outline, .maxWidth = strip->width() - 16.f});
}

}  // namespace shoalkin
