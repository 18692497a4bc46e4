#pragma once

namespace shoalkin {

// The back key closes or answers the top popup. With none open it asks whether to quit the game, on
// the aquarium screen; in a level it puts an armed item away, or else sets about leaving the level.
void answerBackKey();

}  // namespace shoalkin
