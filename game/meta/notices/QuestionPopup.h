#pragma once

// The base of the popups that are one question above two buttons, of which the right one confirms.

#include <functional>

#include "game/ui/GamePopupBase.h"

namespace shoalkin {

// Texts are given by id.
class QuestionPopup : public GamePopupBase {
protected:
    void buildQuestion(int title, int cancel, int confirm);
    // The close button and the left one close the popup.
    void bindAnswers(std::function<void()> confirm, const ButtonRule& rule = {});
    void ask(int question, float size);

private:
    Label* question_ = nullptr;
};

}  // namespace shoalkin
