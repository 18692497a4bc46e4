/*
 * Asks before quitting; the exit answer closes the popup first, since nothing after the call that
 * kills the app can be relied on.
 */
#include "game/meta/notices/GamePopupExit.h"

#include "game/core/host/GameJniHelper.h"
#include "game/meta/MetaTexts.h"

namespace shoalkin {

void GamePopupExit::fnInit() {
    buildQuestion(text_id::kExitTitle, text_id::kNo, text_id::kYes);
    bindAnswers([this] { CBExitBtn(); }, {.afterTutorial = false});
    ask(text_id::kExitQuestion, 35.f);
}

void GamePopupExit::CBExitBtn() {
    close();
    GameJniHelper::getShareGameJniHelper().fnKillApp();
}

}  // namespace shoalkin
