#pragma once

#include <optional>
#include <string_view>

#include "engine/particles/ParticleDefinition.h"

namespace engine {

// Reads a particle file's text (docs/content.md gives its format); nothing if it is malformed.
// The picture gets only its name, which is the path of its file.
std::optional<ParticleDefinition> parseParticles(std::string_view text);

}  // namespace engine
