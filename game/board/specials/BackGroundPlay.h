#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

// The layer on which the start items fly onto the board before play.
class BackGroundPlay : public Node {};  // PENDING

} // namespace shoalkin
