#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

inline constexpr int kShortestWindowSide = 180;
inline constexpr int kLongestWindowSide = 8192;

// Reads a size such as "1280x720". Nothing when it is malformed or no window could have it.
std::optional<Size> readWindowSize(std::string_view text);

}  // namespace engine
