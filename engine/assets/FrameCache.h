#pragma once

#include <string_view>

#include "engine/assets/SpriteFrame.h"

namespace engine {

// The frames of the loaded sprite sheets, by name. Names are unique over all sheets.
class FrameCache {
public:
    // False for a missing or malformed sheet.
    bool loadSheet(std::string_view) { return false; }       // PENDING
    void unloadSheet(std::string_view) {}                    // PENDING
    bool isLoaded(std::string_view) const { return false; }  // PENDING
    // Asks without reporting a miss.
    bool contains(std::string_view) const { return false; }  // PENDING
};

inline FrameCache& frameCache() {  // PENDING
    static FrameCache cache;
    return cache;
}

}  // namespace engine
