/*
 * Builds the shared tall frame with one or two buttons, and stacks centred pictures and lines on a
 * single content node. That node is made on first use and kept in content_, so clearing it removes
 * everything stacked so far and the next addition starts afresh. A build method should therefore
 * run before anything is added.
 */
#include "game/aquarium_screen/notices/TallNotice.h"

#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {
namespace {

// Taken off the full width, so a frame of 640 leaves lines of at most 576, or 32 free on either
// side.
constexpr float kTextMargins = 64.f;

}  // namespace

void TallNotice::buildPlain(int title, int caption) {
    fnCreateCurtain();
    fnCreatePopupBG(textOf(title), {.size = kTallFrame});
    fnOneBtnBGCreate(textOf(caption), kGreenButton.withCaptionSize(kCaptionSize));
    // Only the close button is bound here; the caller binds the others.
    bindClose(CloseBtn);
}

void TallNotice::buildWithChoice(int title, int leftCaption, int rightCaption) {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(title), {.size = kTallFrame});
    fnTwoBtnCreate(textOf(leftCaption), textOf(rightCaption), {}, kRedButton.narrow().withCaptionSize(kCaptionSize),
                   kGreenButton.narrow().withCaptionSize(kCaptionSize));
    bindClose(CloseBtn);
}

// Without a frame it stays out of the scene, so that a notice can be filled without asking.
Node& TallNotice::content() {
    if (content_) return *content_;
    content_ = make<Node>();
    // The fallback size gives addPicture and addLine a width to centre on even without a frame.
    content_->setContentSize(PopupBG ? PopupBG->contentSize() : kTallFrame);
    if (PopupBG) PopupBG->addChild(content_);
    return *content_;
}

Sprite* TallNotice::addPicture(std::string_view name, float height) {
    return addImage(content(), name, {content().width() / 2, height});
}

Label& TallNotice::addLine(std::string_view text, float height, float size, Color color) {
    const float width = content().width();
    return addLabel(content(), text, {width / 2, height},
                    {.size = size, .color = color, .maxWidth = width - kTextMargins});
}

}  // namespace shoalkin
