#pragma once

#include <span>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

// The mesh of a picture that covers `area` at rest. On one bone it is a plain quad. On a chain of bones it
// is a grid, in which each bone holds the stretch from its pivot to the next and neighbours blend across
// their joint.
SkeletonData::Slot makeSlotMesh(const Rect& area, std::span<const int> chain,
                                std::span<const SkeletonData::Bone> bones);

}  // namespace engine
