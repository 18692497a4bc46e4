/*
 * Passes the two requests to the host only for a signed-in player and otherwise drops them. The
 * caller supplies the state, as the two popups read it from different places.
 */
#include "game/meta/options/GamesService.h"

#include "engine/core/Log.h"
#include "game/Engine.h"
#include "game/core/host/GameJniHelper.h"

namespace shoalkin {

void showServiceAchievements(bool signedIn) {
    logInfo("### Achievement Btn Clear Login %s ###", signedIn ? "In" : "false");
    if (signedIn) GameJniHelper::getShareGameJniHelper().fnAchievementShow();
}

void showServiceLeaderboard(bool signedIn) {
    if (signedIn) GameJniHelper::getShareGameJniHelper().fnLeaderBoardShow();
}

}  // namespace shoalkin
