#pragma once

#include <string>
#include <vector>

#include "tools/bake/art/Picture.h"
#include "tools/bake/art/SvgWriter.h"
#include "tools/bake/skeleton/AnimationSource.h"

namespace bake {

// One `<skeleton>`, checked and ready to bake. Positions are still in the drawing's space: unscaled, and y down.
struct SkeletonSource {
    struct Slot {
        Drawing drawing;
        Box view;
        // One bone, or the chain along which the slot bends.
        std::vector<int> bones;
        bool additive = false;
    };

    static SkeletonSource read(const Element& element, const Definitions& definitions);

    std::string file;  // an asset path without its extension
    Place place;
    Presentation presentation;
    double scale = 1;
    std::vector<Rig::Bone> bones;
    std::vector<Slot> slots;
    std::vector<AnimationSource> animations;
};

}  // namespace bake
