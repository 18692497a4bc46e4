#pragma once

#include <string>

#include "tools/bake/sound/Audio.h"

namespace bake::sound {

// The bytes of an Ogg Vorbis file. The same audio always gives the same bytes.
std::string encodeOgg(const Stereo& audio);

}  // namespace bake::sound
