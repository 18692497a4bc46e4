#pragma once

#include <string>
#include <vector>

#include "tools/bake/template/Functions.h"

namespace bake {

// The bones and slots that a skeleton or picture element nests, laid out flat. It points into that element.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1;
        double x = 0, y = 0;
        double alpha = 1;
    };

    // A run of SVG elements that moves as one piece.
    struct Slot {
        const Element* source;  // the <slot>, or else the element that the run stands in
        int bone = 0;
        double z = 0;
        std::vector<const Element*> drawing;
    };

    static Rig read(const Element& artwork);

    // Blames `user` when there is no such bone.
    int boneIndex(const std::string& name, const Element& user) const;
    // Whether the bone or one above it is transparent at rest.
    bool isHidden(int bone) const;

    std::vector<Bone> bones;  // parents first, from "root"
    std::vector<Slot> slots;  // back to front
    std::vector<const Element*> animations;
};

// Adds every element below `parent` that has an id, so that one slot may use what another defines.
void collectDefinitions(const Element& parent, Definitions& definitions);

}  // namespace bake
