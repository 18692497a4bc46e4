#pragma once

// Hearts that come back while the game runs.
namespace shoalkin {

// Once a frame: adds the hearts that have fallen due. None does during a level begun with all five.
void tickHearts();

}  // namespace shoalkin
