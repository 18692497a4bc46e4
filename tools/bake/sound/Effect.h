#pragma once

#include "tools/bake/sound/Audio.h"

namespace bake::sound {

class Orchestra;
struct Block;

// Plays a `sound` block. Each of its lines is a cue: a start time, an instrument, and a chord or a run of notes.
Stereo renderEffect(const Block& recipe, const Orchestra& orchestra);

}  // namespace bake::sound
