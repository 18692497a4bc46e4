/*
 * Makes frames from whole picture files or from loaded sheets, and cuts or rescales their
 * rectangles. Frames are plain values that share their texture, so a copy stays usable after its
 * sheet is unloaded.
 */
#include "engine/assets/SpriteFrame.h"

#include "engine/assets/FrameCache.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/services/Files.h"

namespace engine {

Rect SpriteFrame::uv() const {
    // Needs a texture. An x of 64 in a texture 256 wide gives 0.25.
    const Size whole = texture->size();
    return {{rect.origin.x / whole.width, rect.origin.y / whole.height},
            {rect.size.width / whole.width, rect.size.height / whole.height}};
}

SpriteFrame SpriteFrame::part(const Rect& area) const {
    // Clipped to this frame so that no neighbour shows: in a frame 40 wide, an area from 30 to 50
    // keeps only 30 to 40.
    return {texture, rect.intersection({rect.origin + area.origin, area.size}), name};
}

SpriteFrame SpriteFrame::fromFile(std::string_view path) {
    const auto texture = path.empty() ? nullptr : textureCache().load(path);
    return texture ? SpriteFrame{texture, {{}, texture->size()}, std::string(path)} : SpriteFrame{};
}

SpriteFrame SpriteFrame::named(std::string_view frameName) {
    if (const SpriteFrame* frame = frameCache().find(frameName)) return *frame;
    // An empty name means no picture was wanted, so it is not reported.
    if (!frameName.empty()) files().reportMissing(frameName);
    return {};
}

}  // namespace engine
