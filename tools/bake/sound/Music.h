#pragma once

#include "tools/bake/sound/Audio.h"

namespace bake::sound {

class Orchestra;
struct Block;

// Performs a `music` block as a seamless loop, with swing and the slight unevenness of a human player.
Stereo renderMusic(const Block& block, const Orchestra& orchestra);

}  // namespace bake::sound
