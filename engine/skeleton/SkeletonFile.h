#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// Reads the two texts of a skeleton (docs/content.md gives their formats). The regions get no textures.
// Malformed text gives nothing, and the reason in `problem`.
std::optional<SkeletonData> parseSkeleton(std::string_view json, std::string_view atlas, std::string& problem);

}  // namespace engine
