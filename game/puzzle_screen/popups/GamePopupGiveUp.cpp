/*
 * Asks for confirmation before a level is abandoned. The close button and the right button both
 * return to play, and only the left one reaches CBExitBtn, which stops the music and leaves for
 * the aquarium or for the gift warning.
 */
#include "game/puzzle_screen/popups/GamePopupGiveUp.h"

#include "game/puzzle_screen/Level.h"
#include "game/puzzle_screen/PuzzleTexts.h"
#include "game/puzzle_screen/missions/MissionStrip.h"
#include "game/puzzle_screen/popups/LevelPopupLook.h"
#include "game/ui/GamePopupMgr.h"
#include "game/ui/Texts.h"

namespace shoalkin {

void GamePopupGiveUp::fnInit() {
    fnCreatePopupBase(textOf(text_id::kGiveUp), kTallFrame);
    fnTwoBtnCreate(textOf(text_id::kGiveUp), textOf(text_id::kKeepPlaying));
    bindClose(CloseBtn);
    bindClose(RightBtn);
    bindButton(LeftBtn, [this] { CBExitBtn(); });
    if (!PopupInBG) return;

    const Size panel = PopupInBG->contentSize();
    addLabel(*PopupInBG, textOf(text_id::kHeartWillBeLost), panel.at(0.6f, 0.45f),
             {.color = {255, 93, 122}, .maxWidth = 310.f});
    addTile(*PopupInBG, "img_heart_bk.png", panel.at(0.225f, 0.45f), {.tint = kLossTint, .pictureScale = 0.7f});
    addMissionReport(*PopupInBG, MissionStrip::OpenTarget::ShowsCross);
}

void GamePopupGiveUp::CBExitBtn() {
    level::stopMusic();
    close();
    // With a win-streak gift at stake the warning popup takes over, and this method does not go to
    // the aquarium itself.
    if (level::isGiftAtStake()) return popups().fnGamePopupPresentGiveUp();
    level::returnToAquarium();
}

}  // namespace shoalkin
