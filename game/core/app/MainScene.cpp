/*
 * Starts the scene by logging a marker and hanging the shared `GameBase` under it.
 */
#include "game/core/app/MainScene.h"

#include "engine/core/Log.h"
#include "game/core/app/GameBase.h"

namespace shoalkin {

MainScene::MainScene() {
    logInfo("### game start init mainscene ###");
    addChild(GameBase::getShareGameBase());
}

}  // namespace shoalkin
