/*
 * Builds the question whether to skip the tutorial and binds its answers. The right button and the
 * close button share one handler, which asks for the tutorial's arrow again and closes; the left
 * button's handler moves the tutorial to its finish number and changes to the aquarium. The
 * question is added last, since its height depends on the buttons.
 */
#include "game/tutorial/first_run/GamePopupTutorialSkip.h"

#include "game/core/services/GameRoot.h"
#include "game/tutorial/TutorialTexts.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Layout.h"
#include "game/ui/popup/DismissalEffects.h"

namespace shoalkin {
namespace {

const ButtonRule kInEveryStep{.afterTutorial = false};
constexpr LabelLook kQuestion{.size = 35.f, .color = kMessageColor, .maxWidth = 570.f};

}  // namespace

void GamePopupTutorialSkip::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(text_id::kSkipTutorial));
    fnTwoBtnCreate(textOf(text_id::kSkipTutorial), textOf(text_id::kNo));
    for (Button* decline : {CloseBtn, RightBtn})
        bindButton(
            decline, [this] { CBCloseBtn(); }, kInEveryStep);
    bindButton(
        LeftBtn, [this] { CBExitBtn(); }, kInEveryStep);
    if (!PopupInBG) return;
    LeftBtn->setName("Skip");
    // Half-way between the right button's top and the background's: 140 and 400 give 270.
    const float aboveButtons = (RightBtn->boundingBox().maxY() + PopupInBG->height()) / 2;
    addLabel(*PopupInBG, textOf(text_id::kSkipQuestion), {PopupInBG->width() / 2, aboveButtons}, kQuestion);
}

void GamePopupTutorialSkip::CBCloseBtn() {
    showTutorialArrowSoon();
    close();
}

void GamePopupTutorialSkip::CBExitBtn() {
    popups().Clear_RestorationPopup();
    close();
    tutorial().fnNextTutorial(eTUTORIAL_NUM_FINISH);
    gameRoot().fnViewChangeCreate(eGAME_STATE_AQUARIUM, eCHANGE_SCREEN_CHANGE);
}

}  // namespace shoalkin
