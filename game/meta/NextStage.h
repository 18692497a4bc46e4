#pragma once

// The way from a notice to the puzzle, for what can only be earned there.

namespace shoalkin {

// Opens the level start popup or, for a player without a heart to spend, the out-of-hearts popup.
void offerNextStage();

}  // namespace shoalkin
