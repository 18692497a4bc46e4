#pragma once

// Registers the popups around the two games: settings, daily rewards, the roulette, achievements,
// news and the shop.

namespace shoalkin {

void wireMeta();

}  // namespace shoalkin
