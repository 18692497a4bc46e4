// The layer on which the start items are shown flying onto the board. It lasts for the whole run.
#pragma once

#include "engine/scene/Node.h"
#include "game/Engine.h"

namespace shoalkin {

class BackGroundPlay : public Node {};  // PENDING

}  // namespace shoalkin
