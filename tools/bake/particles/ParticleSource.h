#pragma once

#include <optional>
#include <string>

#include "tools/bake/art/Picture.h"

namespace bake {

// One `<particles>`: the property list that the engine reads, and the picture if it is drawn inline.
struct ParticleSource {
    // Of `defaults`, the inline picture takes what applies to it.
    static ParticleSource read(const Element& element, const std::vector<Element::Attribute>& defaults,
                               const Definitions& definitions);

    std::string file;
    Place place;
    Presentation presentation;
    std::string texture;
    std::optional<Picture> picture;
    std::string propertyList;
};

}  // namespace bake
