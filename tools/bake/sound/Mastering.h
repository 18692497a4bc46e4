#pragma once

#include "tools/bake/sound/Audio.h"

// The last step before encoding. The game plays everything at full volume, so the balance between sounds is set
// here: each is brought to a common loudness, moved by its own `level` in decibels, and kept well short of clipping.
namespace bake::sound {

// Also gives the effect a silent start and trims its tail to a fade.
Stereo masterEffect(Stereo mix, double level);

// Also wraps whatever rings past `frames` round to the start, so that the loop has no seam.
Stereo masterLoop(Stereo mix, std::size_t frames, double level);

}  // namespace bake::sound
