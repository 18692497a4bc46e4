#pragma once

// The screens of the host's games service, which only a signed-in player can see.

namespace shoalkin {

void showServiceAchievements(bool signedIn);
void showServiceLeaderboard(bool signedIn);

}  // namespace shoalkin
