#pragma once

#include "tools/bake/sound/Audio.h"

namespace bake::sound {

// Adds to `output` the wash that `input` leaves in a soft, dark room, which falls 60 dB in `seconds`. It is a ring of
// eight delay lines that feed one another, behind filters that smear each attack. `output` grows to hold the tail.
void addReverb(Stereo& output, const Samples& input, double seconds);

}  // namespace bake::sound
