/*
 * Shows the gauge's picture and explanation in a plain notice whose close and OK buttons both just
 * dismiss it; without an inner panel the buttons are still bound and the contents are skipped.
 */
#include "game/puzzle_screen/popups/GamePopupBubbleLack.h"

#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/popups/LevelPopupLook.h"
#include "game/ui/Texts.h"

namespace shoalkin {

void GamePopupBubbleLack::fnInit() {
    fnCreateCurtain();
    fnCreatePopupBase(textOf(text_id::kGaugeTitle));
    fnOneBtnBGCreate(textOf(text_id::kOk));
    bindClose(CloseBtn);
    bindClose(OKBtn);
    Action_Curtain(false);
    if (!PopupInBG) return;
    addFrame(*PopupInBG, "gauge_06.png", PopupInBG->contentSize().at(0.5f, 0.7125f));
    addMessage(*PopupInBG, text_id::kGaugeExplained);
}

}  // namespace shoalkin
