/*
 * Lays out the question popup for its subclasses. They call buildQuestion first, since bindAnswers
 * and ask work on the buttons and the label it sets up; ask may come again later to change the
 * text.
 */
#include "game/meta/notices/QuestionPopup.h"

#include "game/ui/Layout.h"
#include "game/ui/Texts.h"

namespace shoalkin {
namespace {

constexpr float kAnswerSize = 38.f;
constexpr float kQuestionWidth = 570.f;

}  // namespace

void QuestionPopup::buildQuestion(int title, int cancel, int confirm) {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(title));
    fnTwoBtnCreate(textOf(cancel), textOf(confirm), {}, kRedButton.narrow().withCaptionSize(kAnswerSize),
                   kGreenButton.narrow().withCaptionSize(kAnswerSize));
    if (!PopupInBG) return;
    // Halfway between the top of the buttons and the top of the panel: 100 and 400 give 250.
    const float aboveButtons = (RightBtn->boundingBox().maxY() + PopupInBG->height()) / 2;
    question_ = &addLabel(*PopupInBG, "", {PopupBG->width() / 2, aboveButtons}, {.color = kMessageColor});
}

void QuestionPopup::bindAnswers(std::function<void()> confirm, const ButtonRule& rule) {
    bindClose(CloseBtn, rule);
    bindClose(LeftBtn, rule);
    bindButton(RightBtn, std::move(confirm), rule);
}

void QuestionPopup::ask(int question, float size) {
    // There is no label when the panel could not be made, and the call then does nothing.
    if (question_) fitText(*question_, textOf(question), size, kQuestionWidth);
}

}  // namespace shoalkin
