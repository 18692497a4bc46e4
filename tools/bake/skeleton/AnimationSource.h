#pragma once

#include <string>
#include <vector>

#include "tools/bake/art/Rig.h"

namespace bake {

// One `<animation>`, with its sways and lags worked out into eased keys. Lengths are still in the drawing's space.
struct AnimationSource {
    struct Key {
        double time;
        double value;
        std::string ease;
    };

    struct Track {
        int bone;
        std::string channel;
        std::vector<Key> keys;
    };

    static AnimationSource read(const Element& element, const Rig& rig);

    std::string name;
    double length = 0;
    std::vector<Track> tracks;
};

}  // namespace bake
