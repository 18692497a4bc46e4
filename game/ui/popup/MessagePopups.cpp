/*
 * Builds each popup with placeholder words in `fnInit`, then puts the real title and text in on
 * every `fnFill`. The label made in the first step is kept in `message_` for the second, so
 * building has to come first.
 */
#include "game/ui/popup/MessagePopups.h"

#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {

namespace {

constexpr ButtonStyle kOkButton = kGreenButton.withCaptionSize(38.f);
constexpr float kMessageWidth = 570.f;
constexpr LabelLook kBoxMessage{.size = 40.f, .color = GameLabelMgr::kDefaultTextColor};
constexpr LabelLook kTextMessage{.size = 35.f, .color = kMessageColor};

}  // namespace

void GamePopupMessageBox::initUI() {
    fnCreateCurtain();
    if (Curtain) Curtain->setColor(kBlack);
    fnCreatePopupBase(" ");
    // Without a frame `message_` stays null; `fnBluePopupShow` makes the same test before it
    // touches the label.
    if (!PopupBG) return;
    fnOneBtnBGCreate(textOf(text_id::kOk), kOkButton);
    bindClose(OKBtn, {.sound = kSilent});
    bindClose(CloseBtn, {.sound = kSilent});
    message_ = place(*PopupBG, makeLabel(textOf(text_id::kPlaceholder), kBoxMessage),
                     PopupBG->contentSize().at(0.5f, 0.515f), 49);
}

void GamePopupMessageBox::fnBluePopupShow(const MessageArgs& message) {
    if (Curtain) {
        Curtain->setOpacity(static_cast<int>(message.curtainOpacity));
        // The curtain was created hidden, so it has to be shown here.
        Curtain->setVisible(true);
    }
    if (!PopupBG) return;
    setTitle(message.title);
    fitText(*message_, message.text, kBoxMessage.size, kMessageWidth);
    CloseBtn->setVisible(message.offersClose);
}

void GamePopupTextPopup::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(" ");
    fnOneBtnBGCreate(textOf(text_id::kOk), kOkButton);
    bindClose(OKBtn);
    bindClose(CloseBtn);
    if (!PopupInBG) return;
    // Halfway between the button's top edge and the panel's top: with the button ending at 100 in
    // a panel 400 high, the text is centred at 250.
    const float aboveButton = (OKBtn->boundingBox().maxY() + PopupInBG->height()) / 2;
    message_ =
        &addLabel(*PopupInBG, textOf(text_id::kPlaceholder), {PopupInBG->width() / 2, aboveButton}, kTextMessage);
}

void GamePopupTextPopup::fnUpdate(const MessageArgs& message) {
    setTitle(message.title);
    if (message_) fitText(*message_, message.text, kTextMessage.size, kMessageWidth);
}

}  // namespace shoalkin
