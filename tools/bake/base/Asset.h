#pragma once

#include <string>

namespace bake {

// A file that the game loads.
struct Asset {
    std::string path;  // from the asset root
    std::string bytes;
};

}  // namespace bake
