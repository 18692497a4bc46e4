#include "game/tutorial/GameGuideMgr.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"
#include "game/core/services/GameRoot.h"

namespace shoalkin {

void GameGuideMgr::onSingletonCreated() { gameRoot().rootNode().addChild(*this, root_z::kGuides); }

bool GameGuideMgr::hasSeen(eGUIDE_KIND kind) const {
    return settings().getBool(stringf("guide%02d", kind));  // PENDING
}

} // namespace shoalkin
