#include "game/tutorial/GameTutorialMgr.h"

#include "engine/services/Settings.h"
#include "game/core/services/GameRoot.h"

namespace shoalkin {

void GameTutorialMgr::onSingletonCreated() { gameRoot().rootNode().addChild(*this, root_z::kGuides); }

bool GameTutorialMgr::fnTutorialTouchCheck(eTUTORIAL_NUM step, bool /*noAdvance*/) {
    if (tutorialNum_ == eTUTORIAL_NUM_FINISH) return true;
    if (step == eTUTORIAL_NUM_NONE) return settings().getInt(kTutorialStepKey) == eTUTORIAL_NUM_FINISH;
    return true;  // PENDING
}

} // namespace shoalkin
