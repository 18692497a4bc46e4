#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/SpriteFrame.h"

namespace engine {

// The frames of the loaded sprite sheets, by name. Names are unique over all sheets.
class FrameCache {
public:
    // False for a missing or malformed sheet, of which no frame is then loaded. Loading twice changes nothing.
    bool loadSheet(std::string_view path);
    // Sprites that show its frames are not harmed.
    void unloadSheet(std::string_view path);
    bool isLoaded(std::string_view path) const;

    // Both ask without reporting a miss.
    bool contains(std::string_view frameName) const { return find(frameName) != nullptr; }
    const SpriteFrame* find(std::string_view frameName) const;

private:
    std::map<std::string, SpriteFrame, std::less<>> frames_;
    std::map<std::string, std::vector<std::string>, std::less<>> frameNamesBySheet_;
};

FrameCache& frameCache();

}  // namespace engine
